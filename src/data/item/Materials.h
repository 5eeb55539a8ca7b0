#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The materials of alchemy, which tasks, puzzles, items and the alchemy handbook hand out.

/// The alchemy dialog's tab that lists a material.
enum class MaterialTab : uint8_t { Food = 1, Parts = 2, Special = 3, Handbook = 4 };

struct MaterialKind {
    static constexpr int32_t kNoCode = 0;

    std::string_view name;
    std::optional<uint8_t> rarity;  ///< 0 to 2; the stones of the handbook past the first have none.
    MaterialTab tab = MaterialTab::Food;
    int32_t code = kNoCode;  ///< The item that is this material, where one is known.
};

constexpr size_t kMaterialKindCount = 27;

namespace MaterialKindOf {
constexpr size_t kLowStone = 20, kMiddleStone = 21, kHighStone = 22, kPerfectStone = 23, kKeepingStone = 24;
constexpr size_t kFriendBadge = 25, kSpriteWing = 26;
}  // namespace MaterialKindOf

/// Every kind, indexed by kind.
std::span<const MaterialKind, kMaterialKindCount> MaterialKinds();
/// Null past the last kind.
const MaterialKind* FindMaterialKind(size_t kind);
/// The kind whose item has that code, among kinds 0 to 23, the ones that come as items from outside alchemy.
std::optional<size_t> FindMaterialByCode(int32_t code);
/// The name of the material that an item is; "精灵之翼" stands for any other code.
std::string_view MaterialNameOrWing(int32_t code);

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The alchemy's fixed tables: what each recipe makes and needs, and the five stones of the handbook. The server
// decides every attempt; these serve what the dialog shows and checks before it asks.

constexpr int kRefineRecipeCount = 49;
constexpr int kMaxRecipeMaterials = 4;

/// A material kind (see Materials.h) and a count of it.
struct RefineNeed {
    uint8_t kind;
    uint8_t count;  ///< For one attempt at the plain multiple.
};

struct RefineRecipeRow {
    std::string_view name;
    float baseRate;  ///< Of success with no stone placed, 0 to 1.
    int32_t maleCode, femaleCode;
    std::array<RefineNeed, kMaxRecipeMaterials> needs;
    uint8_t needCount;

    std::span<const RefineNeed> Needs() const { return {needs.data(), needCount}; }
    int32_t ItemCode(bool male) const { return male ? maleCode : femaleCode; }
};

/// Null outside 0 to 48.
const RefineRecipeRow* FindRefineRecipe(int index);
const RefineRecipeRow& RefineRecipe(int index);

/// How an item is previewed: codes of the items that both sexes share are shown on the male body.
struct RefinePreview {
    int32_t code;
    bool male;
};
RefinePreview PreviewOf(const RefineRecipeRow& recipe, bool ownMale);

/// The three stones that raise the rate, by level; 0 is an empty slot.
enum class AlchemyStone : uint8_t { None = 0, Low = 1, Middle = 2, High = 3 };
constexpr int kAlchemyStoneLevels = 3;

/// The handbook's stones: the three alchemy stones, then the perfect stone (the alchemy stones survive a failure) and
/// the keep stone (the materials survive it).
struct HandbookStone {
    uint8_t kind;
    int32_t priceM;
    std::string_view description;  ///< A printf format.
};
constexpr int kHandbookStoneCount = 5;
const std::array<HandbookStone, kHandbookStoneCount>& HandbookStones();

/// The percentage shown for an attempt, not capped. The window's first figure (`opening`) is taken from the plain rate
/// with 0.1 added before its whole part; the figures after a change of stones or multiple are not.
struct RefineOdds {
    float baseRate;
    std::array<uint8_t, kAlchemyStoneLevels> stones{};  ///< Placed, by level.
    uint8_t extraMultiple = 0;
    bool bonusItem = false;  ///< One of the two items that add 5 is worn.
};
int RefinePercent(const RefineOdds& odds, bool opening = false);
/// Whether the item in the fifth equipped place is one that adds 5 to the percentage.
bool IsRefineBonusItem(int32_t code);

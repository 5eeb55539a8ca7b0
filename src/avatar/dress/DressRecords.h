#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "avatar/Avatar.h"

// A line of a dress table gives an item's code and one file name. Everything else follows from that name.

/// Kinds 0 to 9 are numbered like the part slots. These are the man's; a woman's kind is kWoman more.
namespace PartKind {
constexpr int32_t kUnknown = -1;
constexpr int32_t kExpression = 6;
constexpr int32_t kOnePiece = 50;
constexpr int32_t kStarFace = 51;
constexpr int32_t kWoman = 100;
}  // namespace PartKind

struct DressRecord {
    std::string model;
    std::string preview;  ///< The mesh or the picture that shows the item by itself.
    int32_t partKind = PartKind::kUnknown;
    bool toneSwap = false;  ///< The item has a texture for each skin tone.
    std::array<std::string, 5> toneTextures;
};

/// A part of a pet, a baby or an elf.
struct CompanionDressRecord {
    static constexpr int32_t kEveryPet = 100;
    static constexpr size_t kPreviewName = 4;

    /// All nine in one row: the models, the preview and the previews.
    const std::string& GetName(size_t index) const;

    std::array<std::string, 4> models;  ///< By growth stage; an item without stages has only the first.
    std::string preview;
    std::array<std::string, 4> previews;  ///< By growth stage.
    int32_t partKind = 0;
    int32_t petKind = 0;  ///< The species that can wear it. Only in the pets' table.
};

struct StarDressRecord {
    std::string model;
    std::string preview;
    int32_t partKind = PartKind::kUnknown;
};

struct PetHeadEarRecord {
    int32_t key = 0;
    int32_t partCode = 0;  ///< In the pets' dress table.
    int32_t thirdValue = 0;
    HeadAttachment placement;
};

DressRecord MakeDressRecord(int32_t code, std::string_view name);
CompanionDressRecord MakeCompanionDressRecord(std::string_view name);
CompanionDressRecord MakePetDressRecord(std::string_view name);
StarDressRecord MakeStarDressRecord(std::string_view name);
/// Nothing unless the line has all twelve numbers.
std::optional<PetHeadEarRecord> ParsePetHeadEarRecord(std::string_view line);

/// Clothes that item views show as a picture.
bool IsPictureClothing(int32_t code);
/// Whether the item's texture flows.
constexpr bool HasScrollingTexture(int32_t code) {
    return code >= 40000 && code < 50000;
}

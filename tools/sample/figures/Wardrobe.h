#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Format.h"

// What the sample figures can wear and dance, for the modules and servers that name it.

struct SampleGarment {
    int32_t code;
    bool male;
    /// 0 face, 1 hair, 2 coat, 3 pants, 4 hands, 5 shoes, 7 glasses, 8 wings, 11 tail; 12 a one-piece dress, worn for
    /// coat and pants, and 13 a full head, worn for face and hair.
    int slot;
    std::string_view name;
};

inline constexpr SampleGarment kSampleGarments[] = {
    {900001, true, 0, "Face"},
    {900002, true, 1, "Short Hair"},
    {900003, true, 2, "Plain Tee"},
    {900004, true, 3, "Plain Shorts"},
    {900005, true, 4, "Hands"},
    {900006, true, 5, "Plimsolls"},
    {900007, false, 0, "Face"},
    {900008, false, 1, "Bob"},
    {900009, false, 2, "Plain Top"},
    {900010, false, 3, "Plain Skirt"},
    {900011, false, 4, "Hands"},
    {900012, false, 5, "Plimsolls"},

    {30101, true, 1, "Blaze Spikes"},
    {30102, true, 1, "Silver Sweep"},
    {30103, true, 1, "Midnight Tail"},
    {30201, true, 2, "Track Jacket"},
    {30202, true, 2, "Stage Suit"},
    {30203, true, 2, "Sailor Stripes"},
    {30301, true, 3, "Jeans"},
    {30302, true, 3, "White Slacks"},
    {30303, true, 3, "Cargo Shorts"},
    {30401, true, 4, "Black Gloves"},
    {30501, true, 5, "Red Trainers"},
    {30502, true, 5, "Black Boots"},
    {30701, true, 7, "Shades"},
    {17285, true, 8, "Frost Wings"},
    {7006, true, 11, "Fox Tail"},

    {31101, false, 1, "Candy Twin Tails"},
    {31102, false, 1, "Golden Ponytail"},
    {31103, false, 1, "Violet Cascade"},
    {31201, false, 2, "Sailor Blouse"},
    {31202, false, 2, "Star Crop Top"},
    {31203, false, 2, "Mint Jacket"},
    {31301, false, 3, "Pleated Skirt"},
    {31302, false, 3, "Idol Frills"},
    {31303, false, 3, "Night Leggings"},
    {31401, false, 4, "White Gloves"},
    {31501, false, 5, "White Boots"},
    {31502, false, 5, "Pink Trainers"},
    {31701, false, 7, "Rose Shades"},
    {17287, false, 8, "Angel Wings"},
    {7007, false, 11, "Fox Tail"},

    // The boutique's tops.
    {29020, true, 2, "Star Jacket"},
    {29043, true, 2, "Velvet Blazer"},
    {29024, false, 2, "Rose Gown Top"},
    {29040, false, 2, "Moonlight Top"},

    // One piece for coat and pants, and one for face and hair.
    {29101, true, 12, "Stage Jumpsuit"},
    {29102, false, 12, "Ribbon Dress"},
    {29201, true, 13, "Rocker Head"},
    {29202, false, 13, "Idol Head"},

    // These have item effects.
    {16425, true, 4, "Stardust Gloves"},
    {25868, true, 5, "Stardust Trainers"},
    {16427, false, 4, "Stardust Gloves"},
    {20768, false, 5, "Stardust Boots"},

    // Growth wings at their five levels: each level is a look of its own.
    {28317, true, 8, "Growth Wings"},
    {28318, true, 8, "Growth Wings"},
    {28319, true, 8, "Growth Wings"},
    {28320, true, 8, "Growth Wings"},
    {28321, true, 8, "Growth Wings"},
};

inline constexpr int32_t kSampleGrowthWings = 28317, kSampleGrowthWingLevels = 5;

inline constexpr int kSampleOnePieceSlot = 12, kSampleFullHeadSlot = 13;

/// Slots 0 to 5 of looks that go well together. The first is what a new player wears.
using SampleOutfit = std::array<int32_t, 6>;
inline constexpr SampleOutfit kSampleMaleOutfits[] = {
    {900001, 900002, 900003, 900004, 900005, 900006},
    {900001, 30101, 30201, 30301, 900005, 30501},
    {900001, 30102, 30202, 30302, 30401, 30502},
    {900001, 30103, 30203, 30303, 900005, 30501},
};
inline constexpr SampleOutfit kSampleFemaleOutfits[] = {
    {900007, 900008, 900009, 900010, 900011, 900012},
    {900007, 31101, 31202, 31302, 31401, 31501},
    {900007, 31102, 31201, 31301, 900011, 31502},
    {900007, 31103, 31203, 31303, 900011, 31501},
};

/// A cat, a dog, a panda and a rabbit. Both babies and both elves have models too.
inline constexpr int32_t kSamplePets[] = {1000001, 1000003, 1000006, 1000008};

/// Every sample pet can wear these two.
constexpr int32_t kSamplePetHat = 1030001;
constexpr int32_t kSamplePetShirt = 1040001;

/// Moves are numbered from 0.
constexpr int kSampleDanceCount = 12;

/// In the players' motion pack, without ".mot": four beats in 60 frames.
inline std::string SampleDanceName(int move) {
    return Format("wdance%04d", move + 1);
}

/// In the key-sequence pack, without ".mot": four beats in 80 frames, or eight in 160.
inline std::string SampleStepName(int move, bool eightBeats) {
    return Format("w_%06d", move + (eightBeats ? 101 : 1));
}

/// What the star agency's stars wear: the costumes on sale, and the default outfits that the stand-in dresses them in.
struct SampleStarCostume {
    int32_t code;
    bool male;
    int type;         ///< 0 hair, 1 coat, 2 pants, 3 shoes.
    int32_t garment;  ///< The players' garment that it looks like.
    bool onSale;
    std::string_view name;
};

inline constexpr SampleStarCostume kSampleStarCostumes[] = {
    {1130001, true, 0, 30102, true, "Star Sweep"},
    {1130002, true, 1, 30202, true, "Star Stage Suit"},
    {1130003, true, 2, 30302, true, "Star Slacks"},
    {1130004, true, 3, 30502, true, "Star Boots"},
    {1130005, true, 0, 30103, true, "Star Tail"},
    {1130006, true, 1, 30203, true, "Star Stripes"},
    {1130007, true, 2, 30303, true, "Star Cargo"},
    {1130008, true, 3, 30501, true, "Star Trainers"},
    {1130009, true, 1, 30201, true, "Star Track Top"},
    {1130101, false, 0, 31101, true, "Star Twin Tails"},
    {1130102, false, 1, 31202, true, "Star Crop Top"},
    {1130103, false, 2, 31302, true, "Star Frills"},
    {1130104, false, 3, 31501, true, "Star White Boots"},
    {1130105, false, 0, 31103, true, "Star Cascade"},
    {1130106, false, 1, 31203, true, "Star Mint Jacket"},

    {1130090, true, 0, 900002, false, "Short Hair"},
    {1130091, true, 1, 900003, false, "Plain Tee"},
    {1130092, true, 2, 900004, false, "Plain Shorts"},
    {1130093, true, 3, 900006, false, "Plimsolls"},
    {1130190, false, 0, 900008, false, "Bob"},
    {1130191, false, 1, 900009, false, "Plain Top"},
    {1130192, false, 2, 900010, false, "Plain Skirt"},
    {1130193, false, 3, 900012, false, "Plimsolls"},
};

/// The default outfits, by costume type: of the male stars and of the others.
inline constexpr std::array<int32_t, 4> kSampleStarMaleOutfit = {1130090, 1130091, 1130092, 1130093};
inline constexpr std::array<int32_t, 4> kSampleStarFemaleOutfit = {1130190, 1130191, 1130192, 1130193};

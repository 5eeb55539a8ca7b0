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
    int slot;  ///< 0 face, 1 hair, 2 coat, 3 pants, 4 hands, 5 shoes, 7 glasses, 8 wings, 11 tail.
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
    {29040, true, 2, "Velvet Blazer"},
    {29024, false, 2, "Rose Gown Top"},
    {29043, false, 2, "Moonlight Top"},

    // These have item effects.
    {16425, true, 4, "Stardust Gloves"},
    {25868, true, 5, "Stardust Trainers"},
    {16427, false, 4, "Stardust Gloves"},
    {20768, false, 5, "Stardust Boots"},
};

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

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
    {900001, true, 0, "脸"},
    {900002, true, 1, "短发"},
    {900003, true, 2, "素色T恤"},
    {900004, true, 3, "素色短裤"},
    {900005, true, 4, "双手"},
    {900006, true, 5, "帆布鞋"},
    {900007, false, 0, "脸"},
    {900008, false, 1, "波波头"},
    {900009, false, 2, "素色上衣"},
    {900010, false, 3, "素色短裙"},
    {900011, false, 4, "双手"},
    {900012, false, 5, "帆布鞋"},

    {30101, true, 1, "火焰刺头"},
    {30102, true, 1, "银色斜刘海"},
    {30103, true, 1, "午夜马尾"},
    {30201, true, 2, "运动夹克"},
    {30202, true, 2, "舞台西装"},
    {30203, true, 2, "水手条纹衫"},
    {30301, true, 3, "牛仔裤"},
    {30302, true, 3, "白色长裤"},
    {30303, true, 3, "工装短裤"},
    {30401, true, 4, "黑手套"},
    {30501, true, 5, "红色球鞋"},
    {30502, true, 5, "黑靴"},
    {30701, true, 7, "墨镜"},
    {17285, true, 8, "冰霜之翼"},
    {7006, true, 11, "狐狸尾巴"},

    {31101, false, 1, "糖果双马尾"},
    {31102, false, 1, "金色马尾"},
    {31103, false, 1, "紫色长卷发"},
    {31201, false, 2, "水手服"},
    {31202, false, 2, "星星露脐衫"},
    {31203, false, 2, "薄荷夹克"},
    {31301, false, 3, "百褶裙"},
    {31302, false, 3, "偶像蓬蓬裙"},
    {31303, false, 3, "夜色打底裤"},
    {31401, false, 4, "白手套"},
    {31501, false, 5, "白靴"},
    {31502, false, 5, "粉色球鞋"},
    {31701, false, 7, "玫瑰墨镜"},
    {17287, false, 8, "天使之翼"},
    {7007, false, 11, "狐狸尾巴"},

    // The boutique's tops.
    {29020, true, 2, "星光夹克"},
    {29043, true, 2, "丝绒西装"},
    {29024, false, 2, "玫瑰礼服"},
    {29040, false, 2, "月光上衣"},

    // One piece for coat and pants, and one for face and hair.
    {29101, true, 12, "舞台连身服"},
    {29102, false, 12, "缎带连衣裙"},
    {29201, true, 13, "摇滚头套"},
    {29202, false, 13, "偶像头套"},

    // These have item effects.
    {16425, true, 4, "星尘手套"},
    {25868, true, 5, "星尘球鞋"},
    {16427, false, 4, "星尘手套"},
    {20768, false, 5, "星尘靴"},

    // Growth wings at their five levels: each level is a look of its own.
    {28317, true, 8, "成长之翼"},
    {28318, true, 8, "成长之翼"},
    {28319, true, 8, "成长之翼"},
    {28320, true, 8, "成长之翼"},
    {28321, true, 8, "成长之翼"},
};

/// Garments that are given rather than sold: daily tasks' awards and what the plants bear, each in a look of its own,
/// so that none wears a sold garment's model. No two of these share a model.
inline constexpr SampleGarment kSampleGivenGarments[] = {
    {15367, true, 2, "纯纯情侣男衣"},    {15370, false, 2, "纯纯情侣女衣"},    {14443, true, 2, "动人GG"},
    {14046, true, 1, "酒红长发"},        {15615, true, 1, "黄色飘然发型"},     {15524, true, 1, "CoolBoy皮帽"},
    {15433, true, 1, "小浣熊男帽"},      {15435, true, 1, "可爱小鸡男帽"},     {14068, false, 1, "甜美卷发"},
    {15434, false, 1, "小浣熊女帽"},     {15436, false, 1, "可爱小鸡 女帽"},   {15383, true, 2, "蓝色气质衬衣"},
    {15379, false, 2, "黑色星星吊带"},   {14080, false, 2, "热情迷彩衫"},      {12829, true, 4, "宝石手镯（男）"},
    {12828, false, 4, "宝石手镯（女）"}, {11104, true, 4, "充气奶牛锤（男）"}, {11105, false, 4, "充气奶牛锤（女）"},
    {14448, true, 4, "樱花飞舞扇"},      {14452, false, 4, "樱花飞舞扇"},      {12839, false, 4, "红玫瑰花束"},
    {12837, false, 4, "蓝玫瑰花束"},     {15320, false, 4, "心形法杖"},        {8496, true, 7, "桃心眼（男）"},
    {8493, false, 7, "桃心眼（女）"},    {9295, true, 1, "MV 帅气发型"},       {12967, true, 1, "小呆GG"},
    {12973, false, 1, "小呆MM"},         {15476, false, 1, "俏丽卷发妹妹"},    {15627, false, 1, "金色马尾"},
    {14071, true, 2, "夜影修罗 上衣"},   {13731, true, 2, "红色 街头艺术"},    {12991, false, 2, "俏皮套装"},
    {13742, false, 2, "清新上衣"},       {14437, false, 2, "动人MM"},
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
    {1130001, true, 0, 30102, true, "明星斜刘海"},    {1130002, true, 1, 30202, true, "明星舞台装"},
    {1130003, true, 2, 30302, true, "明星长裤"},      {1130004, true, 3, 30502, true, "明星靴"},
    {1130005, true, 0, 30103, true, "明星马尾"},      {1130006, true, 1, 30203, true, "明星条纹衫"},
    {1130007, true, 2, 30303, true, "明星工装裤"},    {1130008, true, 3, 30501, true, "明星球鞋"},
    {1130009, true, 1, 30201, true, "明星运动衫"},    {1130101, false, 0, 31101, true, "明星双马尾"},
    {1130102, false, 1, 31202, true, "星星露脐衫"},   {1130103, false, 2, 31302, true, "明星蓬蓬裙"},
    {1130104, false, 3, 31501, true, "明星白靴"},     {1130105, false, 0, 31103, true, "明星长卷发"},
    {1130106, false, 1, 31203, true, "明星薄荷夹克"},

    {1130090, true, 0, 900002, false, "短发"},        {1130091, true, 1, 900003, false, "素色T恤"},
    {1130092, true, 2, 900004, false, "素色短裤"},    {1130093, true, 3, 900006, false, "帆布鞋"},
    {1130190, false, 0, 900008, false, "波波头"},     {1130191, false, 1, 900009, false, "素色上衣"},
    {1130192, false, 2, 900010, false, "素色短裙"},   {1130193, false, 3, 900012, false, "帆布鞋"},
};

/// The default outfits, by costume type: of the male stars and of the others.
inline constexpr std::array<int32_t, 4> kSampleStarMaleOutfit = {1130090, 1130091, 1130092, 1130093};
inline constexpr std::array<int32_t, 4> kSampleStarFemaleOutfit = {1130190, 1130191, 1130192, 1130193};

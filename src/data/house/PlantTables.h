#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The fixed tables of the plants of both houses: kinds, names, prices, growth, products.
//
// Two indexes run through them. The planting list (17 entries; the love house offers the first 13) is what the plant
// choice pages through. The display index (1 to 18) names a kind: kinds 1 to 16 are their own, 17 to 22 are four
// lower. A kind past both has no entry: its name is empty and it grows to 0 points.

constexpr size_t kPlantListSize = 17;
constexpr size_t kLoveHousePlantListSize = 13;
constexpr size_t kPlantDisplayCount = 18;

/// The list entries that are paid in G coins rather than M coins.
constexpr size_t kFirstGCoinEntry = 11, kLastGCoinEntry = 13;
/// The rich tree, the mystery fruit tree, the new player's peach tree (never offered) and the single house's four
/// flowers, by list index.
constexpr size_t kRichTreeEntry = 9, kMysteryTreeEntry = 10, kUnofferedEntry = 8;
constexpr size_t kFirstFlowerEntry = 13, kLastFlowerEntry = 16;
/// A gold-leaf price that cannot be paid.
constexpr int32_t kNoLeafPrice = -1;

inline constexpr std::array<std::string_view, kPlantListSize> kPlantListNames = {
    "红玫瑰", "蓝色妖姬", "苹果树", "橘子树", "喇叭花树", "爱心树", "摇钱树", "桃子树", "新手桃树",
    "富贵树", "神秘果树", "许愿树", "星缘树", "一品梅",   "三色堇", "五色菊", "七色花"};
inline constexpr std::array<std::string_view, kPlantListSize> kPlantProducts = {
    "红玫瑰花束", "蓝玫瑰花束", "苹果汁",        "橘子汁",     "大喇叭",    "心形法杖",
    "金元宝",     "蜜桃汁",     "100游戏经验值", "福袋",       "水果标识",  "心想事成卡",
    "万能聚精卡", "一品梅果实", "三色堇果实",    "五色菊果实", "七色花果实"};
/// 0 for an entry whose product is no item.
inline constexpr std::array<int32_t, kPlantListSize> kPlantProductItemCodes = {
    12839,  12837, 101000, 101001, 100140, 15320,  101003, 101002, 0,
    101115, 0,     101202, 101203, 202093, 202094, 202095, 202096};
/// By list index, before the house's discount.
inline constexpr std::array<int32_t, kPlantListSize + 1> kPlantPrices = {
    500, 1200, 80, 80, 120, 900, 800, 200, 0, 300, 200, 10000, 10000, 500, 200, 500, 900, 0};
inline constexpr std::array<int32_t, kPlantListSize + 1> kPlantLeafPrices = {
    250, 600, 40, 40, 60, 450, 400, 100, kNoLeafPrice, 300, 100, 400, 450, 0, 0, 0, 0, 0};

/// By display index from 1 (entry 0 is display index 1).
inline constexpr std::array<std::string_view, kPlantDisplayCount> kPlantKindNames = {
    "红玫瑰", "蓝色妖姬", "苹果树", "橘子树", "喇叭花树", "爱心树", "摇钱树", "桃子树", "新手桃树",
    "富贵树", "香蕉树",   "樱桃树", "许愿树", "星缘树",   "一品梅", "三色堇", "五色菊", "七色花"};
inline constexpr std::array<int32_t, kPlantDisplayCount> kPlantGrowthPoints = {
    1500, 3000, 800, 500, 800, 2500, 2000, 800, 0, 300, 800, 800, 650, 800, 100, 200, 400, 800};

/// By stage from 1.
inline constexpr std::array<std::string_view, 3> kPlantStageNames = {"萌芽期", "成长期", "成熟期"};

/// What the harvest dialog names. Entry 5 closes with a plain parenthesis, as it always has.
inline constexpr std::array<std::string_view, 20> kHarvestRewardNames = {
    "玫瑰花束手（7天）", "蓝色妖姬束手（7天）", "苹果汁（1个）",   "橘子汁（1个）", "大喇叭（1个）",
    "爱心棒槌（7天)",    "金元宝（1次）",       "水蜜桃汁（1个）", "100经验值",     "福袋",
    "苹果头顶标识",      "桃子头顶标识",        "香蕉头顶标识",    "樱桃头顶标识",  "心想事成卡",
    "万能聚精卡",        "一品梅果实",          "三色堇果实",      "五色菊果实",    "七色花果实"};

/// What the house's plant descriptions name, by display index from 1; the last entries fill the tables out.
inline constexpr std::array<std::string_view, 15> kHousePlantNames = {
    "红玫瑰",   "蓝色妖姬", "苹果树", "橘子树", "喇叭花树", "爱心树", "摇钱树",  "桃子树",
    "新手桃树", "富贵树",   "香蕉树", "樱桃树", "许愿树",   "星缘树", "树树树树"};
inline constexpr std::array<std::string_view, 15> kHousePlantProducts = {"玫瑰花束(手持道具)",
                                                                         "蓝色妖姬花束(手持道具)",
                                                                         "苹果汁(增加经验值)或苹果标识",
                                                                         "橘子汁(增加经验值)",
                                                                         "大喇叭",
                                                                         "爱心棒槌(手持道具)",
                                                                         "金元宝(购物打折)",
                                                                         "蜜桃汁(增加魅力值)或桃子标识",
                                                                         "100游戏经验值",
                                                                         "福袋",
                                                                         "香蕉标识",
                                                                         "樱桃标识",
                                                                         "心想事成卡",
                                                                         "万能聚精卡",
                                                                         "种子种子种子"};
inline constexpr std::array<std::string_view, 14> kHousePlantDescriptions = {
    "人见人爱的红玫瑰，养育成熟后可获得亮红玫瑰花束一个",
    "神秘高贵的蓝色妖姬，养育成熟后可获得蓝色妖姬花束一个",
    "香气宜人的苹果树，养育成熟后可获得苹果汁一个；\n而由神秘果树变化的苹果树更可获得可爱的苹果徽章标识",
    "讨人喜欢的橘子树，养育成熟后可获得橘子汁一个",
    "憨态可掬的喇叭树，养育成熟后可获得大喇叭一个",
    "可爱迷人的爱心树，养育成熟后可获得爱心法杖一个",
    "富贵大气的摇钱树，养育成熟后可获得金元宝一个",
    "馋涎欲滴的桃子树，养育成熟后可获得蜜桃汁一个；\n而由神秘果树变化的桃子树更可获得可爱的桃子徽章标识",
    "馋涎欲滴的桃子树，养育成熟后可获得蜜桃汁一个；\n而由神秘果树变化的桃子树更可获得可爱的桃子徽章标识",
    "金光闪耀的富贵树，养育成熟后可获得黄金叶及福袋一个",
    "由神秘果树变化而来，\n养育成熟后可获得可爱的香蕉徽章标识",
    "由神秘果树变化而来，\n养育成熟后可获得可爱的樱桃徽章标识",
    "传说中受祝福的神树，只要诚心祷告\n，即可得到天使的庇护。",
    "联系万千繁星的神树，是众多星座精\n灵在凡间的栖息地。种子种子种子"};

/// The four conditions of a plant, in the order of PlantSlot::conditions, and the care that answers each.
enum class PlantCondition : uint8_t { Insects, Unhappy, NeedsFertiliser, NeedsWater };
inline constexpr std::array<std::string_view, 4> kPlantConditionNames = {"虫蚊叮咬", "不高兴", "需施肥", "需浇水"};

/// The care dialog numbers its four cares 1 water, 2 fertilise, 3 cheer up, 4 kill insects; the server the other
/// way round.
constexpr uint8_t CareCodeOf(uint8_t careChoice) {
    return static_cast<uint8_t>(5 - careChoice);
}

/// 1 to 18; nothing for an empty pot, the server's choice (255) or a kind past the tables.
std::optional<size_t> PlantDisplayIndex(uint8_t kind);
/// Empty for a kind without a display index.
std::string_view PlantKindName(uint8_t kind);
/// Empty for a stage other than 1 to 3.
std::string_view PlantStageName(uint8_t stage);
/// What a house of style 0, 1 or 2 leaves of a kind's growth points: 100, 75 or 50 %; the four flowers always 100.
int32_t StylePercent(uint8_t style, uint8_t kind);
/// How many waterings a flower (display index 15 to 18) wants before it takes any other care: 2, 5, 10 or 20; 255 for
/// any other kind, which the single house's wetness does not hold back.
uint8_t PlantWetnessNeed(uint8_t kind);
/// The points at which a kind is grown, in a house of that style; 0 for a kind without a display index.
int32_t PlantGrowthPointsOf(uint8_t kind, uint8_t style);
/// value × percent / 100, truncated.
constexpr int32_t ScaledBy(int32_t value, int32_t percent) {
    return static_cast<int32_t>(static_cast<int64_t>(value) * percent / 100);
}

/// The kind that planting a list entry asks for: 255 for the mystery fruit tree; 0 past the list.
uint8_t PlantListKind(size_t listIndex);
/// The display index whose growth points a list entry shows (the mystery tree shows the banana tree's).
size_t PlantListDisplayIndex(size_t listIndex);
/// Growth points of a list entry in a house of that style.
int32_t PlantListGrowthPoints(size_t listIndex, uint8_t style);
/// Entries 11 to 13 cost G coins, the others M coins.
constexpr bool IsPaidInGCoins(size_t listIndex) {
    return listIndex >= kFirstGCoinEntry && listIndex <= kLastGCoinEntry;
}
constexpr bool IsFlowerEntry(size_t listIndex) {
    return listIndex >= kFirstFlowerEntry && listIndex <= kLastFlowerEntry;
}

/// What a normal harvest of a plant kind gives: an item code, or 0 for none (the new player's peach tree, and kinds
/// past the table).
int32_t HarvestProductOf(uint8_t kind);
/// That product's name, as the harvest names it; empty for none.
std::string_view HarvestProductNameOf(uint8_t kind);
/// Whether the harvest's dialog tells the player to find that product in the mailbox.
bool IsHarvestProductMailed(uint8_t kind);
/// The fruit badge (1 to 4) that the mystery fruit tree gives for a kind; 0 for a kind that gives none.
int32_t MysteryFruitOf(uint8_t kind);

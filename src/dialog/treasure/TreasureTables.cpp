/*
 * Holds the fixed texts, codes and positions of the treasure house and answers lookups on them
 * without keeping any changing state.
 */
#include "dialog/treasure/TreasureTables.h"

#include <algorithm>

namespace {

// The length of this array sets how many refreshes cost G coins: counts 0 to 2 have an entry, and
// 3 or more, or a negative count, falls through to the M coin text.
constexpr std::array<std::string_view, 3> kGCoinPrices{"刷新需要消耗10000G币", "刷新需要消耗20000G币",
                                                       "刷新需要消耗40000G币"};

constexpr std::array<int32_t, 11> kPictureItems{100082, 100140, 100717, 100807, 100876, 101242,
                                                101243, 101244, 101252, 101253, 101254};

constexpr std::array<float, 3> kEffectColumns{-27, -2, 23};
constexpr std::array<float, 3> kEffectRows{61, 38, 15};

constexpr std::array<std::string_view, 18> kRuleLines{
    "  连续上线，会获得更",  "  多的砸罐机会，中断", "  则会重新计算哦。",   "  砸罐机会可以进行购",
    "  买，必须0点前使用完", "  ，超过时间则会清空", "  道具的数量是可以累", "  积。",
    "  集齐兑换券可以进行",  "  道具兑换。",         "  翻牌之后必须刷新才", "  可以继续进行游戏",
    "  9个罐子中有机率会",   "  出现恶魔，必须花费", "  一定数额的M币赶走",  "  才能续游戏哦，否则",
    "  无法继续游戏，剩余",  "  次数次日不累加。",
};

// Indices into kRuleLines, which must move when a line is added or taken out before them. The last
// rule runs from row 12 to 17.
constexpr std::array<int, 6> kRuleStarts{0, 3, 6, 8, 10, 12};

}  // namespace

std::string_view TreasureRefreshPriceText(int32_t refreshes) {
    if (TreasureRefreshCostsGCoins(refreshes)) return kGCoinPrices[static_cast<size_t>(refreshes)];
    return "刷新需要消耗100M币";
}

bool TreasureRefreshCostsGCoins(int32_t refreshes) {
    return refreshes >= 0 && refreshes < std::ssize(kGCoinPrices);
}

bool HasTreasurePicture(int32_t code) {
    return (code >= -6 && code <= -1) || std::ranges::find(kPictureItems, code) != kPictureItems.end();
}

Vec3 TreasureJarEffectPosition(int jar) {
    // A jar outside 0 to 8 is clamped to the nearest end. Jar 5 takes column 5 % 3 = 2 and row 5 /
    // 3 = 1, which gives {23, 38, 0}.
    const auto index = static_cast<size_t>(std::clamp(jar, 0, 8));
    return {kEffectColumns[index % 3], kEffectRows[index / 3], 0};
}

const std::array<std::string_view, 18>& TreasureRuleLines() {
    return kRuleLines;
}

bool IsTreasureRuleStart(int row) {
    return std::ranges::find(kRuleStarts, row) != kRuleStarts.end();
}

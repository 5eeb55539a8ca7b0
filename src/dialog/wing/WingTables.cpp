/*
 * Answers every question about a wing's level from constant tables: its look, task count, growth
 * needed, prices and task texts. Levels count from 1 and are turned into indexes here, so callers
 * pass them as the server sends them. Input outside a table is no error: numbers come back as 0,
 * texts as empty slots and an unknown look as the base code itself. The texts of main and extra
 * tasks share one array, the extra ones starting at kMainTaskSlots.
 */
#include "dialog/wing/WingTables.h"

#include <algorithm>
#include <span>

namespace {

// Sizes the tables below. Raising it compiles without new entries, but the added places are then
// filled with 0 or left empty, so each table has to be extended along with it.
constexpr int kLevels = kTopWingLevel;

// `base` is the search key and equals the code of level 1.
struct WingLooks {
    int32_t base;
    std::array<int32_t, kLevels> codes;
};
// The codes can't be computed from the base: the first four wings go up by 1 per level, the last
// two interleave and go up by 2. Base 28914 at level 3 is 28918.
constexpr WingLooks kWingLooks[] = {
    {28317, {28317, 28318, 28319, 28320, 28321}}, {28322, {28322, 28323, 28324, 28325, 28326}},
    {28327, {28327, 28328, 28329, 28330, 28331}}, {28332, {28332, 28333, 28334, 28335, 28336}},
    {28914, {28914, 28916, 28918, 28920, 28922}}, {28915, {28915, 28917, 28919, 28921, 28923}},
};

// For levels 1 to 4 these counts must equal the lengths of the text arrays below, which are the
// same for all three kinds. A larger count would show tasks without a text.
constexpr int kTaskCounts[kLevels] = {5, 5, 8, 10, 10};
// The top level repeats the figure before it. It must not be 0, because the dialog divides the
// growth by it.
constexpr int32_t kGrowthNeeded[kLevels] = {75, 325, 1165, 3665, 3665};
// The price of a single task. The top level has no entry, and neither have the extra tasks, so
// ByLevel gives 0 there.
constexpr int32_t kCompletePrices[kLevels - 1] = {500, 600, 700, 800};
constexpr int32_t kExtraTaskPrices[kLevels - 1] = {500, 1000, 1500, 2000};

using Texts = std::span<const std::string_view>;

// Main tasks by kind (1 to 3) and level (1 to 4).
constexpr std::string_view kKind1Level1[] = {
    "顺利完成2局自由模式歌曲", "顺利完成2局普通模式歌曲", "顺利完成2局男女PK模式歌曲取得第一名",
    "顺利完成2首8级歌曲，使用4倍速，并且P达到400以上", "顺利完成2首10级歌曲，使用4倍速，并且P达到600以上"};
constexpr std::string_view kKind1Level2[] = {
    "顺利完成2局6级以上情侣模式歌曲", "顺利完成2局6级以上反键模式歌曲", "顺利完成2局7级以上男女PK模式歌曲取得第二名",
    "顺利完成2首10级歌曲，使用6倍速，并且P达到600以上", "顺利完成2首12级歌曲，使用6倍速，并且P达到800以上"};
// Eight tasks don't fit the dialog's five rows, which show the last of them from scroll position 3
// on.
constexpr std::string_view kKind1Level3[] = {"4人顺利完成2局8级以上自由模式歌曲，并且COOL到300个",
                                             "4人顺利完成2局8级以上普通模式歌曲，并且COOL到500个",
                                             "顺利完成歌曲P到366个",
                                             "顺利完成歌曲P到666个",
                                             "顺利完成任意模式2首歌曲，并没有PREFECT",
                                             "顺利完成任意模式2首歌曲，并没有COOL",
                                             "任意模式3场，歌曲达到12级以上，并获得第一名",
                                             "任意模式3场，歌曲达到15级以上，并获得第一名"};
// Ten tasks is the most that any level has here, and it sets how far the dialog must be able to
// scroll.
constexpr std::string_view kKind1Level4[] = {"连续在线2小时",
                                             "在游戏中使用5次大喇叭",
                                             "6人顺利完成2局12级以上自由模式歌曲，并且BAD达到300个",
                                             "6人顺利完成2局12级以上普通模式歌曲，并且BAD达到500个",
                                             "4人顺利完成1首情侣模式歌曲，并且P到达888个",
                                             "4人顺利完成1首反键模式歌曲，并且P到达888个",
                                             "顺利完成歌曲，分数到58888",
                                             "顺利完成歌曲，分数到88122",
                                             "任意模式5场，歌曲达到18级以上，并获得第一名",
                                             "任意模式5场，歌曲达到20级以上，并获得第一名"};
// The order within an array matters: the index is the task's number, which also picks its state in
// the server's answer and its picture.
constexpr std::string_view kKind2Level1[] = {
    "顺利完成2局六键模式歌曲", "顺利完成2局炫舞模式歌曲", "顺利完成2局反键模式歌曲",
    "顺利完成2首8级歌曲，使用5倍速，并且C达到400以上", "顺利完成2首10级歌曲，使用5倍速，并且C达到400以上"};
constexpr std::string_view kKind2Level2[] = {
    "顺利完成2局6级以上歌曲", "顺利完成2局7级以上歌曲", "顺利完成2局8级以上男女PK模式歌曲并取得第二名",
    "顺利完成2首10级歌曲，使用7倍速，并且P达到600以上", "顺利完成2首12级歌曲，使用7倍速，并且P达到700以上"};
constexpr std::string_view kKind2Level3[] = {"2人顺利完成2局8级以上自由模式歌曲，并且BAD到300个",
                                             "2人顺利完成2局10级以上普通模式歌曲，并且BAD到500个",
                                             "顺利完成歌曲P到488个",
                                             "顺利完成歌曲P到766个",
                                             "顺利完成任意模式2首歌曲，并没有BAD",
                                             "顺利完成反键模式2首歌曲，并没有MISS",
                                             "任意模式4场，歌曲达到13级以上，并获得第一名",
                                             "任意模式4场，歌曲达到16级以上，并获得第一名"};
constexpr std::string_view kKind2Level4[] = {"在游戏中使用6次大喇叭",
                                             "在游戏中使用2次横幅",
                                             "4人顺利完成4局10级以上自由模式歌曲，并且BAD达到300个",
                                             "4人顺利完成4局14级以上普通模式歌曲，并且BAD达到500个",
                                             "4人顺利完成2首自由模式歌曲，并且C到达688个",
                                             "4人顺利完成2首反键模式歌曲，并且P到达688个",
                                             "顺利完成歌曲，分数到68888",
                                             "顺利完成歌曲，分数到76999",
                                             "2人顺利完成2局六键模式，歌曲达到5级以上，并获得第一名",
                                             "任意模式6场，歌曲达到18级以上，并获得第一名"};
constexpr std::string_view kKind3Level1[] = {"顺利完成2局自由模式歌曲", "顺利完成2局炫舞模式歌曲",
                                             "顺利完成2局男女PK模式歌曲取得第一名",
                                             "顺利完成2首6级自由模式歌曲，使用5倍速", "顺利完成2首8级歌曲，使用5倍速"};
constexpr std::string_view kKind3Level2[] = {
    "顺利完成2局7级以上男女PK模式歌曲取得第二名", "顺利完成任意模式2首歌曲，并没有BAD",
    "顺利完成反键模式2首歌曲，并没有MISS", "顺利完成4首8级普通模式歌曲，使用5倍速",
    "顺利完成2首10级男女PK模式歌曲，使用5倍速"};
constexpr std::string_view kKind3Level3[] = {"顺利完成歌曲并且COOL为266个",
                                             "顺利完成歌曲并且P为566个",
                                             "顺利完成任意模式2首歌曲，并没有PREFECT",
                                             "顺利完成任意模式2首歌曲，并没有COOL",
                                             "任意模式3场，歌曲达到12级以上，并获得第一名",
                                             "任意模式3场，歌曲达到15级以上，并获得第一名",
                                             "在游戏中使用4次大喇叭",
                                             "顺利完成2首8级搭档模式歌曲，并获得第一名"};
constexpr std::string_view kKind3Level4[] = {"在游戏中使用2次横幅",
                                             "6人顺利完成4局10级以上自由模式歌曲，并且BAD为300个",
                                             "6人顺利完成4局14级以上普通模式歌曲，并且BAD为500个",
                                             "顺利完成歌曲，分数到68888",
                                             "顺利完成歌曲，分数到76999",
                                             "4人顺利完成2局六键模式歌曲并获得得第一名",
                                             "任意模式歌曲4场，歌曲达到16级以上并获得第一名",
                                             "顺利完成6首18级自由模式歌曲",
                                             "任意模式5场，歌曲达到18级以上，并获得第一名",
                                             "任意模式5场，歌曲达到20级以上，并获得第一名"};

// Spans let arrays of 5, 8 and 10 texts stand in one table, each with its own length. Both indexes
// are one less than kind and level.
constexpr Texts kMainTasks[3][kLevels - 1] = {
    {kKind1Level1, kKind1Level2, kKind1Level3, kKind1Level4},
    {kKind2Level1, kKind2Level2, kKind2Level3, kKind2Level4},
    {kKind3Level1, kKind3Level2, kKind3Level3, kKind3Level4},
};

/// Every kind has the same extra tasks at a level.
constexpr std::array<std::string_view, kExtraTaskCount> kExtraTasks[kLevels - 1] = {
    {"顺利完成1局情侣模式", "顺利完成2局PK模式，并且获胜"},
    {"顺利完成2局反键模式歌曲", "顺利完成2局自由模式歌曲"},
    {"顺利完成一首8级歌曲，使用5倍速，并且notes全连", "顺利完成一首10级歌曲，使用5倍速，并且notes全连"},
    {"顺利完成一首12级歌曲，PRIFECT达到700个", "顺利完成一首15级歌曲，PRIFECT达到700个"},
};

// The size is deduced from the table, so each table sets its own limit. Level 3 in kCompletePrices
// reads index 2, which is 700, while level 5 lies past its four entries and gives 0.
template <class T, size_t N>
T ByLevel(const T (&values)[N], int32_t level) {
    // The size is cast to a signed type so that the comparison stays signed. A level of 0 or less
    // fails the first test before any index is formed.
    return level >= 1 && level <= static_cast<int32_t>(N) ? values[level - 1] : T{};
}

}  // namespace

// Base 28915 at level 4 gives 28921. An unknown base, or a level outside 1 to 5, gives the base
// code back, so the caller always has a code to show.
int32_t GetWingItemCode(int32_t baseCode, int32_t level) {
    const auto looks = std::ranges::find(kWingLooks, baseCode, &WingLooks::base);
    if (looks == std::end(kWingLooks) || level < 1 || level > kLevels) return baseCode;
    return looks->codes[static_cast<size_t>(level - 1)];
}

// The top level still counts 10 tasks, although GetWingTaskTexts has no texts for it.
int GetMainTaskCount(int32_t level) {
    return ByLevel(kTaskCounts, level);
}

// Gives 0 for a level outside 1 to 5, so a caller that divides by it has to check the level first.
int32_t GetGrowthNeeded(int32_t level) {
    return ByLevel(kGrowthNeeded, level);
}

int32_t GetCompletePrice(int32_t level) {
    return ByLevel(kCompletePrices, level);
}

int32_t GetExtraTaskPrice(int32_t level) {
    return ByLevel(kExtraTaskPrices, level);
}

WingTaskTexts GetWingTaskTexts(int32_t level, int32_t kind) {
    WingTaskTexts texts{};
    // The top level is turned away here as well, since the text tables end one level below it. The
    // result is then an array of empty texts.
    if (kind < 1 || kind > 3 || level < 1 || level >= kLevels) return texts;
    const Texts main = kMainTasks[kind - 1][level - 1];
    // The main texts must not outnumber kMainTaskSlots, or the extra ones copied next would
    // overwrite them. Level 1 fills slots 0 to 4, and the slots from there up to kMainTaskSlots
    // stay empty.
    std::ranges::copy(main, texts.begin());
    std::ranges::copy(kExtraTasks[level - 1], texts.begin() + kMainTaskSlots);
    return texts;
}

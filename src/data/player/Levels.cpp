#include "data/player/Levels.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/Format.h"
#include "net/msg/PlayerData.h"

namespace {

// Entry i ends step i + 1.
constexpr std::array<int32_t, kTopLevel - 1> kLevelEnds = {
    200,      600,      1200,     2000,     3000,     4200,     5600,     7200,     9000,     11000,    19800,
    23400,    27300,    31500,    36000,    40800,    45900,    51300,    57000,    63000,    126300,   138900,
    152100,   165900,   180300,   195300,   210900,   227100,   243900,   261300,   372400,   397200,   422800,
    449200,   476400,   504400,   533200,   562800,   593200,   624400,   656400,   689200,   722800,   757200,
    792400,   828400,   865200,   902800,   941200,   980400,   1020400,  1061200,  1102800,  1145200,  1188400,
    1232400,  1277200,  1322800,  1369200,  1416400,  1464400,  1513200,  1562800,  1613200,  1664400,  1716400,
    1769200,  1822800,  1877200,  1932400,  1988400,  2045200,  2102800,  2161200,  2220400,  2280400,  2341200,
    2402800,  2465200,  2528400,  2592400,  2657200,  2722800,  2789200,  2856400,  2924400,  2993200,  3062800,
    3133200,  3204400,  3276400,  3349200,  3422800,  3497200,  3572400,  3648400,  3725200,  3801200,  3960400,
    4000000,  4164000,  4332000,  4504000,  4680000,  4860000,  5044000,  5232000,  5424000,  5620000,  5820000,
    6024000,  6232000,  6444000,  6660000,  6880000,  7104000,  7332000,  7564000,  7800000,  8040000,  8284000,
    8532000,  8784000,  9040000,  9300000,  9564000,  9832000,  10104000, 10380000, 10660000, 10944000, 11232000,
    11524000, 11820000, 12120000, 12424000, 12732000, 13044000, 13360000, 13680000, 14008000, 14344000, 14688000,
    15040000, 15400000, 15768000, 16144000, 16528000, 16920000, 17320000, 17690600, 18110600, 18540600, 18980600,
    19430600, 19890600, 20360600, 20840600, 21330600, 21830600, 22340600, 22860600, 23390600, 23930600, 24480600,
    25040600, 25610600, 26190600, 26780600, 27380600, 27990600, 28610600, 29240600, 29880600, 30530600, 31190600,
    31860600, 32540600, 33230600, 33940600, 34660600, 35390600, 36130600, 36880600, 37640600, 38410600, 39190600,
    39980600, 40780600, 41590600, 42490600, 43540600, 44890600, 46690600, 49090600, 53890600, 59650600};

constexpr std::array<int32_t, kTopFameLevel> kFameEnds = {
    15,     72,     171,    312,    495,    720,    987,    1296,   1647,   2040,   2475,   2952,   3471,   4032,
    4635,   5280,   5967,   6696,   7467,   8280,   9135,   10032,  10971,  11952,  12975,  14040,  15147,  16296,
    17487,  18720,  19995,  21312,  22671,  24072,  25515,  27000,  28527,  30096,  31707,  33360,  35055,  36792,
    38571,  40392,  42255,  44160,  46107,  52704,  59731,  67200,  75123,  83512,  92379,  101736, 111595, 121968,
    132867, 144304, 156291, 168840, 181963, 195672, 209979, 233088, 257335, 282744, 309339, 337144, 366183, 396480,
    428059, 460944, 495159, 530728, 567675, 606024, 645799, 687024, 729723, 729723};

constexpr auto kGradeEnds = [] {
    std::array<int32_t, kTopGrade - 1> ends{};
    for (int32_t grade = 1; grade < kTopGrade; ++grade) ends[grade - 1] = 100 * (grade * grade + grade + 1);
    return ends;
}();

// Entry i ends step i; these ladders start at step 0.
constexpr std::array<int32_t, 48> kCharmEnds = {
    15,    90,    180,   300,   450,   630,   840,   1080,  1350,  1650,  1980,  2340,  3640,  4200,  4800,  5400,
    6120,  6840,  7600,  8400,  9240,  10120, 11040, 12000, 13020, 14120, 15320, 16640, 18100, 19720, 21520, 23520,
    25740, 28200, 30920, 33920, 37220, 40840, 44800, 49120, 53820, 58920, 64440, 70400, 76820, 83720, 91120, 99040};

constexpr std::array<int32_t, 24> kIntimacyEnds = {30,   80,   140,  210,  290,  380,  480,  590,
                                                   710,  840,  1000, 1180, 1380, 1600, 2140, 2480,
                                                   2860, 3280, 3740, 4300, 4960, 5720, 6580, 7540};

uint16_t StepOf(std::span<const int32_t> ends, int32_t amount) {
    return static_cast<uint16_t>(std::ranges::upper_bound(ends, amount) - ends.begin() + 1);
}

int32_t EndOf(std::span<const int32_t> ends, int step) {
    return step >= 1 && step <= std::ssize(ends) ? ends[step - 1] : 0;
}

}  // namespace

uint16_t LevelOfExp(int32_t exp) {
    return exp == -1 ? kUnknownLevel : StepOf(kLevelEnds, exp);
}

uint16_t FameLevelOfPoints(int32_t points) {
    return std::min(StepOf(kFameEnds, points), kTopFameLevel);
}

uint16_t GradeOfPoints(int32_t points) {
    return StepOf(kGradeEnds, points);
}

uint16_t CharmLevelOfPoints(int32_t points) {
    return static_cast<uint16_t>(StepOf(kCharmEnds, points) - 1);
}

uint16_t IntimacyLevelOfPoints(int32_t points) {
    return static_cast<uint16_t>(StepOf(kIntimacyEnds, points) - 1);
}

int32_t LevelThreshold(int level) {
    return EndOf(kLevelEnds, level);
}

int32_t FameThreshold(int fameLevel) {
    return EndOf(kFameEnds, fameLevel);
}

int32_t GradeThreshold(int grade) {
    return EndOf(kGradeEnds, grade);
}

bool IsMasterLevel(uint16_t level) {
    return level > kLastEmblemLevel && level != kUnknownLevel;
}

std::string LevelText(uint16_t level) {
    if (level == kUnknownLevel) return "???";
    return IsMasterLevel(level) ? Format("S%d", level - kLastEmblemLevel) : Format("%d", level);
}

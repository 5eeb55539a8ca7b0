#pragma once

#include <array>
#include <cstdint>

/// The experience that fills each level of a baby, by level 0 to 49. The key-sequence results measure a pet's
/// experience by the same table.
inline constexpr std::array<int32_t, 50> BabyLevelExp = {
    0,    30,   48,   66,   84,   102,  120,  138,  156,  174,  204,  234,  264,  294,  324,  354,  384,
    414,  444,  474,  522,  570,  618,  666,  720,  780,  840,  900,  960,  1020, 1080, 1140, 1200, 1260,
    1320, 1380, 1440, 1500, 1560, 1620, 1680, 1740, 1800, 1860, 1920, 1980, 2040, 2100, 2160, 2220};

/// How full the level's bar is, 0 to 100. A level that needs nothing, or that the table does not have, shows an empty
/// bar.
int LevelExpPercent(int level, int32_t experience);

/*
 * Turns a baby's level and experience into a bar percentage.
 */
#include "data/item/BabyLevels.h"

#include <algorithm>

int LevelExpPercent(int level, int32_t experience) {
    if (level < 0 || level >= static_cast<int>(BabyLevelExp.size())) return 0;
    const int32_t needed = BabyLevelExp[static_cast<size_t>(level)];
    if (needed <= 0) return 0;
    // The 64-bit product cannot overflow; at level 3, 33 of 66 gives 50.
    return static_cast<int>(std::clamp<int64_t>(int64_t{experience} * 100 / needed, 0, 100));
}

/*
 * Turns a chosen exchange into its label and its number, and tests a gain against a task level's
 * limit.
 */
#include "dialog/card/PointExchange.h"

#include <algorithm>
#include <charconv>

#include "base/Format.h"
#include "data/player/Levels.h"

namespace {

/// The levels that end with an upgrade task.
constexpr uint16_t kTaskLevels[] = {2,  4,  6,  8,  10, 12, 14, 16, 18, 21, 23, 28, 33, 38,
                                    40, 43, 48, 53, 58, 63, 68, 73, 78, 83, 88, 93, 97};

}  // namespace

std::string ExchangeChoice::GainText() const {
    return Format(spaced ? "+%s %s" : "+%s%s", Gain(), Kind().name);
}

// The gain is parsed from the table's digits; text that does not begin with a number would give 0.
int32_t ExchangeChoice::GainValue() const {
    int32_t value = 0;
    const std::string_view gain = Gain();
    std::from_chars(gain.data(), gain.data() + gain.size(), value);
    return value;
}

bool IsExperienceCapReached(uint16_t level, int32_t exp, int32_t gain) {
    if (std::ranges::find(kTaskLevels, level) == std::end(kTaskLevels)) return false;
    // Reaching the threshold exactly counts. The 64-bit sum keeps a large total from overflowing.
    return int64_t{exp} + gain >= LevelThreshold(level);
}

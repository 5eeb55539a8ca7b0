/*
 * Computes the facilities' upgrade times, study experience, costs and progress in whole numbers.
 * Bonuses are percentages added to 100, and products are formed in 64 bits before they are
 * divided. Nothing is stored between calls.
 */
#include "data/star/FacilityRules.h"

#include <algorithm>

#include "data/star/SuperStarData.h"

namespace {

// In tenths: 15 means one and a half times the experience.
constexpr int32_t FactorOf(StudyKind kind) {
    return kind == StudyKind::Efficient ? 15 : 10;
}

}  // namespace

uint32_t ShiftedCountdown(int64_t seconds, uint32_t replyDelay) {
    const int64_t shift = replyDelay < 3 ? 0 : replyDelay / 2;
    return static_cast<uint32_t>(std::clamp<int64_t>(seconds - shift, 0, UINT32_MAX));
}

std::vector<FacilityLevelRow> ToFacilityLevelRows(const std::vector<std::vector<int32_t>>& rows) {
    std::vector<FacilityLevelRow> levels;
    for (const std::vector<int32_t>& row : rows) {
        // Rows shorter than three numbers are left out, so later rows move up.
        if (row.size() >= 3) levels.push_back({row[0], row[1], row[2]});
    }
    return levels;
}

uint32_t UpgradeSeconds(int32_t baseSeconds, int32_t speedBonus, uint32_t replyDelay) {
    const int64_t divisor = int64_t{speedBonus} + 100;
    // A bonus of 25 turns 1000 seconds into 800. At -100 or below the divisor would be zero or
    // negative, so the base time stands.
    const int64_t seconds = divisor > 0 ? int64_t{baseSeconds} * 100 / divisor : baseSeconds;
    return ShiftedCountdown(seconds, replyDelay);
}

uint64_t StudyGain(int32_t studyExp, StudyKind kind, int32_t studyBonus, uint32_t elapsedSeconds) {
    const uint64_t perHour = static_cast<uint32_t>(studyExp) * uint64_t{static_cast<uint32_t>(FactorOf(kind))} *
                             static_cast<uint32_t>(studyBonus + 100);
    // The divisor is 3600 seconds times 10 for the factor and 100 for the percentage: 200 an hour
    // at factor 10 without a bonus gives 100 after 1800 seconds.
    return perHour * elapsedSeconds / 3600000;
}

int64_t ClassroomExp(int32_t studyExp, StudyKind kind, int32_t studyBonus, int32_t hours) {
    return (int64_t{studyBonus} + 100) * FactorOf(kind) * hours * studyExp / 1000;
}

int64_t ClassroomCost(const StarLevelRow& row, StudyKind kind, int32_t costBonus, int32_t hours) {
    if (kind == StudyKind::Efficient) return int64_t{row.fastStudyCost} * hours;
    // Rounded down for one hour and then multiplied: a cost of 15 with a bonus of 10 is 16 an
    // hour, so 48 for three. The efficient kind above ignores the bonus.
    return (int64_t{costBonus} + 100) * row.studyCost / 100 * hours;
}

int32_t StudyProgressPercent(const std::vector<StarLevelRow>& levels, int32_t level, int32_t exp, uint64_t gained) {
    constexpr int32_t kNoRoom = 99;
    // Level n is row n - 1, and its span needs the row after it, so the last level and any level
    // outside the table show 99.
    if (level < 1 || static_cast<size_t>(level) >= levels.size()) return kNoRoom;
    const uint32_t base = static_cast<uint32_t>(levels[static_cast<size_t>(level) - 1].expBase);
    const uint32_t span = static_cast<uint32_t>(levels[static_cast<size_t>(level)].expBase) - base;
    if (span == 0) return kNoRoom;
    // A star below its level's experience has made no way yet.
    const uint64_t done = (static_cast<uint32_t>(exp) > base ? static_cast<uint32_t>(exp) - base : 0) + gained;
    // From 100 to 300, a star at 150 that gained 50 stands at 50 per cent. Gains past the next
    // level stop at 100.
    return static_cast<int32_t>(std::min<uint64_t>(done * 100 / span, 100));
}

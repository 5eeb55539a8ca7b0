#include "state/play/ReplayRules.h"

#include <algorithm>
#include <array>

#include "avatar/motion/MotionTable.h"
#include "system/config/ChartHeader.h"

namespace ReplayRules {

namespace {

constexpr size_t kFiveSongs = 5;
constexpr std::array kWaitingAngles6 = {270.0f, 305.0f, 330.0f, 90.0f, 30.0f, 55.0f};
constexpr std::array kWaitingAngles4 = {270.0f, 305.0f, 90.0f, 30.0f};

bool IsSix(int players) {
    return players >= 6;
}

}  // namespace

bool IsPairMode(RoomMode mode) {
    return mode == RoomMode::MaleFemalePK || mode == RoomMode::FamilyBadgeWar;
}

bool IsSectionMode(RoomMode mode) {
    return IsPairMode(mode) || mode == RoomMode::Tilt;
}

size_t SongCount(RoomMode mode, int players) {
    if (IsPairMode(mode)) return IsSix(players) ? 3 : 2;
    return mode == RoomMode::Tilt ? kFiveSongs : 1;
}

std::pair<uint8_t, uint8_t> ActivePair(size_t section, int players) {
    const auto first = static_cast<uint8_t>(section);
    return {first, static_cast<uint8_t>(first + (IsSix(players) ? 3 : 2))};
}

float WaitingAngle(size_t place, int players) {
    if (IsSix(players)) return place < kWaitingAngles6.size() ? kWaitingAngles6[place] : 0;
    return place < kWaitingAngles4.size() ? kWaitingAngles4[place] : 0;
}

uint32_t SongBeatMs(const ChartHeader& chart, uint8_t difficulty, const CMotionTable& dances) {
    const size_t level = std::min<size_t>(difficulty, chart.durations.size() - 1);
    const int64_t beats = static_cast<int64_t>(chart.measureCounts[level]) * std::max(dances.GetBeatsPerMeasure(), 0);
    if (beats <= 0 || chart.durations[level] <= 0) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(chart.durations[level]) * 1000 / beats);
}

}  // namespace ReplayRules

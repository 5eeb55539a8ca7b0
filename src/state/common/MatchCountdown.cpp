/*
 * Turns a match's end stamp into the clock face and its beep; the caller must keep nextBeep from
 * frame to frame.
 */
#include "state/common/MatchCountdown.h"

namespace {

constexpr uint32_t kSecondsShown = 3600;
constexpr int kBeepSound = 16, kLastBeepSound = 17;

}  // namespace

std::optional<MatchClock> MatchTimeLeft(uint32_t endTime, uint32_t now) {
    // Stamps wrap, so only their difference counts.
    const auto left = static_cast<int32_t>(endTime - now);
    if (left <= 0) return std::nullopt;
    // With 3,725,400 ms left, 3725 % 3600 gives 125 seconds, shown as 2:05.
    const uint32_t seconds = static_cast<uint32_t>(left) / 1000 % kSecondsShown;
    return MatchClock{seconds / 60, seconds % 60};
}

std::optional<CountdownFace> FaceOfCountdown(uint32_t end, uint32_t now, int& nextBeep) {
    const std::optional<MatchClock> left = MatchTimeLeft(end, now);
    if (!left) return std::nullopt;
    CountdownFace face{*left};
    // At 0:00 the last beep lowers nextBeep to -1, which no second equals.
    if (face.minutes == 0 && static_cast<int>(face.seconds) == nextBeep) {
        face.sound = nextBeep == 0 ? kLastBeepSound : kBeepSound;
        --nextBeep;
    }
    return face;
}

/*
 * Turns the entries of a dance move into frame ranges and speeds, taking each entry's seconds from
 * the budget. Step goes on from the current entry, and Seek finds the one playing at a given time.
 */
#include "scene/dancer/PatternCursor.h"

namespace {
float RateOf(const MotionEntry& entry) {
    return static_cast<float>(entry.endFrame - entry.startFrame) / entry.duration;
}

// Frames 10 to 40 over 2 seconds with 1 second left end at 25, or at 40 if the entry holds. Either
// way the speed is 0.015 and the budget becomes 0.
PatternClip Spend(float& budget, const MotionEntry& entry, float skipped) {
    const float rate = RateOf(entry);
    const auto start = static_cast<float>(entry.startFrame);
    const bool fits = budget >= entry.duration;
    const float end = fits || entry.hold ? static_cast<float>(entry.endFrame) : start + rate * budget;
    budget = fits ? budget - entry.duration : 0;
    return {&entry, start + rate * skipped, end, rate * 0.001f};
}
}  // namespace

std::optional<PatternClip> PatternCursor::Step() {
    if (!HasEntriesLeft()) return {};
    const MotionEntry& entry = group->entries[index++];
    if (entry.duration <= 0) return {};
    if (budget <= 0) return PatternClip{&entry, 0, 0, RateOf(entry) * 0.001f, false};
    return Spend(budget, entry, 0);
}

std::optional<PatternClip> PatternCursor::Seek(float seconds) {
    if (!group) return {};
    if (budget <= seconds) {
        budget = 0;
        return {};
    }
    float before = 0;
    for (index = 0; HasEntriesLeft();) {
        const MotionEntry& entry = group->entries[index++];
        if (entry.duration > 0 && before + entry.duration > seconds) {
            // Spend counts the budget from the entry's start. With entries of 2 and 3 seconds and
            // a budget of 4, joining at 3 leaves 2 and skips 1.
            budget -= before;
            return Spend(budget, entry, seconds - before);
        }
        before += entry.duration;
    }
    return {};
}

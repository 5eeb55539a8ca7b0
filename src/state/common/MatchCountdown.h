#pragma once

#include <cstdint>
#include <optional>

/// What the clock of a match period shows.
struct MatchClock {
    uint32_t minutes = 0, seconds = 0;

    bool operator==(const MatchClock&) const = default;
};

/// Nothing once the period has ended. Only the part below an hour is shown.
std::optional<MatchClock> MatchTimeLeft(uint32_t endTime, uint32_t now);

/// The clock, and the sound of a second that beeps.
struct CountdownFace : MatchClock {
    std::optional<int> sound;
};

/// What a match's countdown shows `now`, in the match lobby and the match rooms. `nextBeep` counts down from 9 and is
/// lowered for each beep, so each of the last ten seconds beeps once.
std::optional<CountdownFace> FaceOfCountdown(uint32_t end, uint32_t now, int& nextBeep);

#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

/// Where the music was when an input was stamped, from where it is at the frame: `framePosition` less the way that it
/// covered from the stamp to the frame, `wayIn(ms)`. Stamps wrap. The result is never before `earliest` nor after the
/// frame's own position, so a stamp from before the last frame counts at `earliest` and one after the frame at the
/// frame.
template <std::invocable<uint32_t> WayIn>
double MusicAtStamp(double framePosition, uint32_t frameTime, uint32_t stamp, double earliest, WayIn wayIn) {
    const auto before = static_cast<int32_t>(frameTime - stamp);
    if (before <= 0) return framePosition;
    return std::clamp(framePosition - static_cast<double>(wayIn(static_cast<uint32_t>(before))), earliest,
                      std::max(earliest, framePosition));
}

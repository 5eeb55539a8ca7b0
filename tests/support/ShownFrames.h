#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Image.h"

class CHarness;

/// What a window showed: the first picture presented, and the numbers of the presents that showed another one.
struct ShownFrames {
    std::optional<Image> first;
    std::vector<int> others;
};

/// Runs frames, each one drawn, until `done` holds or `limit` frames have run, and then `after` frames more, and
/// tells what a window showed meanwhile. Of a frame that presents more than once, the last present counts. The client
/// goes on drawing every frame.
ShownFrames WatchShownFrames(CHarness& client, const std::function<bool()>& done, int after, int limit = 1000);

#pragma once

#include <functional>
#include <optional>
#include <span>

/// Where the windows without a figure go.
enum class UnplacedWindows { Last, First };

/// Orders the overhead windows of the figures on a stage for drawing, so that a nearer figure's name lies over a
/// farther one's: the windows whose figure has a depth, the farthest first, and the rest after them or before them.
/// Windows of equal depth, and those without one, keep the order that they had.
void SortByDepth(std::span<int> order, const std::function<std::optional<float>(int)>& depthOf,
                 UnplacedWindows unplaced = UnplacedWindows::Last);

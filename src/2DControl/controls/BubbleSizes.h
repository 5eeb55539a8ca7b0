#pragma once

#include <array>

#include "base/Geometry.h"

namespace Ctl2D {

/// Speech bubbles come in this many sizes, counted from 0; the pictures of size n are numbered n + 1.
constexpr int kBubbleSizeCount = 11;

/// Where the text lies in the picture of a bubble of that size.
constexpr Rect BubbleTextRect(int size) {
    constexpr std::array<Rect, kBubbleSizeCount> kRects{{
        {63, 48, 109, 64},
        {59, 48, 114, 64},
        {54, 48, 118, 64},
        {50, 48, 122, 64},
        {45, 48, 127, 64},
        {42, 48, 132, 64},
        {37, 48, 137, 64},
        {32, 46, 141, 62},
        {39, 41, 134, 73},
        {29, 40, 144, 72},
        {19, 40, 156, 72},
    }};
    return kRects[static_cast<size_t>(std::clamp(size, 0, kBubbleSizeCount - 1))];
}

}  // namespace Ctl2D

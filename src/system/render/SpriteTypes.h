#pragma once

#include <array>

#include "base/Geometry.h"
#include "base/Math.h"

struct RectF {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Top left, top right, bottom left, bottom right.
constexpr std::array<Vec2, 4> CornersOf(const RectF& rect) {
    return {{{rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}}};
}

/// In the order of CornersOf.
using CornerColors = std::array<Color, 4>;

constexpr CornerColors AllCorners(Color color) {
    return {color, color, color, color};
}

/// The light on a 3D object in a 2D rectangle: from straight ahead, or a little brighter and from the upper left.
enum class SpriteLight { Key = 0, Alternate = 1 };

#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"

/// How a scene's floor lies over its walk mask: a cell is one unit square, and rows run towards -z.
struct WalkGrid {
    Vec2 origin;      ///< The column is x + origin.x and the row origin.y - z.
    Vec2 first, end;  ///< The columns and rows that count.
    int width;

    /// Nothing for a point outside the grid.
    constexpr std::optional<int64_t> CellAt(float x, float z) const {
        const float column = x + origin.x;
        const float row = origin.y - z;
        if (!(column >= first.x && column < end.x && row >= first.y && row < end.y)) return std::nullopt;
        return static_cast<int64_t>(row) * width + static_cast<int64_t>(column);
    }
};

/// Nothing for a scene in which no mask decides where to walk.
constexpr std::optional<WalkGrid> WalkGridOf(int32_t scene) {
    if (scene == 38 || scene == 41) return WalkGrid{{348.3f, 192}, {}, {724, 485}, 724};
    if (scene == 39) return WalkGrid{{373.024f, 220.789f}, {}, {563, 602}, 563};
    if (scene == 40) return WalkGrid{{350.721f, 219.019f}, {}, {633, 564}, 633};
    if (scene >= 46 && scene <= 48) return WalkGrid{{278, 279}, {}, {2000, 2000}, 548};
    if (scene == 50) return WalkGrid{{767.4f, 600}, {}, {1535, 1199}, 1535};
    if (scene == 52 || scene == 53 || scene == 60 || scene == 61) {
        return WalkGrid{{468, 540.7f}, {45, 360}, {720, 754}, 778};
    }
    return std::nullopt;
}

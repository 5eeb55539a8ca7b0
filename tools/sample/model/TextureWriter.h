#pragma once

#include <functional>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Math.h"

/// A ".tga" file with alpha. `colorAt` gets the middle of each texel, from (0, 0) at the top left to (1, 1).
inline Bytes WriteTexture(int width, int height, const std::function<Color(Vec2 uv)>& colorAt) {
    constexpr uint8_t kTrueColor = 2;
    constexpr uint8_t kTopRowFirstWithAlpha = 0x28;
    CByteWriter out;
    out.U16(0).U8(kTrueColor).WriteZeros(9);
    out.U16(static_cast<uint16_t>(width)).U16(static_cast<uint16_t>(height)).U8(32).U8(kTopRowFirstWithAlpha);
    const auto middle = [](int texel, int size) {
        return (static_cast<float>(texel) + 0.5f) / static_cast<float>(size);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) out.U32(colorAt({middle(x, width), middle(y, height)}));
    }
    return out.Take();
}

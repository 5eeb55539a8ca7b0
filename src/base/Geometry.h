/*
 * Integer points, sizes and rectangles for screen layout, and colours in packed and floating form.
 * They are plain values: the operations return new ones and leave their operands alone. The packed
 * colour functions take apart or rebuild one 32-bit word, and ColorF converts to and from that
 * word through them.
 */
#pragma once

#include <algorithm>
#include <cstdint>

/// Every layout and picture is made for a screen of this size.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

struct Point {
    int x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// Right and bottom lie just outside.
struct Rect {
    // Nothing keeps the edges in order, so Width and Height can be negative.
    int left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
    // Inverted rectangles count as empty too, not just those with no area.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr Rect Offset(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    // Rectangles that do not meet give an inverted result: spans 0 to 10 and 20 to 30 yield left
    // 20 and right 10. Test it with IsEmpty before using its size.
    constexpr Rect Intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// 0xAARRGGBB
using Color = uint32_t;

constexpr Color kWhite = 0xFFFFFFFF;
constexpr Color kBlack = 0xFF000000;

/// Each channel is taken modulo 256.
constexpr Color Argb(int a, int r, int g, int b) {
    // Alpha is cast before its shift because 255 << 24 does not fit in an int.
    return static_cast<Color>(a & 0xFF) << 24 | static_cast<Color>((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}
constexpr int AlphaOf(Color color) {
    return static_cast<int>(color >> 24);
}
constexpr int RedOf(Color color) {
    return (color >> 16) & 0xFF;
}
constexpr int GreenOf(Color color) {
    return (color >> 8) & 0xFF;
}
constexpr int BlueOf(Color color) {
    return color & 0xFF;
}
constexpr Color WithAlpha(Color color, int alpha) {
    return (color & 0xFFFFFF) | Argb(alpha, 0, 0, 0);
}

/// A colour with channels from 0 to 1, as lights and materials use.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr ColorF From(Color c) {
        return {RedOf(c) / 255.0f, GreenOf(c) / 255.0f, BlueOf(c) / 255.0f, AlphaOf(c) / 255.0f};
    }
    constexpr Color Packed() const { return Argb(Channel(a), Channel(r), Channel(g), Channel(b)); }
    constexpr bool operator==(const ColorF&) const = default;

private:
    static constexpr int Channel(float value) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128. Values above 1 give
        // 255; negative ones and NaN fail the comparison and give 0.
        return value > 0 ? static_cast<int>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
    }
};

#pragma once

#include <algorithm>
#include <cmath>

#include "base/Geometry.h"

/// How the frame lies in a window: as large as fits with its aspect kept, and centred.
struct Letterbox {
    Size frame;
    Size window;

    /// In the window's coordinates; never empty.
    Rect Area() const {
        const int width = std::max(1, std::min(window.width, window.height * frame.width / frame.height));
        const int height = std::max(1, std::min(window.height, window.width * frame.height / frame.width));
        return Rect::FromSize((window.width - width) / 2, (window.height - height) / 2, width, height);
    }

    Point ToFrame(Point point) const {
        const Rect area = Area();
        return {Scale(point.x - area.left, frame.width, area.Width()),
                Scale(point.y - area.top, frame.height, area.Height())};
    }

    Point ToWindow(Point point) const {
        const Rect area = Area();
        return {area.left + Scale(point.x, area.Width(), frame.width),
                area.top + Scale(point.y, area.Height(), frame.height)};
    }

private:
    static int Scale(int value, int times, int over) {
        return static_cast<int>(std::floor(static_cast<double>(value) * times / over));
    }
};

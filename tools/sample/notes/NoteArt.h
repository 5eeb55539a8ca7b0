#pragma once

#include <string>
#include <vector>

#include "sample/theme/Looks.h"

/// How a lane looks: its colour, and the way its arrow points in degrees clockwise from up.
struct LaneLook {
    Color color;
    double angle;
};
inline const std::vector<LaneLook> kFourLanes = {
    {Palette::kPink, 270}, {Palette::kCyan, 180}, {Palette::kGreen, 0}, {Palette::kGold, 90}};
inline const std::vector<LaneLook> kSixLanes = {{Palette::kPink, 270}, {Palette::kViolet, 315}, {Palette::kCyan, 180},
                                                {Palette::kGreen, 0},  {Palette::kOrange, 45},  {Palette::kGold, 90}};

/// `paint(canvas, frame)` draws each.
template <class Painter>
std::vector<CCanvas> PaintFrames(int count, Size size, const Painter& paint) {
    std::vector<CCanvas> frames;
    for (int frame = 0; frame < count; ++frame) paint(frames.emplace_back(size), frame);
    return frames;
}

/// Outlined, so that it can be read over anything.
inline CCanvas Lettering(Size size, const std::string& text, Color color) {
    CCanvas canvas(size);
    canvas.Text(text, canvas.Bounds().Inset(4), size.height * 0.75)
        .Stroke(Palette::kNight, 6)
        .Fill(Lighter(color, 0.7), color);
    return canvas;
}

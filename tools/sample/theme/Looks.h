#pragma once

#include <string>
#include <vector>

#include "sample/theme/Canvas.h"

/// The theme's colours: neon on a night sky.
namespace Palette {

constexpr Color kNight = 0xFF140C33;
constexpr Color kPanel = 0xFF2A1D5E;
constexpr Color kViolet = 0xFF7B5CF0;
constexpr Color kPink = 0xFFFF4FA3;
constexpr Color kCyan = 0xFF22C8EE;
constexpr Color kGold = 0xFFFFC233;
constexpr Color kGreen = 0xFF3FD67E;
constexpr Color kRed = 0xFFF2495C;
constexpr Color kOrange = 0xFFFF8A3D;
constexpr Color kBlue = 0xFF3F7DF5;
constexpr Color kGray = 0xFF7F7C99;

}  // namespace Palette

enum class ButtonState { Normal, Hover, Pushed, Gray };

/// A picture, described. docs/sample-content.md lists the styles.
struct Look {
    std::string style;  ///< "button", or with a tint "button:pink".
    Size size;
    std::string caption;  ///< UTF-8, so that it can hold symbols that GBK lacks.
    ButtonState state = ButtonState::Normal;
    int frames = 1;    ///< More than one makes the picture pulse; "digits" always has eleven.
    double angle = 0;  ///< Degrees clockwise.
    /// When set, the look fills only a box of this size in the middle of the picture, and the rest stays clear.
    Size inner = {};
};

/// The picture's frames. An unknown style or tint is a fatal error.
std::vector<CCanvas> Paint(const Look& look);

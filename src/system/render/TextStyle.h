#pragma once

#include <cstdint>

#include "base/Geometry.h"

/// How a text lies in its rectangle; combine with `|`. The values are those that layouts and tables hold.
enum class TextFlags : uint32_t {
    Left = 0,
    Top = 0,
    Center = 0x01,
    Right = 0x02,
    VCenter = 0x04,
    Bottom = 0x08,
    SingleLine = 0x20,  ///< Neither line ends nor the rectangle's width break the text.
    ExpandTabs = 0x40,  ///< A tab is eight spaces wide; otherwise it has no width.
};

constexpr TextFlags operator|(TextFlags a, TextFlags b) {
    return static_cast<TextFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(TextFlags flags, TextFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

enum class OutlineKind { None = 0, Shadow = 1, Thin = 2, Thick = 3 };

struct TextOutline {
    OutlineKind kind = OutlineKind::None;
    Color color = 0x00FFFFFF;
};

struct TextStyle {
    TextFlags flags = TextFlags::Left;
    Color color = kWhite;
    TextOutline outline = {};
};

/// The space that a text's rectangle is in.
enum class TextMode {
    Screen = 0,          ///< Through the current matrices, y downwards.
    World = 1,           ///< Through the current matrices, y upwards.
    Pretransformed = 2,  ///< Pixels of the target, whatever the matrices.
};

#pragma once

#include <cstdint>

#include "base/Geometry.h"
#include "base/Math.h"

// The ways in which items and modes move the whole of a board: its background, keys, notes and effects.

/// The attacks that change how a board is drawn.
namespace Attack {
constexpr int kRock = 2, kSway = 3, kVariableSpeed = 4, kFlicker = 5, kBlind = 6, kWave = 7;
constexpr int kHideUpper = 8, kHideLower = 9, kUnevenSpeed = 10, kSlant = 11;
constexpr int kSwayVariant = 101, kPulse = 102, kUnevenVariant = 104, kZoom = 105, kSqueeze = 106, kDiagonalSway = 107;
}  // namespace Attack

struct ActiveItem {
    int kind = 0;      ///< 0 for none.
    uint32_t age = 0;  ///< Milliseconds since it was applied.

    bool Sways() const {
        return kind == Attack::kSway || kind == Attack::kSwayVariant || kind == Attack::kDiagonalSway;
    }
    /// Four times a second, 20 pixels either way. A board at the screen's edge swings about a point further in.
    float SwayOffset(bool centred = false) const;
    /// Down to a half and back, twice in seven seconds.
    float ZoomScale() const;
    /// Shrinks what is centred on `x` towards the screen's middle row.
    Matrix ZoomAbout(float x) const;
};

Matrix MoveBy(float x, float y);
Matrix About(Vec2 centre, const Matrix& transform);
/// Lays the drum board on its side.
const Matrix& DrumMatrix();

/// From 0 to 255 and back in 1,020 ms.
int SlowPulse(uint32_t time);
/// The board's blink in the first three seconds of show time; afterwards `otherwise`.
Color ShowTimePulse(uint32_t age, Color otherwise);

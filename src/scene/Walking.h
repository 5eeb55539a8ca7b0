#pragma once

#include "base/Math.h"

// The rules of walking on a floor, for every kind of character. Any thread.

/// As the camera sees it: Up is +z and Right is +x.
enum class WalkDirection : uint8_t { Up, Left, Down, Right };

/// Degrees about the vertical axis; `otherwise` for a value that is no direction.
float FacingOf(WalkDirection direction, float otherwise);
/// A unit vector; zero for a value that is no direction.
Vec3 StepOf(WalkDirection direction);
/// How far `target` lies in front of one who walks from `position`; negative once it is passed.
float DistanceAhead(WalkDirection direction, const Vec3& position, const Vec3& target);
/// Takes over the target's coordinate along the direction.
void AlignWith(WalkDirection direction, Vec3& position, const Vec3& target);
float WalkDistance(uint32_t milliseconds, float speed);

/// Eases a model from one offset to another.
struct OffsetBlend {
    static constexpr float kRatePerMs = 0.002f;

    /// The offset after a frame of that length.
    Vec3 Advance(uint32_t milliseconds);

    Vec3 from, to;
    float weight = 0;  ///< Of `from`.
};

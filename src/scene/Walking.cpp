/*
 * Turns a walk direction into a facing and a unit step, and does the floor arithmetic that builds
 * on them.
 */
#include "scene/Walking.h"

#include <algorithm>

namespace {
constexpr float kUnitsPerMs = 0.02f;

struct Heading {
    float facing;
    Vec3 step;
};
// Indexed by the value of WalkDirection, so the rows must keep its order.
constexpr Heading kHeadings[] = {{180, {0, 0, 1}}, {90, {-1, 0, 0}}, {0, {0, 0, -1}}, {270, {1, 0, 0}}};
}  // namespace

float FacingOf(WalkDirection direction, float otherwise) {
    return direction <= WalkDirection::Right ? kHeadings[static_cast<size_t>(direction)].facing : otherwise;
}

Vec3 StepOf(WalkDirection direction) {
    return direction <= WalkDirection::Right ? kHeadings[static_cast<size_t>(direction)].step : Vec3{};
}

float DistanceAhead(WalkDirection direction, const Vec3& position, const Vec3& target) {
    // Walking Left from x = 10 to x = 4 gives -6 * -1 = 6 ahead.
    return Dot(target - position, StepOf(direction));
}

void AlignWith(WalkDirection direction, Vec3& position, const Vec3& target) {
    const Vec3 step = StepOf(direction);
    // Only the axis walked along is taken over; the sideways offset stays.
    if (step.x != 0) position.x = target.x;
    if (step.z != 0) position.z = target.z;
}

float WalkDistance(uint32_t milliseconds, float speed) {
    return static_cast<float>(milliseconds) * kUnitsPerMs * speed;
}

Vec3 OffsetBlend::Advance(uint32_t milliseconds) {
    // From weight 1, 100 ms leave 0.8; the clamp keeps a long frame from overshooting `to`.
    weight = std::max(weight - kRatePerMs * static_cast<float>(milliseconds), 0.0f);
    return to + (from - to) * weight;
}

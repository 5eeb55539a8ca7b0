/*
 * Reads values off emitter tracks and makes the random draws for spread and variance. Track points
 * have y running downward, so HeightOf flips them before CurveValue or LineValue blends. Vectors
 * are turned in a basis built round the vector itself. The draws share one generator, so adding,
 * dropping or reordering one changes the results of those after it.
 */
#include "system/effect/EffectMath.h"

#include <algorithm>

#include "base/Random.h"

namespace {

float HeightOf(Vec2 point) {
    return 1 - point.y / EmitterTrack::kHeight;
}

/// -1 to 1, from two fields of one draw.
float RandomTriangular() {
    const uint32_t r = SharedRandom();
    return static_cast<float>(static_cast<int>(r >> 17) - static_cast<int>((r >> 2) & 0x7FFF)) / 32767;
}

struct Basis {
    Vec3 side, up, direction;
};

Basis BuildBasis(const Vec3& along) {
    const Vec3 direction = Normalize(along);
    // The y axis is no use as a hint for a vertical direction, as their cross product is zero. For
    // (0, 1, 0) the hint is (-1, 0, 0) and the side (0, 0, -1).
    const Vec3 hint = direction.x == 0 && direction.z == 0 ? Normalize(Vec3{-direction.y, 0, 0}) : Vec3{0, 1, 0};
    const Vec3 side = Normalize(Cross(hint, direction));
    return {side, Cross(direction, side), direction};
}

Quat AxisRotation(const Basis& basis, const Vec3& angles) {
    return Quat::RotationAxis(basis.direction, ToRadians(angles.z)) *
           Quat::RotationAxis(basis.side, ToRadians(angles.x)) * Quat::RotationAxis(basis.up, ToRadians(angles.y));
}

}  // namespace

float CurveValue(const EmitterTrack& track, float t) {
    const int count = std::min(track.pointCount, static_cast<int>(track.points.size()));
    for (int i = 0; i + 1 < count; ++i) {
        const float from = track.points[i].x / EmitterTrack::kWidth;
        const float to = track.points[i + 1].x / EmitterTrack::kWidth;
        // Half open, so two points at the same x never match and the division below is not by
        // zero.
        if (from <= t && t < to) {
            return Lerp(HeightOf(track.points[i]), HeightOf(track.points[i + 1]), (t - from) / (to - from));
        }
    }
    return 0;
}

float LineValue(const EmitterTrack& track, float t) {
    return track.pointCount < 2 ? 0 : Lerp(HeightOf(track.points[0]), HeightOf(track.points[1]), t);
}

// With a track from 0 to 4, half is 2: a value of 1 gives 2 and a value of 0 gives 1/2, so the two
// ends are reciprocals.
float ScaleMapping(const EmitterTrack& track, float value) {
    const float half = (track.maximum - track.minimum) * 0.5f;
    if (value >= 0.5f) return 1 + (value - 0.5f) * half;
    const float divisor = 1 + (0.5f - value) * half;
    return divisor == 0 ? value : 1 / divisor;
}

float RandomPercentLerp(float from, float to) {
    return from + static_cast<float>(SharedRandom() % 101) * (to - from) * 0.01f;
}

float RandomFactor(float variance) {
    if (variance == 0) return 1;
    const float factor = 1 + variance * RandomTriangular();
    return factor < 0 ? 1 / factor : factor;
}

int32_t RandomSymmetricInt(int32_t bound) {
    const uint32_t first = SharedRandom() % static_cast<uint32_t>(bound);
    // The unsigned difference wraps and the cast brings back the sign: a first draw of 7 and a
    // second of 3 give -4.
    return static_cast<int32_t>(SharedRandom() % static_cast<uint32_t>(bound) - first);
}

float RandomSymmetricAngle(float bound) {
    return bound * RandomTriangular();
}

bool RandomPercentTest(int chance) {
    // The cast makes draws with the top bit set negative, and their remainders too. At a chance of
    // 30 about 65 in 100 pass: nearly all of that half, and 30 in 100 of the other.
    return static_cast<int32_t>(SharedRandom()) % 100 < chance;
}

Vec3 RotateVectorByAngles(const Vec3& v, const Vec3& angles) {
    // A turn about z is about `v` itself and would not move it, so z alone needs no work. The zero
    // vector has no direction to build a basis from.
    if (v == Vec3{} || (angles.x == 0 && angles.y == 0)) return v;
    return Rotate(v, AxisRotation(BuildBasis(v), angles));
}

Vec3 RandomConeOffset(const EmitterTemplate::Cone& cone) {
    const auto within = [](float spread) { return RandomPercentLerp(-spread / 2, spread / 2); };
    const Basis basis = BuildBasis({0, 0, 1});
    const Vec3 angles{within(cone.spread.x), within(cone.spread.y), within(cone.spread.z)};
    // A turn about z leaves the z axis where it is, so a fan has to start from the up axis.
    const bool fan = cone.spread.x == 0 && cone.spread.y == 0 && cone.spread.z != 0;
    const Vec3 direction = Rotate(fan ? basis.up : basis.direction, AxisRotation(basis, angles));
    return direction * RandomPercentLerp(cone.minimum, cone.maximum);
}

#pragma once

#include <cstdint>

#include "system/effect/EffectFormat.h"

// The arithmetic of emitters. Angles are in degrees, and chance comes from the shared generator.

/// 0 to 1 at the life fraction `t`, along all the points; 0 where they do not reach.
float CurveValue(const EmitterTrack& track, float t);
/// From the first point's height to the second's.
float LineValue(const EmitterTrack& track, float t);
/// A track's value as a factor: 0.5 gives 1, and the track's range says how far the ends lie from that.
float ScaleMapping(const EmitterTrack& track, float value);

float RandomPercentLerp(float from, float to);
/// Within `variance` of 1.
float RandomFactor(float variance);
/// Strictly between -bound and bound, most likely near 0. `bound` is not 0.
int32_t RandomSymmetricInt(int32_t bound);
float RandomSymmetricAngle(float bound);
/// Half of all draws pass whatever the chance; effects are tuned to that.
bool RandomPercentTest(int chance);

/// Turns `v` about its own side axis by x and about its own up axis by y.
Vec3 RotateVectorByAngles(const Vec3& v, const Vec3& angles);
/// A point in a cone round the z axis; with a spread about z alone, in a flat fan round it.
Vec3 RandomConeOffset(const EmitterTemplate::Cone& cone);

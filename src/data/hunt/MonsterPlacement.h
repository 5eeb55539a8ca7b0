#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"

/// How far a monster pet stands from the camera of an avatar view, and how far up it is moved, so that the tall and the
/// small ones fill the view alike. The handbook uses the factor as the view's scale, the pet window as its distance.
struct MonsterPlacement {
    float factor;
    Vec3 offset;
};

/// Nothing for a kind that is not a monster pet (1000145 to 1000167).
std::optional<MonsterPlacement> MonsterPlacementOf(int32_t kind);

#pragma once

#include <cstdint>

#include "base/Math.h"

/// A glide across the stage to `target`, begun at `stamp` of the local clock: each frame it goes a tenth of the
/// remaining way, and once a second has passed it stands on the target. Dancers and the partner mode's hearts glide so.
struct StageGlide {
    Vec3 target;
    uint32_t stamp = 0;

    /// Begins now.
    static StageGlide To(const Vec3& target);
    bool HasArrived() const;
    /// Where something at `position` stands after this frame's step, `arrived` as HasArrived has said in it.
    Vec3 PositionAfter(const Vec3& position, bool arrived) const;
};

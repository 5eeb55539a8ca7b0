#pragma once

#include "base/Math.h"

class CWalkMask;

/// Where one can walk in a scene, and how far the camera follows. Any thread.
struct ActorFloor {
    /// The height does not count. Nothing is walkable in a scene that is not made for walking.
    bool IsWalkable(const Vec3& point) const;
    /// Keeps a following camera from showing the scene's edges.
    void ClampCamera(Vec3& eye, Vec3& target) const;

    const CWalkMask* mask = nullptr;
    int32_t scene = 0;
};

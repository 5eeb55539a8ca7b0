#pragma once

#include <optional>

#include "base/Geometry.h"
#include "system/effect/EffectTypes.h"

class CEffectHandle;

/// One playing effect: what its emitters have in common.
struct EffectInstance {
    void SetTransform(const EffectPlacement& to) {
        const Vec3 angles = to.rotation * ToRadians(1);
        scale = to.scale;
        world = Matrix::Compose(to.scale, Quat::RotationYawPitchRoll(angles.y, angles.x, angles.z), to.position);
    }

    Matrix world;
    Vec3 scale{1, 1, 1};
    EffectPass pass = EffectPass::AfterScene;
    const CEffectHandle* owner = nullptr;
    const void* group = nullptr;
    std::optional<EffectCamera> camera;
    std::optional<Rect> viewport;
    int liveEmitters = 0;
    bool orphaned = false;  ///< Its handle is gone, so nothing that loops may start.
};

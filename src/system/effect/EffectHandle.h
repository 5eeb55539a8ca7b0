#pragma once

#include "base/Geometry.h"
#include "system/effect/EffectTypes.h"

/// An owner's grip on a particle effect. The effect follows nothing by itself: its owner calls SetTransform each frame.
/// Any thread may use a handle, one at a time. Without an effect system nothing shows.
class CEffectHandle {
public:
    CEffectHandle() = default;
    CEffectHandle(const CEffectHandle&) = delete;
    CEffectHandle& operator=(const CEffectHandle&) = delete;
    /// What loops ends at once; the rest plays out.
    ~CEffectHandle();

    /// Starts `kind` at the handle's placement. Does nothing if that is the handle's kind already, even if it has
    /// ended: call Stop first. An effect of another kind that is still running runs on where it is.
    void Play(int kind, EffectClass displayClass = EffectClass::Always, EffectPass pass = EffectPass::AfterScene,
              const EffectCamera* camera = nullptr, const void* group = nullptr);
    /// The same at another placement; the handle keeps its own.
    void PlayAt(int kind, const EffectPlacement& placement, EffectClass displayClass = EffectClass::Always,
                EffectPass pass = EffectPass::AfterScene, const EffectCamera* camera = nullptr,
                const void* group = nullptr);
    /// Removes all that the handle started, and resets its kind and placement.
    void Stop();
    /// True before the first Play and once the effect has died by itself, but false after Stop.
    bool IsFinished() const;

    /// Rotations are in degrees. A spinning handle takes its next step in place of `rotation`.
    void SetTransform(const Vec3& position, const Vec3& rotation, const Vec3& scale);
    void SetRotation(const Vec3& rotation);
    /// Degrees for each SetTransform, for the rest of the handle's life.
    void SetSpin(const Vec3& step);
    /// Draws the running effect inside this part of the screen.
    void SetViewportRect(const Rect& rect);

    /// -1 if none.
    int GetKind() const { return m_nKind; }
    const EffectPlacement& GetPlacement() const { return m_placement; }

private:
    void PassOnPlacement() const;

    int m_nInstance = -1;
    int m_nKind = -1;
    EffectPlacement m_placement;
    Vec3 m_spinStep{0, 0, 0};
    bool m_bSpinning = false;
    bool m_bStopped = false;
};

#pragma once

#include "2DControl/effects/CtlEffect.h"

namespace Ctl2D {

/// Turns its target about an axis through a centre. It can change speed, so that a wheel spins up and comes to rest
/// at a chosen angle. Speeds are radians for each step.
class CCircumgyrateEffect final : public CCtlEffect {
public:
    struct Params {
        Vec2 centre{0, 0};
        Vec3 axis{0, 0, 1};
        float startAngle = 0.0f;  ///< Degrees.
        float endAngle = 360.0f;
        EffectTiming timing = {};
    };

    CCircumgyrateEffect(CSprite2D& target, const Params& params);

    const char* GetTypeName() const override { return "Circumgyrate"; }
    void Update() override;
    void SetPeriod(uint32_t stepPeriod) override;
    /// Turns the target to the start angle and tells the start listeners at once.
    void Start() override;
    void Reset() override;

    /// Turns to `endDegrees` within 20 ms, from `startRadians` or else from the current angle. It may be called every
    /// frame.
    void RotateTo(float endDegrees, std::optional<float> startRadians = {}, int32_t repeatTimes = 1);
    /// Takes on `speed` now and returns to the base speed over that many steps.
    void SetStep(int steps, float speed);
    /// Keeps its speed until slowing down over about that many steps would end at the target, then does so.
    void SpinDownTo(int steps, float targetRadians);

    float GetAngle() const { return m_fAngle; }
    float GetSpeed() const { return m_fSpeed; }

private:
    struct SpinDown {
        float steps;
        float target;
    };

    void PlanSpinDown();
    void Accelerate(uint32_t steps);
    void Step();
    void ApplyAngle();

    Vec2 m_centre;
    Vec3 m_axis;
    float m_fStartAngle;
    float m_fEndAngle;
    float m_fAngle = 0.0f;
    float m_fSpeed = 0.0f;
    float m_fBaseSpeed = 0.0f;
    float m_fAcceleration = 0.0f;
    std::optional<SpinDown> m_spinDown;
    bool m_bForward = true;
    bool m_bCounted = false;
};

}  // namespace Ctl2D

#pragma once

#include "2DControl/effects/CtlEffect.h"

namespace Ctl2D {

/// Steps a pair of values from a start to an end, and back again if asked. Without backward play a pass takes half
/// the duration; with it, each leg takes the whole.
class CTweenEffect : public CCtlEffect {
public:
    void Update() final;
    void SetPeriod(uint32_t stepPeriod) override;
    void Start() override;
    void Reset() override;
    /// Puts the target at the end value and stops, without telling the listeners.
    void SnapToEnd();

protected:
    CTweenEffect(CSprite2D& target, const EffectTiming& timing, Vec2 start, Vec2 end);

    virtual Vec2 GetValue() const = 0;
    virtual void SetValue(Vec2 value) = 0;
    /// The first update of a run.
    virtual void Begin() { SetValue(m_start); }
    void ComputeStep(float stepsPerDuration);

    Vec2 m_start;
    Vec2 m_end;

private:
    void Step();

    Vec2 m_step{0, 0};
    bool m_bForward = true;
};

class CAlphaBlendEffect final : public CTweenEffect {
public:
    struct Params {
        float startAlpha = 0.0f;
        float endAlpha = 1.0f;
        EffectTiming timing = {};
    };

    CAlphaBlendEffect(CSprite2D& target, const Params& params);
    const char* GetTypeName() const override { return "AlphaBlend"; }

private:
    Vec2 GetValue() const override;
    void SetValue(Vec2 value) override;
};

class CScaleEffect final : public CTweenEffect {
public:
    struct Params {
        Vec2 centre{0, 0};  ///< In the target's own pixels.
        Vec2 startScale{1, 1};
        Vec2 endScale{1, 1};
        EffectTiming timing = {};
    };

    CScaleEffect(CSprite2D& target, const Params& params);
    const char* GetTypeName() const override { return "Scale"; }

private:
    Vec2 GetValue() const override;
    void SetValue(Vec2 value) override;

    Vec2 m_centre;
};

/// Moves its target. Start goes from wherever the target then stands; Restart from where the last run began.
class CTransformEffect final : public CTweenEffect {
public:
    struct Params {
        Vec2 start{0, 0};
        Vec2 target{0, 0};
        EffectTiming timing = {};
    };

    CTransformEffect(CSprite2D& target, const Params& params);
    const char* GetTypeName() const override { return "Transform"; }
    /// Changes how often it steps but not how far, and so its speed.
    void SetPeriod(uint32_t stepPeriod) override { CCtlEffect::SetPeriod(stepPeriod); }

private:
    Vec2 GetValue() const override;
    void SetValue(Vec2 value) override;
    void Begin() override;

    float m_fStepsPerDuration;
};

}  // namespace Ctl2D

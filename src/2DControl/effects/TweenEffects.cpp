/*
 * Steps alpha, scale or position from a start to an end. The first update of a run past the delay
 * calls Begin, and later ones call Step for the periods that have passed. Progress is read back
 * through GetValue rather than kept here, so whatever else changes the target's value also shifts
 * the tween.
 */
#include "2DControl/effects/TweenEffects.h"

namespace Ctl2D {
namespace {

bool HasReached(float value, float from, float to) {
    // An axis that does not move counts as arrived, so alpha's unused second value never holds up
    // a pass.
    return from == to || (from < to ? value >= to : value <= to);
}

bool HasReached(Vec2 value, Vec2 from, Vec2 to) {
    return HasReached(value.x, from.x, to.x) && HasReached(value.y, from.y, to.y);
}

}  // namespace

CTweenEffect::CTweenEffect(CSprite2D& target, const EffectTiming& timing, Vec2 start, Vec2 end)
    : CCtlEffect(target, timing), m_start(start), m_end(end) {
    ComputeStep(StepsPerDuration());
}

void CTweenEffect::ComputeStep(float stepsPerDuration) {
    // From 0 to 1 with duration 1000 and period 50, a step is 0.05 with backward play and 0.1
    // without.
    m_step = (m_end - m_start) * ((m_timing.backward ? 1.0f : 2.0f) / stepsPerDuration);
}

void CTweenEffect::SetPeriod(uint32_t stepPeriod) {
    CCtlEffect::SetPeriod(stepPeriod);
    ComputeStep(StepsPerDuration());
}

void CTweenEffect::Start() {
    CCtlEffect::Start();
    m_bForward = true;
}

void CTweenEffect::Reset() {
    CCtlEffect::Reset();
    m_bForward = true;
    SetValue(m_start);
}

void CTweenEffect::SnapToEnd() {
    // The base Reset is named so that this class's own does not put the start value back.
    CCtlEffect::Reset();
    SetValue(m_end);
}

void CTweenEffect::Update() {
    if (!m_bRunning || FinishIfDone() || IsDelayed()) return;
    if (!m_stamp) {
        Begin();
        m_stamp = TargetClock();
        return OnStart.Invoke(this);
    }
    // A listener may stop or restart the effect between two steps.
    for (uint32_t steps = StepsUntil(TargetClock()); steps > 0 && m_bRunning && m_stamp; --steps) {
        if (FinishIfDone()) return;
        // Stamped before Step, since a cycle listener that calls Start clears the stamp, and that
        // must end the loop.
        m_stamp = TargetClock();
        Step();
    }
}

void CTweenEffect::Step() {
    const Vec2 value = GetValue();
    // A one-way pass that repeats spends one step on the jump back to the start.
    if (!m_timing.backward && value == m_end && m_start != m_end) return SetValue(m_start);

    const Vec2 from = m_bForward ? m_start : m_end;
    const Vec2 to = m_bForward ? m_end : m_start;
    const Vec2 next = m_bForward ? value + m_step : value - m_step;
    if (!HasReached(next, from, to)) return SetValue(next);

    SetValue(to);
    if (m_timing.backward) m_bForward = !m_bForward;
    // With backward play only the return leg turns forward again, so both legs make one
    // repetition.
    if (m_bForward) CompleteRepetition();
}

CAlphaBlendEffect::CAlphaBlendEffect(CSprite2D& target, const Params& params)
    : CTweenEffect(target, params.timing, {params.startAlpha, 0}, {params.endAlpha, 0}) {}

Vec2 CAlphaBlendEffect::GetValue() const {
    return {m_target.GetAlpha(), 0};
}

void CAlphaBlendEffect::SetValue(Vec2 value) {
    m_target.SetAlpha(value.x);
}

CScaleEffect::CScaleEffect(CSprite2D& target, const Params& params)
    : CTweenEffect(target, params.timing, params.startScale, params.endScale), m_centre(params.centre) {}

Vec2 CScaleEffect::GetValue() const {
    return m_target.GetScale();
}

void CScaleEffect::SetValue(Vec2 value) {
    m_target.SetScalePivot(m_centre);
    m_target.SetScale(value);
}

CTransformEffect::CTransformEffect(CSprite2D& target, const Params& params)
    : CTweenEffect(target, params.timing, params.start, params.target), m_fStepsPerDuration(StepsPerDuration()) {}

Vec2 CTransformEffect::GetValue() const {
    return m_target.GetPosition();
}

void CTransformEffect::SetValue(Vec2 value) {
    m_target.SetPosition(value);
}

void CTransformEffect::Begin() {
    m_start = GetValue();
    // The step count dates from construction, so a later SetPeriod leaves the step length alone.
    ComputeStep(m_fStepsPerDuration);
}

}  // namespace Ctl2D

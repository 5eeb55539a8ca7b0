#include "2DControl/effects/CircumgyrateEffect.h"

#include "system/InstanceMgr.h"

#include <algorithm>
#include <cmath>

namespace Ctl2D {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr uint32_t kRotateToMs = 20;
/// How near to the target a spin-down has to come to rest.
constexpr float kSpinDownTolerance = 0.1f;
/// Without it, rounding would decide whether a turn ends on its end angle or a whole step beyond.
constexpr float kArrivalTolerance = 1e-4f;

}  // namespace

CCircumgyrateEffect::CCircumgyrateEffect(CSprite2D& target, const Params& params)
    : CCtlEffect(target, params.timing),
      m_centre(params.centre),
      m_axis(params.axis),
      m_fStartAngle(ToRadians(params.startAngle)),
      m_fEndAngle(ToRadians(params.endAngle)) {
    SetPeriod(params.timing.stepPeriod);
    m_fBaseSpeed = m_fSpeed;
}

void CCircumgyrateEffect::SetPeriod(uint32_t stepPeriod) {
    CCtlEffect::SetPeriod(stepPeriod);
    m_fSpeed = (m_fEndAngle - m_fStartAngle) * (m_timing.backward ? 2.0f : 1.0f) / StepsPerDuration();
}

void CCircumgyrateEffect::Start() {
    CCtlEffect::Start();
    m_stamp = LocalTime().Now();
    m_bForward = true;
    m_fAngle = m_fStartAngle;
    ApplyAngle();
    OnStart.Invoke(this);
}

void CCircumgyrateEffect::Reset() {
    CCtlEffect::Reset();
    m_fAngle = m_fStartAngle;
    ApplyAngle();
}

void CCircumgyrateEffect::RotateTo(float endDegrees, std::optional<float> startRadians, int32_t repeatTimes) {
    // A needle that is aimed anew every frame would never see a whole step period pass.
    const bool underWay = m_bCounted && m_bRunning && !m_bPaused && !IsOutOfRepetitions();
    const std::optional<uint32_t> lastStep = m_stamp;
    m_bCounted = true;
    m_fStartAngle = startRadians.value_or(m_fAngle);
    m_fEndAngle = ToRadians(endDegrees);
    m_timing.duration = kRotateToMs;
    m_timing.backward = false;
    m_timing.repeatTimes = repeatTimes;
    SetPeriod(m_timing.stepPeriod);
    m_fBaseSpeed = m_fSpeed;
    m_fAcceleration = 0;
    Start();
    if (underWay) m_stamp = lastStep;
}

void CCircumgyrateEffect::SetStep(int steps, float speed) {
    m_fSpeed = speed;
    m_fAcceleration = (m_fBaseSpeed - speed) / static_cast<float>(std::max(steps, 1));
}

void CCircumgyrateEffect::SpinDownTo(int steps, float targetRadians) {
    m_spinDown = SpinDown{static_cast<float>(std::max(steps, 1)), targetRadians};
}

void CCircumgyrateEffect::Update() {
    if (!m_bRunning) return;
    if (m_spinDown) PlanSpinDown();
    if (m_bCounted && IsOutOfRepetitions()) return;

    const uint32_t now = LocalTime().Now();
    const uint32_t steps = StepsUntil(now);
    Accelerate(steps);
    if (FinishIfDone()) return;
    if (steps > 0 || IsDelayed()) m_stamp = now;
    if (IsDelayed()) return;
    for (uint32_t i = 0; i < steps && !FinishIfDone(); ++i) Step();
}

void CCircumgyrateEffect::PlanSpinDown() {
    float miss = m_fAngle + m_fSpeed * m_fSpeed / m_spinDown->steps - m_spinDown->target;
    miss = std::fmod(miss < 0 ? miss + kFullTurn : miss, kFullTurn);
    if (miss > kSpinDownTolerance && miss < kFullTurn - kSpinDownTolerance) return;
    m_fAcceleration = -m_fSpeed / m_spinDown->steps;
    m_spinDown.reset();
}

void CCircumgyrateEffect::Accelerate(uint32_t steps) {
    if (m_fAcceleration == 0) return;
    const bool rising = m_fAcceleration > 0;
    const float limit = rising ? m_fBaseSpeed : 0.0f;
    m_fSpeed += static_cast<float>(steps) * m_fAcceleration;
    if (rising ? m_fSpeed < limit : m_fSpeed > limit) return;
    m_fSpeed = limit;
    m_fAcceleration = 0;
}

void CCircumgyrateEffect::Step() {
    m_fAngle += m_bForward ? m_fSpeed : -m_fSpeed;
    const bool arrived = m_fAngle < std::min(m_fStartAngle, m_fEndAngle) ||
                         m_fAngle > std::max(m_fStartAngle, m_fEndAngle) ||
                         std::abs(m_fAngle - (m_bForward ? m_fEndAngle : m_fStartAngle)) < kArrivalTolerance;
    // A step can be longer than the whole way, and aiming again from beyond the end would swing ever wider.
    if (arrived && m_bCounted && m_timing.repeatTimes == 1) m_fAngle = m_fEndAngle;
    if (arrived && m_timing.backward) m_bForward = !m_bForward;
    // A turn that is to play back keeps its angle, or it would be outside its range at once.
    if (!m_timing.backward && m_fAngle >= kFullTurn - kArrivalTolerance) {
        m_fAngle = std::fmod(std::max(m_fAngle, kFullTurn), kFullTurn);
    }
    ApplyAngle();
    if (arrived && m_bForward) CompleteRepetition();
}

void CCircumgyrateEffect::ApplyAngle() {
    m_target.SetRotationCenter(m_centre);
    m_target.SetRotation(Quat::RotationAxis(m_axis, m_fAngle));
}

}  // namespace Ctl2D

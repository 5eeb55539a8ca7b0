/*
 * Keeps the run state that effects share: running, paused, repetitions done and the stamp of the
 * last step. A derived effect asks StepsUntil how many steps are due, reports a full pass to
 * CompleteRepetition, and lets FinishIfDone end the run.
 */
#include "2DControl/effects/CtlEffect.h"

#include <algorithm>

#include "system/render/SpriteWindow.h"

namespace Ctl2D {

CCtlEffect::CCtlEffect(CSprite2D& target, const EffectTiming& timing) : m_target(target), m_timing(timing) {
    CCtlEffect::SetPeriod(timing.stepPeriod);
}

void CCtlEffect::SetPeriod(uint32_t stepPeriod) {
    // StepsUntil and StepsPerDuration divide by the period.
    m_timing.stepPeriod = std::max(stepPeriod, 1u);
}

void CCtlEffect::Start() {
    m_bRunning = true;
    m_bPaused = false;
    m_nRepetitions = 0;
    m_stamp.reset();
}

void CCtlEffect::Reset() {
    m_bRunning = false;
    m_nRepetitions = 0;
}

void CCtlEffect::Restart() {
    Reset();
    Start();
}

bool CCtlEffect::CanRun() const {
    // A target that is not a window skips the loop and can run.
    const auto* window = dynamic_cast<const CSpriteWindow*>(&m_target);
    for (; window; window = window->GetParent()) {
        if (!window->IsVisible()) return false;
    }
    return true;
}

uint32_t CCtlEffect::TargetClock() const {
    return m_target.GetClock();
}

uint32_t CCtlEffect::StepsUntil(uint32_t now) const {
    // With 120 ms gone and a period of 50, 2 steps are due.
    return m_stamp ? (now - *m_stamp) / m_timing.stepPeriod : 0;
}

float CCtlEffect::StepsPerDuration() const {
    return static_cast<float>(std::max(m_timing.duration, 1u)) / static_cast<float>(m_timing.stepPeriod);
}

bool CCtlEffect::IsOutOfRepetitions() const {
    return m_timing.repeatTimes >= 0 && m_nRepetitions >= static_cast<uint32_t>(m_timing.repeatTimes);
}

void CCtlEffect::CompleteRepetition() {
    ++m_nRepetitions;
    OnCycle.Invoke(this);
}

bool CCtlEffect::FinishIfDone() {
    if (!IsOutOfRepetitions()) return false;
    // Pausing comes first, so that a finish listener can call Start, which clears the pause.
    m_bPaused = true;
    OnFinish.Invoke(this);
    return true;
}

}  // namespace Ctl2D

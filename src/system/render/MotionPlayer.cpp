/*
 * Keeps the time, range and fade of one motion and applies it to the skeleton at each Advance,
 * even when stopped.
 */
#include "system/render/MotionPlayer.h"

#include <algorithm>

#include "system/render/HierarchyRes.h"
#include "system/render/MotionRes.h"

void CMotionPlayer::Play(std::shared_ptr<const CMotionRes> motion, bool blend, float start, float end,
                         std::span<const Matrix> base) {
    if (!motion) return;
    m_pMotion = std::move(motion);
    m_bPlaying = m_bFirstAdvance = true;
    m_bWrapped = false;
    m_fTime = m_fStart = start;
    m_fEnd = start == 0 && end == 0 ? m_pMotion->GetLength() : end;
    if (blend && m_skeleton.IsPosed()) {
        // The old pose must be saved before ResetPose below. Its weight falls from 1 to 0 in 500
        // milliseconds.
        m_skeleton.SavePose();
        m_fWeight = 1;
    }
    m_skeleton.ResetPose(base);
}

void CMotionPlayer::Advance(uint32_t milliseconds) {
    if (!m_pMotion) return;
    if (m_bPlaying) Step(std::exchange(m_bFirstAdvance, false) ? 0 : static_cast<float>(milliseconds));
    m_pMotion->Apply(Wrap(m_fTime), m_fWeight, m_skeleton, m_bMirror);
}

void CMotionPlayer::Step(float milliseconds) {
    const bool backwards = m_fStart > m_fEnd;
    m_fTime += (backwards ? -milliseconds : milliseconds) * m_fSpeed;
    m_bWrapped = false;
    if (backwards ? m_fTime < m_fEnd : m_fTime > m_fEnd) {
        // A loop restarts exactly at its start and drops the overshoot: in a range of 0 to 30,
        // 30.4 becomes 0.
        m_fTime = m_bLoop ? m_fStart : m_fEnd;
        m_bPlaying = m_bWrapped = m_bLoop;
    }
    m_fWeight = std::max(m_fWeight - milliseconds * CMotionRes::kFadeRate, 0.0f);
}

// A whole number of lengths is the last frame, not the first.
float CMotionPlayer::Wrap(float time) const {
    const float length = m_pMotion->GetLength();
    if (length == 0) return 0;
    if (time <= length) return time;
    // With a length of 30, 75 gives 15 and 60 gives 30.
    const float rest = std::fmod(time, length);
    return rest > 0 ? rest : length;
}

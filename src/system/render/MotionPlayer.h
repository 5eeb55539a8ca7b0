#pragma once

#include "base/Math.h"

#include <cstdint>
#include <memory>
#include <span>

class CHierarchyRes;
class CMotionRes;

/// Plays one motion at a time on a skeleton, fading out the pose before it when asked.
class CMotionPlayer {
public:
    static constexpr float kDefaultSpeed = 0.03f;

    explicit CMotionPlayer(CHierarchyRes& skeleton) : m_skeleton(skeleton) {}

    /// Plays from `start` towards `end`, backwards if need be; 0 and 0 mean the whole motion. `base` comes from
    /// CResourceMgr::GetRetargetMatrices. A null motion changes nothing.
    void Play(std::shared_ptr<const CMotionRes> motion, bool blend = false, float start = 0, float end = 0,
              std::span<const Matrix> base = {});
    /// Moves on and poses the skeleton. The first call after Play counts no time.
    void Advance(uint32_t milliseconds);
    /// Holds the present pose, as if the motion had ended.
    void Stop() { m_bPlaying = false; }
    /// False once a motion that does not loop has reached its end.
    bool IsPlaying() const { return m_bPlaying; }
    /// A looping motion has just gone back to its start.
    bool AtCycleEnd() const { return m_bWrapped; }

    void SetLoop(bool loop) { m_bLoop = loop; }
    bool IsLooping() const { return m_bLoop; }
    void SetMirror(bool mirror) { m_bMirror = mirror; }
    /// Motion time units per millisecond.
    void SetSpeed(float speed) { m_fSpeed = speed; }
    float GetSpeed() const { return m_fSpeed; }
    void SetTime(float time) { m_fTime = time; }
    float GetTime() const { return m_fTime; }
    const std::shared_ptr<const CMotionRes>& GetMotion() const { return m_pMotion; }

private:
    void Step(float milliseconds);
    float Wrap(float time) const;

    CHierarchyRes& m_skeleton;
    std::shared_ptr<const CMotionRes> m_pMotion;
    float m_fTime = 0;
    float m_fStart = 0;
    float m_fEnd = 0;
    float m_fWeight = 0;  ///< Of the pose that is fading out.
    float m_fSpeed = kDefaultSpeed;
    bool m_bLoop = true;
    bool m_bPlaying = false;
    bool m_bFirstAdvance = false;
    bool m_bWrapped = false;
    bool m_bMirror = false;
};

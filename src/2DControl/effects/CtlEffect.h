#pragma once

#include "2DControl/Watched.h"
#include "base/Delegate.h"
#include "system/render/Sprite2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ctl2D {

/// The timing that all effects share, with the defaults of a layout. Times are milliseconds.
struct EffectTiming {
    uint32_t stepPeriod = 50;
    uint32_t startDelay = 0;  ///< On the target's clock, which runs while the target is visible.
    uint32_t duration = 1000;
    bool backward = false;    ///< Plays back to the start value after reaching the end.
    int32_t repeatTimes = 1;  ///< -1 never ends.
};

/// Animates one property of a 2D element, which owns the effect and updates it while visible. An effect that has run
/// its repetitions pauses itself and stays, ready to be started again. Main thread, or a screen's loader.
class CCtlEffect : public ISpriteEffect, public CWatched {
public:
    /// Whether the element should delete the effect, which none asks for.
    bool IsFinished() const final { return false; }
    bool IsPaused() const final { return m_bPaused; }
    void SetPaused(bool paused) { m_bPaused = paused; }
    bool IsRunning() const { return m_bRunning; }
    /// Has run its repetitions, or was paused.
    bool HasEnded() const { return m_bPaused; }
    /// Whether its target is updated: an effect on a window that is hidden, or lies under a hidden one, stands still.
    bool CanRun() const;

    virtual const char* GetTypeName() const = 0;
    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view name) { m_strName = name; }

    void SetRepeatTimes(int32_t repeatTimes) { m_timing.repeatTimes = repeatTimes; }
    /// The length of one step; 0 counts as 1.
    virtual void SetPeriod(uint32_t stepPeriod);

    /// Runs the effect from its beginning, starting at the next update.
    virtual void Start();
    /// Stops the effect and puts the target back to the start value.
    virtual void Reset();
    /// Reset, then Start.
    void Restart();

    CDelegateList<CCtlEffect*> OnStart;
    CDelegateList<CCtlEffect*> OnFinish;  ///< Once for each run, with the effect already paused.
    CDelegateList<CCtlEffect*> OnCycle;   ///< After each repetition.

protected:
    CCtlEffect(CSprite2D& target, const EffectTiming& timing);

    uint32_t TargetClock() const;
    bool IsDelayed() const { return m_timing.startDelay > TargetClock(); }
    /// Whole step periods from the stamp to `now`.
    uint32_t StepsUntil(uint32_t now) const;
    /// The steps in one duration, at least a little above zero.
    float StepsPerDuration() const;
    bool IsOutOfRepetitions() const;
    void CompleteRepetition();
    /// Pauses the effect and tells the listeners if the repetitions have run out.
    bool FinishIfDone();

    CSprite2D& m_target;
    EffectTiming m_timing;
    std::optional<uint32_t> m_stamp;  ///< The time of the last step; none before the first update.
    uint32_t m_nRepetitions = 0;
    bool m_bRunning = false;
    bool m_bPaused = false;

private:
    std::string m_strName;
};

/// Makes an effect and hands it to its target: `AddEffect<CAlphaBlendEffect>(window, {...}).Start()`.
template <class Effect>
Effect& AddEffect(CSprite2D& target, const typename Effect::Params& params) {
    auto effect = std::make_unique<Effect>(target, params);
    Effect& added = *effect;
    target.AddEffect(std::move(effect));
    return added;
}

}  // namespace Ctl2D

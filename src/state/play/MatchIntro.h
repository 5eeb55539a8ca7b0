#pragma once

#include <cstdint>

#include "2DControl/CtlHandle.h"
#include "2DControl/dialog/UiScope.h"

class CPlayScreen;
class CMatchShowTime;

/// The intro of each round of an item battle or a ShowTime match: its pictures come in after the start time, and the
/// round's chart waits for them.
class CMatchIntro final : public CUiComponent {
public:
    static constexpr uint32_t kItemBattleMs = 5000;
    static constexpr uint32_t kShowTimeMs = 6200;
    /// A spectator of a ShowTime match waits only this long.
    static constexpr uint32_t kShowTimeSpectatorMs = 800;

    /// `showTime` is null in an item battle.
    CMatchIntro(CPlayScreen& screen, CMatchShowTime* showTime);

    /// One frame of the intro, `elapsedMs` after the round's start time; true while the chart is held back.
    bool Step(uint32_t elapsedMs);
    /// Whether the song's banner still waits for the intro.
    bool HoldsBanner() const;
    /// The intro plays again for the next round.
    void OnRoundChange();

private:
    bool StepItemBattle(uint32_t elapsedMs);
    bool StepShowTime(uint32_t elapsedMs);
    /// The intro is over: the pictures that lead into the round.
    void End();
    /// Starts effect `name` when it is there.
    void StartEffect(const char* name) const;
    /// Shows window `name` when it is there and hidden; false when there is nothing to show.
    bool ShowOnce(const char* name) const;

    CPlayScreen& m_screen;
    CMatchShowTime* m_pShowTime;
    bool m_bShowTimeShown = false;  ///< The ShowTime gauge has come in for this round.
    bool m_bOver = false;           ///< This round's intro has ended.
    EffectRef<> m_itemOut, m_showTimeOut, m_circleLeft, m_circleRight;
};

/*
 * Plays the opening pictures of a round and tells the caller, through Step, how long to hold the
 * chart. The constructor fixes one of two modes by whether a CMatchShowTime was given, and the
 * later methods branch on that same pointer. Step is fed the elapsed time each frame; the first
 * false answer runs End, which starts the closing effects and latches m_bOver. HoldsBanner then
 * waits for those effects, and OnRoundChange releases the latch.
 */
#include "state/play/MatchIntro.h"

#include <array>

#include "net/msg/Play.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/MatchShowTime.h"
#include "state/play/PlayScreen.h"
#include "system/config/ClientConfig.h"

namespace {

constexpr int kSeItemIntro = 95, kSeItemTitle = 96, kSeShowTimeGo = 78;
constexpr uint32_t kTitleMs = 1100, kSubtitleMs = 1400;

/// The stars of the item battle's intro come in one by one.
struct Star {
    const char* window;
    const char* effect;
    uint32_t atMs;
};
// The rows are in order of time because StepItemBattle takes the first star that is due and still
// hidden; a row out of order would let a later star in ahead of an earlier one.
constexpr std::array<Star, 6> kStars{{
    {"ItemStar5", "ScaleItemStar5", 1800},
    {"ItemStar4", "ScaleItemStar4", 2000},
    {"ItemStar6", "ScaleItemStar6", 2150},
    {"ItemStar2", "ScaleItemStar2", 2200},
    {"ItemStar1", "ScaleItemStar1", 2350},
    {"ItemStar3", "ScaleItemStar3", 2600},
}};

}  // namespace

CMatchIntro::CMatchIntro(CPlayScreen& screen, CMatchShowTime* showTime)
    : CUiComponent(screen), m_screen(screen), m_pShowTime(showTime) {
    // This branch returns early, so m_itemOut is looked up only in an item battle and the other
    // three effects only in ShowTime. Code that uses them has to test m_pShowTime first.
    if (m_pShowTime) {
        m_showTimeOut = FindEffect("TransShowTime2");
        m_circleLeft = FindEffect("Cirwin1");
        m_circleRight = FindEffect("Cirwin2");
        // The title comes in with the go.
        OnMessage<GameStartNotice>([this] {
            FindEffect("TransShowTime1").Start();
            m_circleLeft.Start();
            m_circleRight.Start();
            CSoundEffectMgr::Get().PlaySE(kSeShowTimeGo);
        });
        return;
    }
    HideCtrl("ItemBattle");
    // These windows must start hidden, since ShowOnce takes a visible window as one that has
    // already had its turn.
    HideCtrlRange("ItemBattle", 1, 3);
    HideCtrlRange("ItemStar", 1, static_cast<int>(kStars.size()));
    HideCtrl("winitem");
    m_itemOut = FindEffect("TransItemBattle2");
    // The intro's window goes once it has led into the round.
    Listen(m_itemOut, &Ctl2D::CCtlEffect::OnFinish, [this] { HideCtrl("ItemBattle"); });
    // The circles go round one after another.
    const std::array<EffectRef<>, 3> circles{FindEffect("CirItem1"), FindEffect("CirItem2"), FindEffect("CirItem3")};
    // The modulo closes the ring: when index 2 finishes, (2 + 1) % 3 gives 0 and CirItem1 runs
    // again. Nothing moves until StepItemBattle starts the circles.
    for (size_t i = 0; i < circles.size(); ++i) {
        Listen(circles[i], &Ctl2D::CCtlEffect::OnFinish,
               [next = circles[(i + 1) % circles.size()]] { next.Restart(); });
    }
    Listen(FindEffect("ScaleItem2"), &Ctl2D::CCtlEffect::OnFinish, [this] { StartEffect("ScaleItem3"); });
    Listen(FindEffect("ScaleItem3"), &Ctl2D::CCtlEffect::OnFinish, [this] { StartEffect("ScaleItem4"); });
}

bool CMatchIntro::Step(uint32_t elapsedMs) {
    // Without this latch End would run again on each later frame and keep starting the closing
    // effects.
    if (m_bOver) return false;
    const bool holds = m_pShowTime ? StepShowTime(elapsedMs) : StepItemBattle(elapsedMs);
    if (!holds) End();
    return holds;
}

bool CMatchIntro::StepItemBattle(uint32_t elapsedMs) {
    // Tested before any picture, so a first frame that comes at 5000 ms or later goes straight to
    // End.
    if (elapsedMs >= kItemBattleMs) return false;
    // One picture a frame, the first that is due.
    if (ShowOnce("ItemBattle1")) {
        ShowCtrl("ItemBattle");
        StartEffect("TransItemBattle1");
        StartEffect("CirItem2");
        StartEffect("CirItem3");
        CSoundEffectMgr::Get().PlaySE(kSeItemIntro);
        return true;
    }
    // Each picture returns at once, so a late start catches up over several frames: if the first
    // frame comes at 2000 ms it shows ItemBattle1, and the next four bring the title, the
    // subtitle, ItemStar5 and ItemStar4.
    if (elapsedMs >= kTitleMs && ShowOnce("ItemBattle2")) {
        StartEffect("ScaleItem1");
        CSoundEffectMgr::Get().PlaySE(kSeItemTitle);
        return true;
    }
    if (elapsedMs >= kSubtitleMs && ShowOnce("ItemBattle3")) {
        StartEffect("ScaleItem2");
        StartEffect("CirItem1");
        return true;
    }
    for (const Star& star : kStars) {
        // The time is tested first because ShowOnce makes the window visible as a side effect.
        if (elapsedMs >= star.atMs && ShowOnce(star.window)) {
            StartEffect(star.effect);
            return true;
        }
    }
    return true;
}

bool CMatchIntro::StepShowTime(uint32_t elapsedMs) {
    if (elapsedMs < kShowTimeSpectatorMs) return true;
    // A spectator has no gauge to wait for.
    if (m_screen.IsSpectating()) return false;
    // The exchange lets ShowGauge run once a round. It stands before the end test so that a player
    // whose first frame comes after 6200 ms still gets the gauge.
    if (!std::exchange(m_bShowTimeShown, true)) m_pShowTime->ShowGauge();
    if (elapsedMs >= kShowTimeMs) return false;
    m_pShowTime->UpdateMarker();
    return true;
}

void CMatchIntro::End() {
    m_bOver = true;
    if (m_pShowTime) {
        m_showTimeOut.Start();
        m_circleLeft.Start();
        m_circleRight.Start();
        return;
    }
    // Hidden by the constructor until now; a spectator has no items to use, so it stays hidden for
    // one.
    if (!m_screen.IsSpectating()) ShowCtrl("winitem");
    m_itemOut.Start();
    if (CClientConfig::Get().GetNoteDirection() == NoteDirection::Tilted) ShowCtrl("TimeBack1");
}

// The latch is tested first because the closing effects are started by End and can't tell anything
// about the end of the intro before it.
bool CMatchIntro::HoldsBanner() const {
    if (!m_bOver) return true;
    if (m_pShowTime) return !m_showTimeOut.HasEnded() || !m_circleLeft.HasEnded() || !m_circleRight.HasEnded();
    return !m_itemOut.HasEnded();
}

void CMatchIntro::OnRoundChange() {
    m_bOver = m_bShowTimeShown = false;
}

void CMatchIntro::StartEffect(const char* name) const {
    FindEffect(name).Start();
}

// The window's own visibility is the memory of what has been shown. A missing window also gives
// false, so the caller skips its effect and sound and goes on to the next picture that is due.
bool CMatchIntro::ShowOnce(const char* name) const {
    const CtlHandle<> window = Find(name);
    if (!window || window.Get()->IsVisible()) return false;
    window.Get()->SetVisible(true);
    return true;
}

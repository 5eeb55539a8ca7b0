/*
 * Runs one call card through its phases on a timer. A call notice opens the card and starts the
 * slide; Update then moves it on to the hold, the fade and the close. Phase, steps left and time
 * stamp belong together and are set only through Begin.
 */
#include "dialog/chat/CallCardMgr.h"

#include "dialog/chat/SuperCallDlg.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/config/ClientConfig.h"

namespace {

constexpr uint32_t kStepMs = 5, kHoldMs = 15'000;
// With 5 ms a step, the slide takes about 140 ms and the fade about 1.3 seconds; slow frames
// lengthen both, since an update makes at most one step.
constexpr int kSlideSteps = 28, kFadeSteps = 255;

bool ShowsCards(StateId screen) {
    // During gameplay the player's setting decides; elsewhere the screens from Web to ReplayVQ
    // show no card.
    if (screen >= StateId::Gameplay && screen <= StateId::GameplayMatchStage)
        return CClientConfig::Get().GetCallClose();
    return screen < StateId::Web || screen > StateId::ReplayVQ;
}

}  // namespace

CCallCardMgr::CCallCardMgr() {
    m_messages.On<CallNotice>([this](const CallCard& call) { OnCall(call, false); });
    m_messages.On<SuperCallNotice>([this](const CallCard& call) { OnCall(call, true); });
}

void CCallCardMgr::OnCall(const CallCard& call, bool super) {
    if (call.result != 0 || call.picture > 2 || !ShowsCards(IScreens::Get().GetCurrentId())) return;
    m_card.Open<CSuperCallDlg>(call, super);
    Begin(Phase::SlideIn, kSlideSteps);
}

void CCallCardMgr::Begin(Phase phase, int steps) {
    m_phase = phase;
    m_nStepsLeft = steps;
    m_nStamp = LocalTime().Now();
}

void CCallCardMgr::Update() {
    if (IScreens::Get().IsLoading()) return;
    m_card.Tick();
    CSuperCallDlg* card = m_card.Find<CSuperCallDlg>();
    if (!card || !LocalTime().CheckElapsed(m_nStamp, m_phase == Phase::Hold ? kHoldMs : kStepMs, true)) return;

    switch (m_phase) {
    case Phase::SlideIn:
        card->SlideStep();
        // The hold gets 0 steps because time alone ends it.
        if (--m_nStepsLeft == 0) Begin(Phase::Hold, 0);
        break;
    case Phase::Hold:
        card->StartFadeOut();
        Begin(Phase::FadeOut, kFadeSteps);
        break;
    case Phase::FadeOut:
        if (--m_nStepsLeft == 0) card->SetClosed();
        break;
    }
}

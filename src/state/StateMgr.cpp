#include "state/StateMgr.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/QiutDlg.h"
#include "data/UIPreloader.h"
#include "data/security/SecurityPassword.h"
#include "dialog/activity/ActiveDegreeDlg.h"
#include "net/msg/Link.h"
#include "platform/Clock.h"
#include "platform/Memory.h"
#include "state/State.h"
#include "system/InstanceMgr.h"

CStateMgr::CStateMgr(StateFactories factories) : m_factories(std::move(factories)) {}

CStateMgr::~CStateMgr() {
    if (m_pCurrent) m_pCurrent->AbandonLoading();
    m_pCurrent.reset();
}

CStateMgr& CStateMgr::Get() {
    return dynamic_cast<CStateMgr&>(IScreens::Get());
}

void CStateMgr::Initialize(StateId first) {
    CUIPreloader::Get().SetCurrentState(first);
    RequestState(first);
}

void CStateMgr::Shutdown() {
    if (m_pCurrent) m_pCurrent->Finish();
    m_pCurrent.reset();
}

void CStateMgr::RequestState(StateId id) {
    // Every request stops the preloading and puts the tooltip away, the refused ones too.
    CUIPreloader::Get().OnStateRequested();
    CQelUIMgr::Get().HideTooltip();
    if (id == StateId::Web && m_currentId == StateId::Login) {
        m_requestedId = id;
    } else if (MayEnter(id)) {
        if (HandOver().hallRedirect) HandOver().redirectedTarget = id;
        m_requestedId = HandOver().hallRedirect ? StateId::CommunityHall : id;
    } else {
        // The screen goes on, and so do its dialog, its menu and its panels.
        return;
    }
    CQelUIMgr::Get().ResetForScreenChange();
}

bool CStateMgr::MayEnter(StateId id) const {
    return id == StateId::Login || IsDebugState(id) || CInstanceMgr::Get().GetNetHandler().IsConnected();
}

void CStateMgr::Update() {
    // Dialogs build and change layouts, which a screen's loader has to itself.
    if (!IsLoading()) {
        m_onlineNotice.Update(Clock::Now());
        for (CDlgHost* host : {&m_plainQuit, &m_activity, &m_modal}) host->Tick();
    }
    SendKeepAlive();

    const StateId requested = m_requestedId;
    if (requested != StateId::None && (requested != m_currentId || requested == StateId::SuperStar)) Switch();
    if (m_pCurrent) m_pCurrent->Update();
}

void CStateMgr::Switch() {
    if (m_pCurrent) m_pCurrent->AbandonLoading();
    m_previousId = m_currentId;
    m_currentId = m_requestedId.exchange(StateId::None);

    // Screens rely on this order: the new one is constructed while the old one still exists.
    std::unique_ptr<IState> leaving = std::exchange(m_pCurrent, m_factories.makeState(m_currentId));
    if (leaving) leaving->Finish();
    leaving.reset();
    ReturnFreedMemory();
    CUIPreloader::Get().SetCurrentState(m_currentId);
}

void CStateMgr::SendKeepAlive() {
    constexpr uint32_t kPeriodMs = 60'000;
    if (!IsOnlineState(m_currentId) || m_nKeepAliveStamp == 0) return;
    if (LocalTime().CheckElapsed(m_nKeepAliveStamp, kPeriodMs, true)) Send(KeepAlive{});
}

void CStateMgr::RenderScene() {
    if (m_pCurrent && !m_pCurrent->IsBusy()) m_pCurrent->RenderScene();
}

void CStateMgr::Render() {
    if (m_pCurrent) m_pCurrent->Render();
}

bool CStateMgr::IsLoading() const {
    return m_pCurrent && m_pCurrent->IsLoading();
}

bool CStateMgr::IsBusy() const {
    return m_pCurrent && m_pCurrent->IsBusy();
}

void CStateMgr::EnterStarAgency() {
    if (m_pCurrent) m_pCurrent->EnterStarAgency();
}

void CStateMgr::OnEscape() {
    if (m_pCurrent) m_pCurrent->OnEscape();
}

bool CStateMgr::TakesEscapeOver(const CDlgBase& dialog) const {
    return m_pCurrent && m_pCurrent->TakesEscapeOver(dialog);
}

void CStateMgr::OnLoggedIn() {
    m_nLoginTime = m_nKeepAliveStamp = LocalTime().Now();
    m_nLastNoticeQuarters = 0;
}

void CStateMgr::OnOnlineMinutes(int32_t minutes) {
    if (!HandOver().miniGame) m_onlineNotice.Offer(minutes, Clock::Now());
}

void CStateMgr::OnCloseRequest() {
    if (IsBusy()) return Quit();
    if (IsQuitDialogOpen() || !m_activity.IsEmpty()) return;
    // The password's layer would keep the question from being answered: what waits for the password is dropped, as
    // its cancel drops it.
    CSecurityPassword::Get().Cancel();

    // Before the player has done anything the plain question serves; everywhere else the summary of the day's
    // activities stands between the player and leaving.
    const StateId id = m_currentId;
    const bool beforeAnyActivity = id == StateId::Login || id == StateId::LobbySel || id == StateId::MatchLobby;
    if (beforeAnyActivity || GetHallArea() == 1 || GetHallArea() == 2) m_plainQuit.Open<CQiutDlg>();
    else OpenActivityDlg();
}

void CStateMgr::OpenActivityDlg() {
    m_activity.DismissAll();
    m_activity.Open<CActiveDegreeDlg>();
}

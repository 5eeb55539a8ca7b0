#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "2DControl/dialog/DlgHost.h"
#include "dialog/common/OnlineTimeNotice.h"
#include "system/Screens.h"

class CStageScene;
class IState;

/// What the state manager builds and app/ knows.
struct StateFactories {
    /// Null for an id that has no screen.
    std::function<std::unique_ptr<IState>(StateId)> makeState;
    /// Whether makeState gives a screen for the id; without it, every id has one.
    std::function<bool(StateId)> hasState;
};

/// Holds the current screen, switches to the next, and does what belongs to no screen: the quit dialogs, the
/// online-time notices and the keep-alive. Main thread.
class CStateMgr final : public IScreens {
public:
    explicit CStateMgr(StateFactories factories);
    ~CStateMgr() override;

    static CStateMgr& Get();

    void Initialize(StateId first = StateId::Login);
    /// The current screen leaves.
    void Shutdown();
    void Update();
    void RenderScene();
    void Render();

    StateId GetCurrentId() const override { return m_currentId; }
    StateId GetPreviousId() const override { return m_previousId; }
    StateId GetRequestedId() const { return m_requestedId; }
    /// Null before the first switch, and for an id that has no screen.
    IState* GetCurrentState() const { return m_pCurrent.get(); }
    void RequestState(StateId id) override;
    bool HasScreen(StateId id) const override { return !m_factories.hasState || m_factories.hasState(id); }
    bool IsLoading() const override;
    bool IsBusy() const override;
    void OnEscape() override;
    bool TakesEscapeOver(const CDlgBase& dialog) const override;
    void EnterStarAgency() override;

    /// The login screen reports both: the first starts the keep-alive and the online-time notices afresh.
    void OnLoggedIn();
    void OnLoggedOut() { m_nKeepAliveStamp = 0; }
    /// On the millisecond clock.
    uint32_t GetLoginTime() const { return m_nLoginTime; }
    void OnOnlineMinutes(int32_t minutes);

    /// The window's close button: opens the quit dialog that suits the screen or, while that is busy, quits afterwards.
    void OnCloseRequest();
    /// What a screen's own quit button opens.
    void OpenActivityDlg();
    bool IsQuitDialogOpen() const override { return !m_plainQuit.IsEmpty(); }
    void Quit() override { m_bCloseRequested = true; }
    bool ShouldQuit() const { return m_bCloseRequested && !IsBusy(); }

    /// Holds the activity dialog, which hears every message.
    CDlgHost& ActivityHost() { return m_activity; }
    /// For other windows that outlast a screen, such as a call card.
    CDlgHost& ModalHost() { return m_modal; }
    /// The community hall's stage, which several screens show. The first that needs it creates it.
    std::shared_ptr<CStageScene>& SharedStage() { return m_pSharedStage; }

private:
    bool MayEnter(StateId id) const;
    void SendKeepAlive();
    void Switch();

    StateFactories m_factories;
    std::atomic<StateId> m_currentId = StateId::None;
    StateId m_previousId = StateId::None;
    std::atomic<StateId> m_requestedId = StateId::None;
    uint32_t m_nLoginTime = 0;
    uint32_t m_nKeepAliveStamp = 0;  ///< 0 while nobody is logged in.
    bool m_bCloseRequested = false;
    int32_t m_nLastNoticeQuarters = 0;  ///< Starts afresh at each login.
    COnlineTimeNotice m_onlineNotice{m_nLastNoticeQuarters, FiveHourNotice::NewQuarter};
    std::shared_ptr<CStageScene> m_pSharedStage;
    CDlgHost m_plainQuit;
    CDlgHost m_activity;
    CDlgHost m_modal;
    std::unique_ptr<IState> m_pCurrent;
};

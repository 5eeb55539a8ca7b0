#include "state/house/StateMyHouse.h"

#include "dialog/refine/RefineDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ReplayReader.h"
#include "system/config/ClientConfig.h"

// The ways out of the house: through the hall to the places, to a game room, to the replay screens.

namespace {

/// The alchemy goes with the screen once the fade has ended.
void DismissRefine(CDlgHost& dialogs) {
    dialogs.Dismiss<CRefineDlg>();
}

}  // namespace

void CStateMyHouse::LeaveBy(HouseWay way) {
    if (IsLeaving()) return;
    m_toolbars.SlideOut();
    LeaveTo(PrepareHouseWay(way), {.fadeMs = kLeaveFadeMs, .lastStep = [this] { DismissRefine(Dialogs()); }});
}

void CStateMyHouse::OpenMenu(PlaceMenu menu) {
    m_menus.Open(menu, kHouseMenuDisabled, [this](PlaceEntry entry) { OnMenuEntry(entry); });
}

void CStateMyHouse::OnMenuEntry(PlaceEntry entry) {
    const HouseMenuChoice choice = HouseMenuChoiceOf(entry);
    if (choice.way) return LeaveBy(*choice.way);
    if (choice.exchangeAward) Open<CExchangeAwardDlg>();
    if (choice.carnival) OpenHouseCarnival(*this);
}

bool CStateMyHouse::TakesEscapeOver(const CDlgBase& dialog) const {
    return dynamic_cast<const CRefineDlg*>(&dialog) != nullptr;
}

void CStateMyHouse::OnEscape() {
    // The alchemy hears the key first; the house is left all the same.
    if (CRefineDlg* refine = Dialogs().Find<CRefineDlg>()) refine->OnEscape();
    LeaveBy(HouseWay::Hall);
}

void CStateMyHouse::StartReplay() {
    if (IsLeaving()) return;
    // An empty box without buttons holds the screen while it fades out.
    ShowMsgBox(MessageKind::Wait);
    CSoundEffectMgr::Get().StopBgm();
    const StateId next = ReplayScreenOf(CClientConfig::Get().Session().replayFile, kLastHouseReplayVersion);
    LeaveTo(next, {.fadeMs = kLeaveFadeMs});
}

void CStateMyHouse::OnRoomEntered() {
    EnterJoinedRoom({.fadeMs = kLeaveFadeMs});
}

void CStateMyHouse::EnterLoveHouse() {
    if (!IsLeaving()) m_toolbars.SlideOut();
    LeaveTo(StateId::CohabitHouse, {.fadeMs = kLeaveFadeMs});
}

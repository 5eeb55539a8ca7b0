#include "state/house/StateCohabitHouse.h"

#include "dialog/angel/CarnieDlg.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/rainbow/RainbowDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/rights/RightsGameDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "net/msg/LoveHouse.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ReplayReader.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

// The ways out of the love house: the server lets the player out first, and then the hall takes them to the place
// asked for. A room's invitation and the television's replays leave at once.

void CStateCohabitHouse::RequestLeave(HouseWay way) {
    if (IsLeaving() || m_pendingWay) return;
    m_pendingWay = way;
    Send(LoveHouseLeave{});
}

void CStateCohabitHouse::OnLeaveReply(const LoveHouseLeaveReply& reply) {
    const std::optional<HouseWay> way = std::exchange(m_pendingWay, std::nullopt);
    if (reply.result != 0 || !way || IsLeaving()) return;
    m_toolbars.SlideOut();
    LeaveTo(PrepareHouseWay(*way), {.fadeMs = kLeaveFadeMs});
}

void CStateCohabitHouse::OpenMenu(PlaceMenu menu) {
    m_menus.Open(menu, kHouseMenuDisabled, [this](PlaceEntry entry) { OnMenuEntry(entry); });
}

void CStateCohabitHouse::OnMenuEntry(PlaceEntry entry) {
    const HouseMenuChoice choice = HouseMenuChoiceOf(entry);
    if (choice.way) return RequestLeave(*choice.way);
    if (choice.exchangeAward) Open<CExchangeAwardDlg>();
    if (choice.carnival) OpenHouseCarnival(*this);
}

namespace {

/// The dialogs that hear the back key before the house is left, in the order that they are asked.
template <class... Dialog>
struct EscapeHearers {
    static bool Includes(const CDlgBase& dialog) { return (dynamic_cast<const Dialog*>(&dialog) || ...); }
    static CDlgBase* FirstOpen(CDlgHost& dialogs) {
        CDlgBase* first = nullptr;
        ((first = first ? first : dialogs.Find<Dialog>()), ...);
        return first;
    }
};
using LoveHouseEscapeHearers =
    EscapeHearers<CPlayerInformationDlg, CRefineDlg, CTreasureHouseDlg, CRightsGameDlg, CRainbowDlg>;

}  // namespace

bool CStateCohabitHouse::TakesEscapeOver(const CDlgBase& dialog) const {
    return LoveHouseEscapeHearers::Includes(dialog);
}

void CStateCohabitHouse::OnEscape() {
    // The card and the dialogs that it or the carnival opens hear the key first; the house is left all the same.
    if (CDlgBase* dialog = LoveHouseEscapeHearers::FirstOpen(Dialogs())) dialog->OnEscape();
    RequestLeave(HouseWay::Hall);
}

void CStateCohabitHouse::StartReplay() {
    if (IsLeaving()) return;
    // An empty box without buttons holds the screen while it fades out.
    ShowMsgBox(MessageKind::Wait);
    CSoundEffectMgr::Get().StopBgm();
    const StateId next = ReplayScreenOf(CClientConfig::Get().Session().replayFile, kLastHouseReplayVersion);
    LeaveTo(next, {.fadeMs = kLeaveFadeMs});
}

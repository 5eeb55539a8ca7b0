#include "state/house/StateCohabitHouse.h"

#include "2DControl/dialog/EscapeHearers.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/mail/MailDlg.h"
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

// Each request names the way out anew; the last one named is taken when the server lets the player go.
void CStateCohabitHouse::RequestLeave(HouseWay way) {
    if (IsLeaving()) return;
    m_pendingWay = way;
    Send(LoveHouseLeave{});
}

// A refusal keeps the way that was asked for, so that a later consent still leaves by it.
void CStateCohabitHouse::OnLeaveReply(const LoveHouseLeaveReply& reply) {
    if (reply.result != 0 || !m_pendingWay || IsLeaving()) return;
    const HouseWay way = *std::exchange(m_pendingWay, std::nullopt);
    m_toolbars.SlideOut();
    LeaveTo(PrepareHouseWay(way), {.fadeMs = kLeaveFadeMs});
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

// The dialogs that hear the back key before the house is left.
using CardEscapeHearer = EscapeHearers<CPlayerInformationDlg>;
using LoveHouseEscapeHearers = EscapeHearers<CRefineDlg, CTreasureHouseDlg, CRightsGameDlg, CRainbowDlg>;

/// The mail that a card asked for; the toolbar's mail is not the card's.
bool IsCardMail(const CDlgBase* dialog) {
    const auto* mail = dynamic_cast<const CMailDlg*>(dialog);
    return mail && mail->IsOpenedByCard();
}

}  // namespace

bool CStateCohabitHouse::TakesEscapeOver(const CDlgBase& dialog) const {
    return CardEscapeHearer::Includes(dialog) || LoveHouseEscapeHearers::Includes(dialog) || IsCardMail(&dialog);
}

void CStateCohabitHouse::OnEscape() {
    // The card, its mail and the dialogs that it or the carnival opens hear the key first, in that order; the house is
    // left all the same.
    CDlgBase* dialog = CardEscapeHearer::FirstOpen(Dialogs());
    if (CMailDlg* mail = Dialogs().Find<CMailDlg>(); !dialog && IsCardMail(mail)) dialog = mail;
    if (!dialog) dialog = LoveHouseEscapeHearers::FirstOpen(Dialogs());
    if (dialog) dialog->OnEscape();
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

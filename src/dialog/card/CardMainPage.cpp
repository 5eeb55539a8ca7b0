/*
 * Runs the card's main buttons: the actions on another player, the own player's privacy switches,
 * the love-house visit and the saving of the profile. Bind leaves most controls disabled, and
 * ShowShownPlayer enables those that fit once the player's information is there. Actions on a
 * player go to the card's current target, and the friend and blacklist marks in the records change
 * only when a successful reply comes back. The three privacy flags are kept here and sent together
 * with the card's profile texts on Confirm.
 */
#include "dialog/card/CardMainPage.h"

#include "2DControl/controls/CtlButton.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardRecord.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/item/RadarWindow.h"
#include "net/msg/Friend.h"
#include "net/msg/Item.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kOtherPlayerButtons[] = {"Dialog",   "AddFriend", "DelFriend", "AddEnemy",
                                               "DelEnemy", "Radar",     "SendMail"};
constexpr const char* kPrivacySwitches[] = {"OpenBill", "OpenInvite", "OpenInfo"};

/// The reply names no love house; the client knows only the own one, which the own player's partners share.
int32_t LoveHouseOf(const std::string& name) {
    const CPlayerInfo* own = OwnPlayer();
    // The empty name has to be refused first: an own player without a partner or lover may have an
    // empty name there, which would match it.
    if (!own || name.empty()) return 0;
    const bool shares = name == own->m_szName || name == own->m_szPartnerName || name == own->m_szLoverName;
    return shares ? CCohabitHouseData::Get().m_nHouseId : 0;
}

}  // namespace

CCardMainPage::CCardMainPage(CPlayerInformationDlg& card) : CUiComponent(card), m_card(card) {}

void CCardMainPage::Bind() {
    for (const char* button : kOtherPlayerButtons) Find(button).Hide().Disable();
    for (const char* button : kPrivacySwitches) Find(button).Disable();
    DisableCtrl("Confirm");
    DisableCtrl("CohabitInfo");
    Find("hechengshu").SetEnabled(m_card.IsOwnCard());
    BindActions();
    BindOwnCard();
    ListenForReplies();
}

void CCardMainPage::BindActions() {
    OnClick("AddFriend", [this] { SendForTarget<AddFriendReq>(); });
    OnClick("DelFriend", [this] { SendForTarget<RemoveFriendReq>(); });
    OnClick("Radar", [this] { SendForTarget<RadarReq>(); });
    OnClick("AddEnemy", [this] { AskBlacklist(); });
    OnClick("DelEnemy", [this] {
        Ask(MessageKind::OkCancel, "确定要将该玩家从黑名单中删除吗？",
            [this] { SendForTarget<RemoveFromBlacklistReq>(); });
    });
    OnClick("Dialog", [this] {
        // A check control: the click that unchecks it asks for nothing.
        const CCtlButton* button = Find<CCtlButton>("Dialog").Get();
        if (!button || !button->IsChecked()) return;
        const CPlayerInfo* target = m_card.GetTarget();
        // Without a target the listeners still get the call, with an empty name.
        m_card.OnWhisper.Invoke(target ? target->m_szName : std::string());
    });
    OnClick("SendMail", [this] { m_card.CloseFor(CardCloseRequest::Mail); });
    OnClick("CohabitInfo", [this] { OnCohabitInfo(); });
    OnClick("hechengshu", [this] { m_card.CloseFor(CardCloseRequest::Refine); });
}

void CCardMainPage::BindOwnCard() {
    const std::pair<const char*, bool*> switches[] = {
        {"OpenBill", &m_bBillsOpen}, {"OpenInvite", &m_bInvitesOpen}, {"OpenInfo", &m_bInfoOpen}};
    for (const auto& [control, flag] : switches) {
        // The lambda copies the pointer, which leads to a member of this page, so it stays valid
        // after the local array is gone.
        OnClick(control, [this, flag = flag] {
            // Changes the flag only; nothing is sent until Confirm.
            if (m_card.IsOwnCard()) *flag = !*flag;
        });
    }
    OnClick("Confirm", [this] {
        // The profile is sent before the card closes.
        if (m_card.IsOwnCard()) SaveProfile();
        m_card.Close();
    });
}

void CCardMainPage::ShowShownPlayer(const CPlayerInfo& shown, const CardValues& values) {
    EnableCtrl("CohabitInfo");
    const bool own = m_card.IsOwnCard();
    // The information arrives before these matter: another player's card offers them, the own card does not.
    for (const char* button : kOtherPlayerButtons) Find(button).SetActive(!own);
    // For another player the privacy switches and Confirm are not touched, so from Bind on they
    // stay disabled until an own card is shown.
    if (!own) return;
    // The values say "refused" for bills and invitations but "open" for the information, so only
    // the first two are negated. Each fill overwrites the flags, and with them any switch the
    // player has flipped but not saved.
    m_bBillsOpen = !values.billsRefused;
    m_bInvitesOpen = !values.invitesRefused;
    m_bInfoOpen = values.infoOpen;
    const std::pair<const char*, bool> switches[] = {
        {"OpenBill", m_bBillsOpen}, {"OpenInvite", m_bInvitesOpen}, {"OpenInfo", m_bInfoOpen}};
    for (const auto& [control, open] : switches) Find<CCtlButton>(control).SetChecked(open).Enable();
    // The profile page fills the edits from the card's profile texts, which are what Confirm saves.
    EnableCtrl("Confirm");
    (void)shown;
}

template <class Request>
void CCardMainPage::SendForTarget() const {
    // The target is read when the request is sent; without one nothing goes out.
    if (const CPlayerInfo* target = m_card.GetTarget()) Send(Request{target->m_szName});
}

void CCardMainPage::AskBlacklist() {
    const CPlayerInfo* target = m_card.GetTarget();
    const bool isFriend = target && target->m_bFriend;
    Ask(MessageKind::OkCancel, isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？",
        [this] { SendForTarget<AddToBlacklistReq>(); });
}

void CCardMainPage::ListenForReplies() {
    OnMessage<AddFriendAck>([this](const AddFriendAck& ack) {
        if (ack.result != 0) return Notice("添加好友失败或该用户已在好友列表中");
        if (CPlayerInfo* target = m_card.GetTarget()) {
            // Friend and blacklisted exclude each other: this clears the one mark as it sets the
            // other, and OnBlacklisted does the reverse.
            target->m_bFriend = true;
            target->m_bBlacklisted = false;
        }
        Notice("已将" + ack.name + "添加到好友列表");
    });
    OnMessage<RemoveFriendAck>([this](const RemoveFriendAck& ack) {
        if (ack.result != 0) return Notice("删除好友失败");
        if (CPlayerInfo* target = m_card.GetTarget()) target->m_bFriend = false;
        Notice("已将" + ack.name + "从好友列表删除");
    });
    OnMessage<RadarAck>([this](const RadarAck& ack) {
        // An empty text means there is nothing to tell, and no notice appears.
        if (const std::string text = RadarText(ack); !text.empty()) Notice(text);
    });
    OnMessage(this, &CCardMainPage::OnBlacklisted);
    OnMessage<RemoveFromBlacklistAck>([this](const RemoveFromBlacklistAck& ack) {
        if (ack.result == 0) OnUnlisted(ack.name);
    });
}

void CCardMainPage::OnBlacklisted(const AddToBlacklistAck& ack) {
    // This refusal has a notice of its own; other failures end silently below.
    if (ack.result == AddToBlacklistAck::kIsSpouse) return Notice("对不起，无法将结婚伴侣加入黑名单！");
    if (ack.result != 0) return;
    for (CPlayerInfo* record : {&m_card.Shown(), &m_card.Partner()}) {
        // The target is a pointer to one of the card's two records, the shown player or the
        // partner. A record is marked only if it is the target and also bears the replied name, so
        // a reply that comes after the target has changed to another player marks nothing and
        // gives no notice.
        if (record != m_card.GetTarget() || record->m_szName != ack.name) continue;
        record->m_bBlacklisted = true;
        record->m_bFriend = false;
        Notice("已将玩家" + ack.name + "添加至黑名单");
    }
}

// Matches the record as OnBlacklisted does. Only the blacklist mark is cleared; the friend mark
// stays as it is.
void CCardMainPage::OnUnlisted(const std::string& name) {
    for (CPlayerInfo* record : {&m_card.Shown(), &m_card.Partner()}) {
        if (record != m_card.GetTarget() || record->m_szName != name) continue;
        record->m_bBlacklisted = false;
        Notice("已将玩家" + name + "从黑名单中删除");
    }
}

void CCardMainPage::OnCohabitInfo() {
    // Goes by the shown player, not by the target. An id of 0 covers both a player who does not
    // share the own house and an own player without one.
    const int32_t house = LoveHouseOf(m_card.Shown().m_szName);
    if (house <= 0) return Notice("尚未开启爱的小屋功能，可通过大厅-小屋-创建爱的小屋来购置");
    m_card.CloseFor(CardCloseRequest::HouseVisit);
    // The id was copied into a local before the card closed, so the request does not depend on
    // what closing does to the shown record.
    Send(HouseVisitReq{house});
}

// Sends the complete profile, changed or not: the flags from this page, the texts from the card.
// The age is converted by AgeByteOf, while the other texts go as they stand.
void CCardMainPage::SaveProfile() {
    const CardProfileTexts& profile = m_card.ProfileTexts();
    Send(ProfileSaveReq{.billsOpen = m_bBillsOpen,
                        .invitesOpen = m_bInvitesOpen,
                        .infoOpen = m_bInfoOpen,
                        .age = AgeByteOf(profile.age),
                        .city = profile.city,
                        .qq = profile.qq,
                        .constellation = profile.constellation});
}

#include "dialog/wedding/IntimateFriendDlg.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/item/BondRings.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/wedding/BondTexts.h"
#include "net/msg/Friend.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kPageCount = 8;
constexpr int kApplyPage = 4, kBreakUpPage = 5, kFriendPage = 6, kRingPage = 7;
constexpr int kApplyButton = kApplyPage - 1;
constexpr int kRingButton = kRingPage - 1;
constexpr int kFlyingAction = 122;

const CResultTexts kRingChangeTexts({{0, "更换戒指申请成功，请等待密友回复"},
                                     {-1, "您没有密友,不能更换戒指"},
                                     {-2, "您没有新戒指"},
                                     {-3, "密友双方需同时在线且处于同一频道中"},
                                     {-4, "对方正处于游戏房间中，无法对其发出申请"},
                                     {-5, "对方没有您所指定的密友戒指，不能更换。"},
                                     {kBondSuccess, ""}},
                                    "未知错误。");

uint8_t OwnRing() {
    return OwnPlayer() ? OwnPlayer()->m_byLoverState : 0;
}

std::string FriendName() {
    return OwnPlayer() ? OwnPlayer()->m_szLoverName : "";
}

/// Without a record the player counts as having a friend, so that applying is not offered.
bool HasFriend() {
    return !OwnPlayer() || !FriendName().empty();
}

std::string_view OwnRingTitle() {
    const BondRing* ring = FindBondRing(BondKind::IntimateFriends, OwnRing());
    return ring ? ring->prefixedName : "";
}

}  // namespace

CIntimateFriendDlg::CIntimateFriendDlg()
    : CWeddingDlg("IntimateFriend\\IntimateFriend.xml", BondKind::IntimateFriends, kPageCount, false) {}

void CIntimateFriendDlg::Load() {
    BindWedding({.pack = "Datas\\petavatar.bin",
                 .model = "1000238_feixing_one_1.hrc",
                 .mesh = "1000238_feixing_one_1.msh",
                 .action = kFlyingAction});
    ShowMenuFor(HasFriend(), kApplyButton);
    OnClick("closeDlg", [this] { ShowPage(0); });
    Find<CCtlLabel>("CoupleNick").SetText(FriendName()).Disable();

    OnClick("Ring2", [this] { ToggleRingList(); });
    OnItemClick("Ring_List2", [this](int row) { ChooseRing(static_cast<size_t>(row)); });
    const auto listRings = [this] {
        m_ownedRings = ListOwnedRings();
        FillRingList("Ring_List2", m_ownedRings);
    };
    listRings();
    // The rings come with the bag, which the way here did not ask for.
    OnMessage<BagListAck>(listRings);
    Send(BagListReq{});
    HideCtrl("Ring_List2");
    if (OwnRing() != 0) Find<CCtlLabel>("RingNameNow").SetText(OwnRingTitle());
    BindFriendPage();

    OnMessage(this, &CIntimateFriendDlg::OnApplyAck);
    OnMessage(this, &CIntimateFriendDlg::OnRingChangeAck);
    Send(FriendListReq{});
}

void CIntimateFriendDlg::RefreshPage(int page) {
    const bool form = page == kApplyPage || page == kBreakUpPage || page == kRingPage;
    if (page == 0) {
        ShowPageButtons({});
        ShowFriendPage(false);
        ShowMenuFor(!FriendName().empty(), kApplyButton);
    } else if (page >= 1 && page <= 3) {
        ShowPageButtons({.back = true, .quit = true});
    } else if (form) {
        ShowPageButtons({.back = true, .send = true, .quit = true, .editable = true});
        m_figure.SetVisible(true);
        if (OwnRing() != 0) Find<CCtlLabel>("RingNameNow2").SetText(OwnRingTitle());
    } else if (page == kFriendPage) {
        ShowPageButtons({.back = true, .quit = true});
        ShowFriendPage(true);
        Send(IntimateInfoReq{});
    } else {
        ShowPageButtons({});
    }
}

void CIntimateFriendDlg::OnMenuButton(int button) {
    if (button == kRingButton && FriendName().empty()) return Notice("您没有情侣,不能更换戒指");
    if (OwnRing() != 0) Find<CCtlLabel>("RingNameNow2").SetText(OwnRingTitle());
    ShowPage(button + 1);
}

void CIntimateFriendDlg::ToggleRingList() {
    const bool shown = !Find("Ring_List2").IsVisible();
    ShowCtrl("Ring_List2", shown);
    ShowCtrl("send", !shown);
    ShowCtrl("quit", !shown);
}

void CIntimateFriendDlg::ChooseRing(size_t entry) {
    if (entry >= m_ownedRings.size()) return;
    m_chosenRing = entry;
    Find<CCtlLabel>("FingerRingNameChange").SetText(m_ownedRings[entry].name);
    HideCtrl("Ring_List2");
    ShowCtrl("send");
    ShowCtrl("quit");
}

void CIntimateFriendDlg::OnSendClick() {
    switch (GetPage()) {
    case kApplyPage: {
        // The server alone judges the name and the length of the text.
        const std::string name = GetEditText("EditMailAddress");
        return AskToSend(LoverApplyReq{name, GetVow(), 0, static_cast<int32_t>(BondKind::IntimateFriends)},
                         Format("确定要向%s申请密友吗？", name));
    }
    case kBreakUpPage: return AskToSend(BreakUpReq{}, Format("确定要和%s解除密友吗？", FriendName()));
    case kRingPage: return AskForRingChange();
    default: return;
    }
}

void CIntimateFriendDlg::AskForRingChange() {
    // Nothing is asked before a ring has been chosen, nor for an item that bears no ring's name.
    const auto chosenKind = [this]() -> std::optional<uint8_t> {
        if (!m_chosenRing || *m_chosenRing >= m_ownedRings.size()) return std::nullopt;
        return IntimateRingOfPrefixedName(m_ownedRings[*m_chosenRing].name);
    };
    const std::optional<uint8_t> ring = chosenKind();
    if (!ring) return;
    if (*ring == OwnRing()) return Notice("请选择与当前使用的不同的戒指");
    Ask(MessageKind::OkCancel, "确定要换戒指吗？", [this, chosenKind] {
        if (const std::optional<uint8_t> kind = chosenKind())
            Send(RingChangeReq{BondKind::IntimateFriends, *kind, Find<CCtlLabel>("FingerRingNameChange").GetText()});
    });
}

void CIntimateFriendDlg::OnApplyAck(const LoverApplyNotice& ack) {
    Send(OwnRecordReq{});
    if (ack.result == kBondSuccess || ack.kind > BondKind::IntimateFriends) return;
    ApplyResults(ack.kind)->Show(ack.result);
    if (ack.result == 0) ShowPage(0);
}

void CIntimateFriendDlg::OnRingChangeAck(const RingChangeNotice& ack) {
    if (ack.result != kBondSuccess) {
        kRingChangeTexts.Show(ack.result);
        if (ack.result == 0) ShowPage(0);
        return;
    }
    // The partner's offer: this question takes the place of the screen's.
    ShowMsgBox(MessageKind::YesNo,
               Format("您的另一半希望把戒指换为%s", BondRingName(BondKind::IntimateFriends, ack.ring)),
               [ring = ack.ring, kind = ack.kind](Answer answer) {
                   if (answer == Answer::Yes || answer == Answer::No)
                       Send(RingChangeAnswer{answer == Answer::Yes, ring, kind});
               });
}

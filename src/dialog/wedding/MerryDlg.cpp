#include "dialog/wedding/MerryDlg.h"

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

constexpr int kPageCount = 7;
constexpr int kApplyPage = 4, kBreakUpPage = 5, kRingPage = 6;
/// The menu's button of the application; the two after it end the relation and change the ring.
constexpr int kApplyButton = kApplyPage - 1;
constexpr int kRingButton = kRingPage - 1;
constexpr int kDanceAction = 26;
constexpr uint32_t kBold = 700;

const CResultTexts kRingChangeTexts({{0, "更换戒指申请成功，请等待配偶回复"},
                                     {-1, "您没有情侣,不能更换戒指"},
                                     {-2, "您没有新戒指"},
                                     {-3, "情侣双方需同时在线且处于同一频道中"},
                                     {-4, "对方正处于游戏房间中，无法对其发出申请"},
                                     {-5, "对方没有您所指定的情侣戒指，不能更换"},
                                     {kBondSuccess, ""}},
                                    "未知错误。");

uint8_t OwnRing() {
    return OwnPlayer() ? OwnPlayer()->m_byRing : 0;
}

/// Whether this dialog tells the applicant of an intimate friend's result itself.
bool IsToldOfIntimateResult(int32_t result) {
    constexpr int32_t kTold[] = {0, -1, -3, -4, -7, -8, -15, -19};
    return std::ranges::count(kTold, result) != 0;
}

}  // namespace

CMerryDlg::CMerryDlg() : CWeddingDlg("MerryDlg\\MerryDlg.xml", BondKind::Couple, kPageCount, true) {}

void CMerryDlg::Load() {
    BindWedding({.pack = "Datas\\avatar.bin",
                 .model = "dance0001_fox.hrc",
                 .mesh = "dance0001_fox.msh",
                 .action = kDanceAction});
    ShowMenuFor(OwnRing() != 0 || !OwnPlayer(), kApplyButton);

    OnClick("Ring", [this] { Find("Ring_List").SetVisible(!Find("Ring_List").IsVisible()); });
    OnClick("Ring1", [this] { Find("Ring_List1").SetVisible(!Find("Ring_List1").IsVisible()); });
    OnItemClick("Ring_List", [this](int row) { OnRingListSelect(row); });
    OnItemClick("Ring_List1", [this](int row) { OnChangeListSelect(row); });
    HideCtrl("Ring_List");
    HideCtrl("Ring_List1");

    ListRings();
    // The rings come with the bag, which is asked for again below.
    OnMessage<BagListAck>([this] { ListRings(); });
    if (OwnRing() != 0) Find<CCtlLabel>("RingNameNow").SetText(BondRingName(BondKind::Couple, OwnRing()));

    Find<CCtlEdit>("EditMailAddress").Call(&CCtlEdit::SetBold, true);
    Find<CCtlLabel>("CoupleNick").SetText(OwnPlayer() ? OwnPlayer()->m_szPartnerName : "").Disable();

    OnMessage(this, &CMerryDlg::OnApplyAck);
    OnMessage(this, &CMerryDlg::OnRingChangeAck);
    OnMessage(this, &CMerryDlg::OnCoupleEvent);
    Send(ItemListReq{});
    Send(BagListReq{});
    if (OwnPlayer() && OwnRing() == 0) Send(FriendListReq{});
}

void CMerryDlg::ListRings() {
    m_ownedRings = ListOwnedRings();
    FillRingList("Ring_List", m_ownedRings);
    FillRingList("Ring_List1", m_ownedRings);
}

void CMerryDlg::RefreshPage(int page) {
    if (page == 0) {
        ShowPageButtons({});
        ShowMenuFor(OwnRing() != 0, kApplyButton);
    } else if (page >= 1 && page <= 3) {
        ShowPageButtons({.back = true, .quit = true});
    } else if (page == kApplyPage || page == kBreakUpPage) {
        ShowPageButtons({.back = true, .send = true, .quit = true, .editable = true});
    } else if (page == kRingPage) {
        ShowPageButtons({.back = true, .send = true, .quit = true});
    } else {
        ShowPageButtons({});
    }
}

void CMerryDlg::OnMenuButton(int button) {
    if (button == kRingButton && OwnRing() == 0) return Notice("您没有情侣,不能更换戒指");
    Find<CCtlLabel>("RingNameNow").SetText(BondRingName(BondKind::Couple, OwnRing()));
    ShowPage(button + 1);
}

void CMerryDlg::OnRingListSelect(int row) {
    ChooseRing(row, "RingName", "Ring_List");
}

void CMerryDlg::OnChangeListSelect(int row) {
    ChooseRing(row, "RingNameChange", "Ring_List1");
}

void CMerryDlg::ChooseRing(int row, std::string_view label, std::string_view list) {
    if (row < 0 || static_cast<size_t>(row) >= m_ownedRings.size()) return;
    const auto entry = static_cast<size_t>(row);
    m_byRing = m_ownedRings[entry].kind;
    Find<CCtlLabel>(label).SetText(m_ownedRings[entry].name);
    HideCtrl(list);
}

void CMerryDlg::OnSendClick() {
    switch (GetPage()) {
    case kApplyPage: {
        const std::string name = GetEditText("EditMailAddress");
        if (name.empty()) return Notice("收件人不能为空");
        const std::string vow = GetVow();
        if (m_byRing == 0) return Notice("请选择申请情侣用的对戒");
        return AskToSend(LoverApplyReq{name, vow, m_byRing, static_cast<int32_t>(BondKind::Couple)},
                         Format("确定要向%s申请情侣吗？", name));
    }
    case kBreakUpPage: {
        const std::string lover = OwnPlayer() ? OwnPlayer()->m_szPartnerName : "";
        if (lover.empty()) return Notice("收件人不能为空");
        return AskToSend(BreakUpReq{}, Format("确定要向%s解除情侣吗？", lover));
    }
    case kRingPage:
        if (OwnRing() == m_byRing) return Notice("请选择与当前使用的不同的戒指");
        return AskToSend(RingChangeReq{BondKind::Couple, m_byRing}, "确定要换戒指吗？");
    default: return;
    }
}

void CMerryDlg::OnApplyAck(const LoverApplyNotice& ack) {
    Send(OwnRecordReq{});
    if (ack.result == kBondSuccess || ack.kind > BondKind::IntimateFriends) return;
    const bool told = ack.kind == BondKind::Couple || IsToldOfIntimateResult(ack.result);
    Notice(told ? ApplyResults(ack.kind)->TextFor(ack.result) : "未知错误。");
    if (ack.result == 0) ShowPage(0);
}

void CMerryDlg::OnRingChangeAck(const RingChangeNotice& ack) {
    kRingChangeTexts.Show(ack.result);
    if (ack.result == 0) ShowPage(0);
}

void CMerryDlg::OnCoupleEvent(const CoupleEventNotice& notice) {
    if (notice.kind > CoupleEventNotice::kLastKnown) Notice("未知错误。");
}

#include "avatar/view/CtlAvtShow.h"
#include "data/item/BondRings.h"
#include "data/player/FriendBadges.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/wedding/IntimateFriendDlg.h"
#include "dialog/wedding/PartnerFigure.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kBadgeCount = static_cast<int>(kFriendTitles.size());
constexpr float kFigureFactor = 5.0f;
constexpr int32_t kDatabaseError = 3;

constexpr const char* kPageControls[] = {"GGAvt0", "GGAvt1", "RingAvt", "GGName0", "GGName1", "GGPoint", "GGContent"};

/// One title row for each five levels, and at least one.
int TitleRowsOf(uint8_t level) {
    return std::clamp((level - 1) / 5 + 1, 1, kBadgeCount);
}

std::string_view StarsOf(uint8_t level) {
    constexpr std::string_view kStars[] = {"IntimateFriend\\empty.an",      "IntimateFriend\\PatchStar1.an",
                                           "IntimateFriend\\PatchStar2.an", "IntimateFriend\\PatchStar3.an",
                                           "IntimateFriend\\PatchStar4.an", "IntimateFriend\\PatchStar5.an",
                                           "IntimateFriend\\PatchStar6.an"};
    return kStars[std::min<size_t>(level / 4, std::size(kStars) - 1)];
}

void ShowFrames(CtlHandle<> control, std::string_view picture) {
    PictureFrames frames;
    CUIPicMgr::Get().GetPic(picture, &frames);
    control.SetBackgroundFrames(std::move(frames));
}

}  // namespace

void CIntimateFriendDlg::BindFriendPage() {
    for (const char* view : {"GGAvt0", "GGAvt1", "RingAvt"}) {
        Find<CCtlAvtShow>(view).With([](CCtlAvtShow& show) {
            show.SetViewOffset(0, 100, 0);
            show.SetViewScale(kFigureFactor);
        });
    }
    for (const char* control : kPageControls) HideCtrl(control);

    const auto titles = Find<CCtlComboButton>("Ring_List1");
    for (int row = 0; row < kBadgeCount; ++row) titles.Call(&CCtlComboButton::SetItemText, row, kFriendTitles[row]);
    titles.Call(&CCtlComboButton::SetCount, kBadgeCount);
    HideCtrl("Ring_List1");
    OnClick("Ring1", [this] { ShowCtrl("Ring_List1", !Find("Ring_List1").IsVisible()); });
    OnItemClick("Ring_List1", [this](int row) {
        if (row < 0 || row >= kBadgeCount) return;
        Send(IntimateTitleReq{static_cast<uint8_t>(row + 1)});
        HideCtrl("Ring_List1");
    });

    HideCtrl("merryHonour");
    OnClickEach("buttonHonour%d", kBadgeCount, [this](int badge) { OnBadgeSelect(badge); });
    OnClick("Honour", [this] {
        DisableCtrl("merry6");
        ShowCtrl("merryHonour");
    });
    OnClick("buttonHonourcancle", [this] {
        EnableCtrl("merry6");
        HideCtrl("merryHonour");
    });
    OnClick("buttonHonourequip", [this] { WearBadge(true); });
    OnClick("buttonHonourUnload", [this] { WearBadge(false); });

    OnMessage(this, &CIntimateFriendDlg::OnFriendInfo);
    OnMessage(this, &CIntimateFriendDlg::OnTitleAck);
    OnMessage(this, &CIntimateFriendDlg::OnBadgeAck);
}

void CIntimateFriendDlg::ShowFriendPage(bool shown) {
    m_figure.SetVisible(!shown);
    for (const char* control : kPageControls) ShowCtrl(control, shown);
    ShowCtrl("RingNameNow", shown);
}

void CIntimateFriendDlg::OnFriendInfo(const IntimateInfoAck& ack) {
    if (ack.result != 0) return;
    Find<CCtlComboButton>("Ring_List1").Call(&CCtlComboButton::SetCount, TitleRowsOf(ack.level));
    ShowTitle(ack.title);

    if (const CPlayerInfo* own = OwnPlayer()) {
        ShowPartnerFigure(Find<CCtlAvtShow>("GGAvt0").Get(), *own);
        Find<CCtlLabel>("GGName0").SetText(own->m_szName);
    }
    Find<CCtlLabel>("RingNameNow").SetNumber(ack.value);
    Find<CCtlLabel>("GGContent").SetText(ack.text);
    ShowPartnerFigure(Find<CCtlAvtShow>("GGAvt1").Get(), PartnerRecord(ack.partner));
    Find<CCtlLabel>("GGName1").SetText(ack.partner.name);
    {
        const CPackScope pack(kUiPack);
        ShowFrames(Find("GGPoint"), StarsOf(ack.level));
    }
    const CPlayerInfo* own = OwnPlayer();
    if (const BondRing* ring = FindBondRing(BondKind::IntimateFriends, own ? own->m_byLoverState : 0))
        Find<CCtlAvtShow>("RingAvt").Call(&CCtlAvtShow::ShowItem, ring->code, own->IsMale());
}

void CIntimateFriendDlg::ShowTitle(uint8_t title) {
    // A title that there is not leaves the shown one.
    if (title < 1 || title > kBadgeCount) return;
    for (const char* label : {"RingNameChange", "RingNameChange1"})
        Find<CCtlLabel>(label).SetText(kFriendTitles[title - 1]);
}

void CIntimateFriendDlg::OnTitleAck(const IntimateTitleAck& ack) {
    if (ack.result == 0) ShowTitle(ack.title);
    else if (ack.result == kDatabaseError) Notice("数据库错误");
}

void CIntimateFriendDlg::OnBadgeSelect(int badge) {
    for (int other = 0; other < kBadgeCount; ++other) {
        const auto button = Find(Format("buttonHonour%d", other));
        ShowFrames(button, other == badge ? "IntimateFriend\\buttonHonour1.an" : "IntimateFriend\\buttonHonour2.an");
        button.SetEnabled(other != badge);
    }
    m_nBadge = badge;
}

void CIntimateFriendDlg::WearBadge(bool wear) {
    // Nothing to wear or take off before a badge is chosen.
    if (m_nBadge == kNoBadge) return;
    Send(HonourWearReq{kFirstFriendBadge + m_nBadge, wear});
}

void CIntimateFriendDlg::OnBadgeAck(const HonourWearAck& ack) {
    if (ack.result != 0) return ShowHonourWearRefusal(ack);
    Notice(ack.worn ? "徽章装备成功!" : "徽章卸载成功!");
    if (const CPlayerInfo* own = OwnPlayer()) CPlayerInfoMgr::RequestPlayerInfo(own->m_szName);
}

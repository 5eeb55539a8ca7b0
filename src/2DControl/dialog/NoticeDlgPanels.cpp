// The message box's reward and notice panels.

#include "2DControl/ItemView.h"
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "net/msg/BagSpace.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// A window of the shared layout, the button that closes it, and the one or two kinds of box that
// show it.
struct Panel {
    const char* window;
    const char* closeButton;
    MessageKind kind;
    // Empty for a window that serves one kind. An empty optional equals no kind, so LoadPanels
    // compares with it unchecked.
    std::optional<MessageKind> otherKind = {};
};

constexpr Panel kPanels[] = {
    {"GamingNoticeDlg", "Gaming-Close", MessageKind::ItemReceived},
    {"openbaoxiang", "closebaoxiang", MessageKind::TreasureBox},
    {"awardbaoxiang", "closegetbaoxiang", MessageKind::TreasureAward},
    {"badgeexchange", "closebadgeexchange", MessageKind::Badge},
    {"NewYearFubi", "closefubi", MessageKind::NewYear},
    {"windegree", "closedegree", MessageKind::Degree},
    {"winUpgrate", "Bnt_OK_Upgrate", MessageKind::Upgrade},
    {"winRebate", "Bnt_OK_Rebate", MessageKind::Rebate},
    {"ClothAndItemExpend", "BtnClose", MessageKind::WardrobeFull, MessageKind::ItemBagFull},
    {"winlianjin", "bt_lianjin", MessageKind::Alchemy},
};

// The labels that get a thin outline, each with its outline colour.
constexpr std::pair<const char*, Color> kOutlinedLabels[] = {
    {"AwardText", 0xFFFFFFFF},
    {"ExchangeResult", 0xFF5D1F00},
    {"FubiItemName", 0xFF2E1866},
    {"FubiAwardText", 0xFF3E074C},
};

/// The item whose model stands off its centre.
constexpr int32_t kOffCentreItem = 100906;

// A service that has not been set counts as not male, so the item is then shown in the other form.
bool IsOwnPlayerMale() {
    const auto& isMale = CQelUIMgr::Get().Services().isOwnPlayerMale;
    return isMale && isMale();
}

/// In tenths of the price.
std::optional<float> DiscountForLevel(int level) {
    // Outside this range there is no discount, and SetDiscount then leaves the label as it was.
    if (level < 2 || level > 190) return {};
    if (level <= 10) return 4.0f;
    // The integer division makes steps of ten levels: 11 to 20 give 95 / 10 = 9.5, 21 to 30 give
    // 9.4, and 181 to 190 give 96 - 18 = 78, so 7.8.
    return static_cast<float>(96 - (level - 1) / 10) / 10;
}

// `type` is the recipe that IsCountedInPieces judges, and kind 1 is the larger prize: recipe 46
// gives "10个" for kind 1 and "5个" for any other, recipe 34 gives "30天" and "7天".
const char* PrizeAmount(int kind, int type) {
    const bool counted = IsCountedInPieces(type);
    if (kind == 1) return counted ? "10个" : "30天";
    return counted ? "5个" : "7天";
}

}  // namespace

// Goes through the whole table even after a match, because the windows that do not belong to this
// kind have to be hidden as well. The result tells the caller whether any window matched.
bool CNoticeDlg::LoadPanels() {
    bool anyShown = false;
    for (const Panel& panel : kPanels) {
        const bool shown = m_kind == panel.kind || m_kind == panel.otherKind;
        ShowCtrl(panel.window, shown);
        OnClick(panel.closeButton, [this] { OnButtonClick(Answer::Close); });
        anyShown |= shown;
    }
    if (anyShown) DressPanels();
    return anyShown;
}

// Runs once a panel is known to show. The steps before the badge check touch the controls of
// several panels whatever the kind; those of hidden windows are simply not seen.
void CNoticeDlg::DressPanels() {
    for (const char* picture : {"BG", "BGbaoxiang", "BGFubi", "BadgeExchanged"}) {
        Find(picture).Call(&CCtlBase::SetStretch, true);
    }
    for (const auto& outlined : kOutlinedLabels) {
        Find<CCtlLabel>(outlined.first).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, outlined.second);
    }
    Find<CCtlLabel>("LabelAngel").Call(&CCtlLabel::SetSingleLine, false);
    SetLabel("Gaming-ItemName0", "成功获得道具");
    SetLabel("Gaming-ItemName2", "请至短信收件箱查收");
    SetLabel("aItemName", "");

    // The full wardrobe and the full item bag share one window, so exactly one of its two expand
    // buttons is visible, with the question to match.
    const bool wardrobe = m_kind == MessageKind::WardrobeFull;
    OnClick("BtnClothExpend", [this] { OnClothExpend(); }).SetVisible(wardrobe);
    OnClick("BtnItemExpend", [this] { OnItemExpend(); }).SetVisible(!wardrobe);
    SetLabel("ExpendExplain", wardrobe ? "衣柜空间不足，是否扩充" : "您的道具栏已满，请扩充");

    // What follows belongs to the badge panel alone.
    if (m_kind != MessageKind::Badge) return;
    SetCurrentUIFolder("Emblem\\");
    // A badge that has no picture is told of by the text alone.
    if (CUIPicMgr::Get().HasPic(Format("Emblem\\Big%d.an", m_nBadge))) {
        // The name here lacks the folder that HasPic was given above; the folder set before
        // supplies it.
        Find("BadgeExchanged").With([&](CCtlBase& picture) { picture.SetBackground(Format("Big%d.an", m_nBadge)); });
    }
    // m_nBadge counts from 0 and the text from 1, so badge 0 is told as "第1种". Widening before the
    // addition keeps the largest int from overflowing.
    SetLabel("ExchangeResult", Format("成功获得第%d种徽章", int64_t{m_nBadge} + 1));
}

void CNoticeDlg::OnClothExpend() {
    Send(ExpandBagReq{BagSpace::Wardrobe});
    Close();
}

// The own record is asked for after the expansion, so the requests must keep this order for the
// record to be able to show the new space.
void CNoticeDlg::OnItemExpend() {
    Send(ExpandBagReq{BagSpace::Items});
    Send(OwnRecordReq{});
    Close();
}

// Does nothing if the control is absent or is no item view: the cast gives null in both cases.
void CNoticeDlg::ShowItem(std::string_view view, int32_t itemCode, bool maleForm) const {
    if (auto* itemView = dynamic_cast<IItemView*>(FindOptional(view).Get())) itemView->ShowItem(itemCode, maleForm);
}

// As in the setters below, the text is copied into the step, which may run only when the box has
// loaded, after the caller's string has gone.
void CNoticeDlg::SetItemText(int32_t itemCode, std::string_view name) {
    Dress([=, this, name = std::string(name)] {
        ShowItem("Gaming-ItemAvt", itemCode, true);
        SetLabel("Gaming-ItemName1", name);
    });
}

void CNoticeDlg::SetRewardText(int32_t itemCode, std::string_view name, bool isProp, int coins) {
    Dress([=, this, name = std::string(name)] {
        // A prop is shown in the male form whoever plays; anything else follows the own player,
        // who is looked up when the step runs.
        ShowItem("ItemAward", itemCode, isProp || IsOwnPlayerMale());
        SetLabel("ItemName", name);
        SetLabel("AwardText", Format("您已获得%s%sG币%d", name, isProp ? "道具" : "以及", coins));
    });
}

// Uses the same item view as SetRewardText but a different label, which DressPanels has let run
// over several lines.
void CNoticeDlg::SetItemTextEx(int32_t itemCode, std::string_view text) {
    Dress([=, this, text = std::string(text)] {
        ShowItem("ItemAward", itemCode, IsOwnPlayerMale());
        SetLabel("LabelAngel", text);
    });
}

void CNoticeDlg::SetGotoHint(int32_t itemCode) {
    Dress([=, this] {
        if (itemCode == kOffCentreItem) {
            FindOptional("BaoxiangShow").With([](CCtlBase& view) {
                // The shift is added to where the view stands now, so every run of this step with
                // this item moves it again.
                view.SetPosition(view.GetPosition() + Vec2{-6, 3});
            });
        } else if (itemCode == 1120001 || itemCode == 1120002) {
            // Items without a branch here keep the title that the window already has.
            SetLabel("title", "请到宝宝页面查看");
        } else if (itemCode == 101218 || itemCode == 101219) {
            SetLabel("title", "请到道具包查看");
        }
        ShowItem("BaoxiangShow", itemCode, true);
    });
}

void CNoticeDlg::SetMailText(int32_t itemCode, std::string_view name, bool isProp) {
    Dress([=, this, name = std::string(name)] {
        ShowItem("FubiItemAward", itemCode, isProp || IsOwnPlayerMale());
        SetLabel("FubiItemName", name);
        SetLabel("FubiAwardText", "请查看邮件保存");
    });
}

void CNoticeDlg::ShowItemAvatar(int32_t itemCode) {
    Dress([=, this] { ShowItem("degreeAvtShow", itemCode, IsOwnPlayerMale()); });
}

void CNoticeDlg::ShowBadge(int badge) {
    Dress([=, this] {
        const auto& getBigBadge = CQelUIMgr::Get().Services().getBigBadge;
        // The service counts badges from 0, so badge 1 asks for picture 0. With no service, a
        // badge below 1 or no picture, the background stays as it is.
        const auto picture = getBigBadge && badge > 0 ? getBigBadge(badge - 1) : std::nullopt;
        if (picture) Find("LBDegreeType").SetBackgroundFrames({*picture});
    });
}

void CNoticeDlg::SetDiscount(int level) {
    if (const auto discount = DiscountForLevel(level)) SetDiscountText(*discount);
}

void CNoticeDlg::SetDiscountText(float discount) {
    Dress([=, this] {
        const bool upgrade = m_kind == MessageKind::Upgrade;
        // The kind picks the label, and a box of any other kind ignores the discount.
        if (!upgrade && m_kind != MessageKind::Rebate) return;
        const auto label = Find<CCtlLabel>(upgrade ? "LB_Content_Upgrate" : "LB_Content_Rebate");
        label.Call(&CCtlLabel::SetSingleLine, false);
        // The format keeps one decimal, so 9.5 reads "9.5折" and 4 reads "4.0折".
        label.SetTextF(upgrade ? "为答谢你的努力，Tarvio商城为您提供一次%1.1f折购物优惠。\r\n机不可失，请立即前去哦！"
                               : "为答谢你的努力，Tarvio商城为您提供一次%1.1f折购物优惠。\r\n机不可失，请赶快挑选吧！",
                       discount);
    });
}

void CNoticeDlg::SetPrizeText(int32_t itemCode, std::string_view name, int kind, int type) {
    Dress([=, this, name = std::string(name)] {
        ShowItem("lianjinshow", itemCode, true);
        SetLabel("text1", Format("恭喜您获得%s%s请到邮箱查收", name, PrizeAmount(kind, type)));
    });
}

/*
 * Builds the bag dialog out of its parts and supplies what they share: locking the dialog layer,
 * and opening a window over the main one. Load binds each part and joins them with callbacks, so
 * the panel and the item use can open other windows without knowing them. OnShow asks for fresh
 * lists and shows the item views, which OnHide hides again.
 */
#include "dialog/item/ItemDlg.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/angel/AngelNavigation.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

namespace {

/// Each opens from the bag's main window and leaves it disabled until it closes.
constexpr const char* kSubWindows[] = {"WinInvitation", "WinChooseChenghao", "WinBannerUse", "WinRadarUse",
                                       "WinAvatarBag",  "NewYear_Change",    "Win_Marquee"};

}  // namespace

// Disables the whole dialog layer, not just the bag, so each lock needs an UnlockBag once the
// request is settled.
void LockBag() {
    CQelUIMgr::Get().EnableDialogLayer(false);
}

void UnlockBag() {
    CQelUIMgr::Get().EnableDialogLayer(true);
}

namespace {

void ShowMainViews(const CUiScope& bag, bool visible) {
    bag.ShowCtrlRange("CabinetItem", 1, BagLists::kPageSize, visible);
    bag.ShowCtrlRange("ItemEquipped", 1, CEquippedPanel::kRows, visible);
    bag.ShowCtrl("ItemSel", visible);
}

// Walks the window and all its descendants, but not its own siblings. A window at 10 with a child
// at 12 and a grandchild at 15 gives 15, so OpenOverBag puts its window at 16.
uint32_t DeepestDepth(const CSpriteWindow& window) {
    uint32_t deepest = window.GetDepth();
    for (const CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling())
        deepest = std::max(deepest, DeepestDepth(*child));
    return deepest;
}

}  // namespace

// The depth is worked out anew at each opening, as the views in the main window may have changed.
// Pair it with CloseOverBag, or the main window stays disabled.
void OpenOverBag(const CUiScope& bag, std::string_view window) {
    // What is deeper is drawn later, the main window's item views included, so the window goes deeper than all of it.
    const auto* main = bag.Find("WinItemMain").Get();
    if (auto* over = bag.Find(window).Get(); main && over) over->SetDepth(DeepestDepth(*main) + 1);
    bag.Find(window).SetActive(true);
    bag.DisableCtrl("WinItemMain");
}

void CloseOverBag(const CUiScope& bag, std::string_view window) {
    bag.Find(window).SetActive(false);
    bag.EnableCtrl("WinItemMain");
}

// Relative to the present depth, so repeated calls add up.
void RaiseDrawingDepth(const CUiScope& bag, std::string_view control, uint32_t levels) {
    if (auto* found = bag.Find(control).Get()) found->SetDepth(found->GetDepth() + levels);
}

CItemDlg::CItemDlg()
    : CDlgBase({.layout = "ItemDlg\\ItemDlg.xml",
                .effects = DlgEffect::Fade | DlgEffect::Rotate | DlgEffect::Scale,
                .closeButton = "Close",
                .closeOnEscape = true}) {}

// The player may be missing, in which case the name stays unset and the rest is still bound.
void CItemDlg::Load() {
    const CPlayerInfo* own = OwnPlayer();
    if (own) Send(BackgroundCardReq{own->m_szName});
    Find<Ctl2D::CCtlButton>("Close").Call(&Ctl2D::CCtlButton::EnableClickSound, false);
    Find<Ctl2D::CCtlLabel>("NickName").SetTextColor(0xFFFFFFD5);
    if (own) Find<Ctl2D::CCtlLabel>("NickName").SetText(own->m_szName);
    // The nickname window: nothing opens it, and no request would change the name.
    if (own) Find<Ctl2D::CCtlEdit>("edit1").SetText(own->m_szName);
    DisableCtrl("edit1");
    Find<Ctl2D::CCtlLabel>("Money_M").SetTextColor(0xFFBAFFFD);
    ShowMoney();
    HideSubWindows();

    m_panel.Bind();
    m_panel.m_openTitles = [this](int32_t card) { m_titles.Open(card); };
    m_panel.m_openRadar = [this] { m_radar.Open(); };
    m_pages.Bind();
    m_use.Bind();
    m_use.m_openTitles = [this](int32_t card) { m_titles.Open(card); };
    m_use.m_closeForCertificate = [this] {
        // Recorded before Close, so that it is already in place for anything the closing sets off.
        AngelDlgMgr().m_nNextDlg = NextDialog::kCoupleCertificate;
        Close();
    };
    m_upkeep.Bind();
    m_radar.Bind();
    m_invitations.Bind();
    m_conversion.Bind();
    m_banner.Bind();
    m_lottery.Bind();
    m_luckyBag.Bind();
    m_titles.Bind();
    m_use.m_openLuckyBag = [this] { m_luckyBag.Open(); };
    m_use.m_openLottery = [this](int32_t fruit, int level) { m_lottery.Open(fruit, level); };
    m_lottery.m_closeBag = [this] {
        // Hides the item views before the closing starts. OnHide does nothing else, so running it
        // again changes nothing.
        OnHide();
        Close();
    };
    m_use.m_openBanner = [this](int32_t banner) { m_banner.Open(banner); };
    m_use.m_openConversion = [this] { m_conversion.Open(); };
    m_use.m_openInvitation = [this](int32_t card) { m_invitations.Open(card); };
    // No item counts as in use in a freshly loaded bag.
    m_session.codeInUse = BagSession::kNone;
    m_session.positionInUse = BagSession::kNone;
}

void CItemDlg::OnShow() {
    // The item list's further parts are the bag manager's to ask for.
    Send(ItemListReq{0});
    Send(BagListReq{});
    ShowMainViews(*this, true);
}

void CItemDlg::OnHide() {
    ShowMainViews(*this, false);
}

// Shows the amounts as last stored in the player's data and asks for nothing; without a player the
// labels keep their text.
void CItemDlg::ShowMoney() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    Find<Ctl2D::CCtlLabel>("Money_G").SetNumber(own->m_nGCoin);
    Find<Ctl2D::CCtlLabel>("Money_M").SetNumber(own->m_nMCoin);
    Find<Ctl2D::CCtlLabel>("Money_P").SetNumber(own->m_nPPoint);
    Find<Ctl2D::CCtlLabel>("Money_J").SetNumber(own->m_nYPoint);
}

// Unlike CloseOverBag, this leaves the main window's state alone: when Load calls it, nothing has
// been opened over the bag yet.
void CItemDlg::HideSubWindows() {
    for (const char* window : kSubWindows) Find(window).SetActive(false);
}

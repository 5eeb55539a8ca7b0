/*
 * Shows both angels' standing and collects the choice of where to go next. Load clears the shared
 * angel and pool choice, binds the controls and asks for the status, which OnStatus draws. A
 * figure puts its side into m_byPool and the selection panel into m_byAngel, each setting the
 * other to kNone.
 */
#include "dialog/angel/WishDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "base/Math.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/angel/AngelRules.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr auto kLight = static_cast<uint8_t>(AngelSide::Light), kDark = static_cast<uint8_t>(AngelSide::Dark),
               kNone = static_cast<uint8_t>(AngelSide::None);

}  // namespace

CWishDlg::CWishDlg() : CDlgBase({.layout = "angel\\WishDlg.xml", .effects = DlgEffect::All, .closeOnEscape = true}) {}

void CWishDlg::Load() {
    // A reference to the shared state, not a copy: the handlers below keep using it after Load has
    // returned.
    CAngelDlgMgr& mgr = AngelDlgMgr();
    mgr.m_byPool = kNone;
    mgr.m_byAngel = kNone;
    HideCtrl("WinGetMoney");
    HideCtrl("WinWishSel");
    // The figures lead to their angel's wish list.
    OnClick("AngelB", [this, &mgr] {
        mgr.m_byPool = kDark;
        mgr.m_byAngel = kNone;
        Leave(NextDialog::kWishList);
    });
    OnClick("AngelW", [this, &mgr] {
        mgr.m_byPool = kLight;
        mgr.m_byAngel = kNone;
        Leave(NextDialog::kWishList);
    });
    OnClick("EnterPool", [this] {
        // The main panel stays disabled while the selection panel is open; wishpoolcancel undoes
        // both.
        DisableCtrl("WinWish");
        ShowCtrl("WinWishSel");
    });
    OnClick("AngelGift", [this] { Leave(NextDialog::kGiftShowcase); });
    OnClick("WishListB", [this] { Leave(NextDialog::kWishGiftList); });
    OnClick("Wishclose", [this] { Close(); });
    for (const AngelSide angel : {AngelSide::Light, AngelSide::Dark}) {
        const char* box = angel == AngelSide::Dark ? "poolbcheck" : "poolwcheck";
        Find<CCtlButton>(box).SetChecked(false);
        OnClick(box, [this, angel] { PickAngel(angel); });
        OnDoubleClick(box, [this, angel, &mgr] {
            // Sets the choice itself, so it does not depend on a single click having come first.
            mgr.m_byAngel = static_cast<uint8_t>(angel);
            mgr.m_byPool = kNone;
            Leave(NextDialog::kAngel);
        });
    }
    OnClick("wishpoolok", [this, &mgr] {
        // Load and wishpoolcancel both clear the angel, so this refuses until a box is picked
        // again.
        if (mgr.m_byAngel == kNone) return Notice("请选择一位天使再进入许愿池");
        Leave(NextDialog::kAngel);
    });
    OnClick("wishpoolcancel", [this, &mgr] {
        EnableCtrl("WinWish");
        HideCtrl("WinWishSel");
        mgr.m_byAngel = kNone;
        Find<CCtlButton>("poolbcheck").SetChecked(false);
        Find<CCtlButton>("poolwcheck").SetChecked(false);
    });
    OnMessage(this, &CWishDlg::OnStatus);
    Send(AngelStatusReq{});
}

void CWishDlg::PickAngel(AngelSide angel) {
    CAngelDlgMgr& mgr = AngelDlgMgr();
    mgr.m_byAngel = static_cast<uint8_t>(angel);
    mgr.m_byPool = kNone;
    // Both boxes are set from the one choice, so a second click on the same box leaves it checked.
    Find<CCtlButton>("poolbcheck").SetChecked(angel == AngelSide::Dark);
    Find<CCtlButton>("poolwcheck").SetChecked(angel == AngelSide::Light);
}

void CWishDlg::Leave(int32_t next) {
    Close();
    AngelDlgMgr().m_nNextDlg = next;
}

void CWishDlg::OnStatus(const AngelStatusAck& ack) {
    if (ack.result != 0) return;
    // All pictures go first, since only the current level's is shown again below; otherwise a
    // raised level would leave the old one beside the new.
    HideCtrlRange("wishlvb", 0, kAngelLevels - 1);
    HideCtrlRange("wishlvw", 0, kAngelLevels - 1);
    for (const auto& [standing, side] : {std::pair{ack.dark, "b"}, std::pair{ack.light, "w"}}) {
        // A level the table lacks shows no picture and leaves the point texts as they were.
        const std::optional<int32_t> points = AngelLevelPoints(standing.level);
        if (!points) continue;
        ShowCtrl(Format("wishlv%s%d", side, standing.level - 1));
        // Level 3 with 450 devotion shows picture 2, "(450/600)" and 150 points still to go.
        Find<CCtlLabel>(Format("wishpoint%s0", side)).SetTextF("(%d/%d)", standing.devotion, *points);
        Find<CCtlLabel>(Format("wishpoint%s1", side))
            .SetTextF("(升级还需%d点虔诚度)", SaturatingSub(*points, standing.devotion));
    }
    Find<CCtlLabel>("MyMoney").SetNumber(ack.bouquets);
    SetCtrlTip("WishMyMoneyTip", BouquetTip(ack.bouquets));
}

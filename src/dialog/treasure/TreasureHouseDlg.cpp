/*
 * Opens and closes the treasure house and carries what its parts share: notices, the hammer cursor
 * and the enabling of the board. The constructor loads the pictures, and Load binds the controls,
 * hides the windows, registers the reply handlers and then asks the server for the information
 * that OnInfo receives. ShowNotice disables the board, and the notice's close button decides what
 * becomes usable again.
 */
#include "dialog/treasure/TreasureHouseDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "net/msg/Player.h"
#include "system/CursorMgr.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "TreasureHouse\\";

/// Shown or hidden as a whole; all but the board start hidden.
constexpr std::string_view kWindows[] = {"WinMainChange",    "WinMainBuyHammer", "WinMainNotice1",
                                         "WinMainNotice2",   "WinMainNoticeOK1", "WinMainNoticeOK2",
                                         "WinMainNoticeOK3", "WinMainDevil1",    "WinMainDevil2"};

}  // namespace

CTreasureHouseDlg::CTreasureHouseDlg() : CDlgBase({.layout = "TreasureHouse\\TreasureHouse.xml"}) {
    CUIPicMgr::Get().LoadPics(kPictures);
}

CTreasureHouseDlg::~CTreasureHouseDlg() {
    m_smashEffect.Stop();
    // The hammer stays until another cursor is asked for.
    CCursorMgr::Get().SetCursorType(CursorType::Arrow);
    CUIPicMgr::Get().UnloadPics(kPictures);
}

void CTreasureHouseDlg::Load() {
    SetCurrentUIFolder(kPictures);
    OnClick("close", [this] { Leave(); });
    BindBoard();
    BindShop();
    BindExchange();
    BindRules();
    for (std::string_view window : kWindows) HideCtrl(window);
    // The exchange window starts hidden and disabled, the same state in which CloseExchange leaves
    // it; OnChangeClick undoes both.
    DisableCtrl("WinMainChange");
    // The layout also holds pictures that nothing changes.
    for (const char* still : {"TreasureHouseBack", "RewardBG", "Notice1", "Notice2", "Devil1", "Devil2"}) Find(still);

    OnClick("Noticeclose1", [this] {
        EnableBoard();
        HideCtrl("WinMainNotice1");
        EnableCtrl("WinMainDevil1");
    });
    // The exchange results use notice 2, so closing it goes back to the exchange window. The board
    // stays disabled until CloseExchange enables it.
    OnClick("Noticeclose2", [this] {
        EnableCtrl("WinMainChange");
        HideCtrl("WinMainNotice2");
    });

    // The handlers are registered before the request below goes out, so that its reply finds them.
    OnMessage(this, &CTreasureHouseDlg::OnInfo);
    OnMessage(this, &CTreasureHouseDlg::OnFlip);
    OnMessage(this, &CTreasureHouseDlg::OnRefresh);
    OnMessage(this, &CTreasureHouseDlg::OnExchange);
    OnMessage(this, &CTreasureHouseDlg::OnBuy);
    OnMessage(this, &CTreasureHouseDlg::OnSmash);
    OnMessage(this, &CTreasureHouseDlg::OnDevil);
    // The balances of 2087 are the player-information manager's to keep; nothing here shows them.
    Send(TreasureInfoReq{});
}

void CTreasureHouseDlg::Update() {
    // The cursor is asked for again at each update, so one set elsewhere meanwhile does not last.
    SetHammerCursor(m_bHammerCursor);
}

void CTreasureHouseDlg::OnEscape() {
    Leave();
}

void CTreasureHouseDlg::Leave() {
    Send(BalancesReq{});
    Send(OwnRecordReq{});
    Close();
}

void CTreasureHouseDlg::ShowNotice(int notice, std::string_view first, std::string_view second) {
    EnableBoard(false);
    // The number builds the control names: notice 2 uses WinMainNotice2, NoticeTip21 and
    // NoticeTip22. An empty second text replaces what an earlier notice left there.
    ShowCtrl(Format("WinMainNotice%d", notice));
    Find<CCtlLabel>(Format("NoticeTip%d1", notice)).SetText(first);
    Find<CCtlLabel>(Format("NoticeTip%d2", notice)).SetText(second);
}

void CTreasureHouseDlg::SetHammerCursor(bool hammer) {
    m_bHammerCursor = hammer;
    CCursorMgr::Get().SetCursorType(hammer ? CursorType::Hammer : CursorType::Arrow);
}

void CTreasureHouseDlg::EnableBoard(bool enabled) const {
    EnableCtrl("WinMainTH", enabled);
}

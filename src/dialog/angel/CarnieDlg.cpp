#include "dialog/angel/CarnieDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/angel/AngelNavigation.h"
#include "net/msg/Hall.h"
#include "net/msg/LoveHouse.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// A list button that sends the rainbow tasks' request, and one that shows a picture and does nothing.
constexpr int32_t kRainbowRequest = -1, kNoAction = -2, kHidden = -3;

/// What each list button leads to on each page; the pictures are numbered button + 2 × page.
constexpr int32_t kFeatures[CCarnieDlg::kPages][CCarnieDlg::kListButtons] = {
    {NextDialog::kWishPoolEntry, kRainbowRequest, NextDialog::kTreasureHouse, NextDialog::kRefine},
    {NextDialog::kTreasureHouse, NextDialog::kRefine, NextDialog::kPuzzlePieces, NextDialog::kRightsGame},
    {NextDialog::kPuzzlePieces, NextDialog::kRightsGame, kNoAction, kHidden},
};

}  // namespace

CCarnieDlg::CCarnieDlg()
    : CDlgBase({.layout = "angel\\carnie.xml", .effects = DlgEffect::All, .closeOnEscape = true}) {}

void CCarnieDlg::Load() {
    // A close without a choice, by the escape key, leads nowhere, whatever the last dialog of the module left.
    AngelDlgMgr().m_nNextDlg = NextDialog::kNone;
    OnClick("carnieCancel", [this] { Choose(NextDialog::kNone); });
    OnClick("carnieClose", [this] { Choose(NextDialog::kNone); });
    OnClick("carnieCheck", [this] { Choose(NextDialog::kWishPoolEntry); });
    // The alchemy's own button leads to the treasure house, as it always has; the list's alchemy button refines.
    OnClick("RefineCheck", [this] { Choose(NextDialog::kTreasureHouse); });
    OnClick("PiecesCheck", [this] { Choose(NextDialog::kPuzzlePieces); });
    OnClick("SuperStarCheck", [this] { OnStarAgency(); });
    OnClickEach("carnieCheck%d", kListButtons, [this](int button) { OnListButton(button); });
    Find("wincarnieCheckold").Hide().Disable();
    Find("wincarnieCheck").Show().Enable();
    const auto scroll = Find<CCtlScrollBar>("emblem_scroll");
    scroll.With([](CCtlScrollBar& bar) {
        bar.SetRange(0, kPages - 1);
        bar.SetPos(bar.GetPos());
    });
    Listen(scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int page) { OnPageChange(page); });
    OnMessage(this, &CCarnieDlg::OnRainbowTasksAck);
}

void CCarnieDlg::Choose(int32_t next) {
    AngelDlgMgr().m_nNextDlg = next;
    Close();
}

void CCarnieDlg::OnPageChange(int page) {
    if (page == m_nPage || page < 0 || page >= kPages) return;
    m_nPage = page;
    CUIPicMgr& pictures = CUIPicMgr::Get();
    for (int button = 0; button < kListButtons; ++button) {
        const auto control = Find<CCtlButton>(Format("carnieCheck%d", button));
        if (kFeatures[page][button] == kHidden) {
            control.Hide();
            continue;
        }
        control.Show();
        const int picture = button + 2 * page;
        PictureFrames normal, lit, pushed;
        pictures.GetPicFormat(&normal, "angel\\carnieCheck%d_1.an", picture);
        pictures.GetPicFormat(&lit, "angel\\carnieCheck%d_2.an", picture);
        pictures.GetPicFormat(&pushed, "angel\\carnieCheck%d_3.an", picture);
        control.With([&](CCtlButton& c) {
            c.SetBackgroundFrames(normal);
            c.SetStatePictures(lit, ButtonState::Hover);
            c.SetStatePictures(lit, ButtonState::Focus);
            c.SetStatePictures(pushed, ButtonState::Pushed);
        });
    }
}

void CCarnieDlg::OnListButton(int button) {
    switch (const int32_t feature = kFeatures[m_nPage][button]) {
    case kRainbowRequest: return OnRainbowTasks();
    case kNoAction:
    case kHidden: return;
    default: return Choose(feature);
    }
}

void CCarnieDlg::OnRainbowTasks() {
    // The screen's answer to the request opens the rainbow tasks; nothing follows the hub.
    Choose(NextDialog::kNone);
    Send(RainbowTasksReq{});
}

void CCarnieDlg::OnRainbowTasksAck(const RainbowTasksAck& ack) {
    if (ack.result == 0) CPlayerInfoMgr::Get().Rainbow().SetState(ack.bytes, ack.values, LocalTime().Now());
    else if (ack.result == -1) Notice("数据库错误");
}

void CCarnieDlg::OnStarAgency() {
    if (IScreens::Get().GetCurrentId() == StateId::Room) {
        const CRoomData& room = CRoomData::Get();
        const CPlayerInfo* own = room.GetPlayerInOwnPlace();
        if (own && own->m_byReady && !room.IsMaster()) return Notice("准备状态下无法进入经纪公司，请先取消准备！");
    }
    // The love house lets the player out before the fade; the hub stays open until the screen changes.
    if (IScreens::Get().GetCurrentId() == StateId::CohabitHouse) Send(LoveHouseLeave{});
    IScreens::Get().EnterStarAgency();
}

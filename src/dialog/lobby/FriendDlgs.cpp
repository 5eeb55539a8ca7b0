/*
 * Two friend dialogs that both end in an AddFriendReq. The notice works through the shared
 * CFriendAddedQueue: the name on show stays at the front and is removed only on moving on or
 * confirming.
 */
#include "dialog/lobby/FriendDlgs.h"

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/LobbyDlgSetup.h"
#include "net/msg/Friend.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

CFriendNoticeDlg::CFriendNoticeDlg() : CDlgBase(SnappingDlg({})) {}

// The queue is checked before the layout is loaded, because ShowFront needs a front name.
void CFriendNoticeDlg::Load() {
    if (CFriendAddedQueue::Get().GetCount() == 0) return SetClosed();
    LoadDlgLayout("lobbydlg\\FriendNoticeDlg.xml");
    OnClick("AddFriend", [this] { Send(AddFriendReq{m_strName}); });
    OnClick("Next", [this] { OnNext(); });
    OnClick("Confirm", [this] { OnConfirm(); });
    ShowFront("已将你添加为好友");
}

void CFriendNoticeDlg::Update() {
    if (CFriendAddedQueue::Get().GetCount() <= 1) Find("Next").SetActive(false);
    const CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(m_strName);
    // A player who is not found counts as not yet a friend, so the button stays enabled.
    EnableCtrl("AddFriend", !player || !player->m_bFriend);
}

void CFriendNoticeDlg::ShowFront(std::string_view deed) {
    m_strName = CFriendAddedQueue::Get().Front();
    Find<CCtlLabel>("Text").SetTextF("%s%s", m_strName, deed);
    Update();
}

// At least two names must be queued, so that one is left to show after the removal.
void CFriendNoticeDlg::OnNext() {
    if (CFriendAddedQueue::Get().GetCount() <= 1) return;
    CFriendAddedQueue::Get().PopFront();
    ShowFront("已将你添加至好友列表");
}

// Button and Escape both lead here; without the check, a second call during closing would remove a
// name that was never shown.
void CFriendNoticeDlg::OnConfirm() {
    if (IsClosing()) return;
    CFriendAddedQueue::Get().PopFront();
    Close();
}

CAddFriendDlg::CAddFriendDlg() : CDlgBase(SnappingDlg("lobbydlg\\AddFriendDlg\\addfriend.xml", "btn_cancel")) {}

void CAddFriendDlg::Load() {
    constexpr Color kNameColor = 0xFF815105;
    const auto edit = Find<CCtlEdit>("playername").SetTextColor(kNameColor);
    // The handler outlives Load, so it holds its own copy of the edit handle. An empty name leaves
    // the dialog open.
    const auto onOk = [this, edit] {
        if (edit.GetText().empty()) return Notice("请选择邀请对象");
        Send(AddFriendReq{edit.GetText()});
        Close();
    };
    OnClick("btn_OK", onOk);
    Listen(edit, &CCtlEdit::OnEnter, onOk);
    edit.Call(&CCtlEdit::SetFocus);
}

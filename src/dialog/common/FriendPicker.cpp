/*
 * Fills a list control from CFriendNameList and copies a clicked name into the target edit box.
 * Bind looks up the controls and sets the closed state; after that the button shows or hides frame
 * and list together, and a pick closes both. A FriendListAck refills the rows whether or not the
 * picker is open.
 */
#include "dialog/common/FriendPicker.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "data/player/FriendNameList.h"
#include "net/msg/Friend.h"

using namespace Ctl2D;

CFriendPicker::CFriendPicker(CUiScope& owner, const FriendPickerControls& controls)
    : CUiComponent(owner), m_controls(controls) {
    OnMessage<FriendListAck>([this] { FillFriendList(); });
}

void CFriendPicker::Bind() {
    m_list = Find<CCtlReportList>(m_controls.list);
    OnClick(m_controls.button, [this] { OnFriendButton(); });
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnFriendPicked(row); });
    CloseList();
    FillFriendList();
}

void CFriendPicker::FillFriendList() {
    CCtlReportList* list = m_list.Get();
    // A FriendListAck can arrive before Bind has found the list; Bind then does the filling
    // itself.
    if (!list) return;
    list->DeleteAllItems();
    for (const std::string& name : CFriendNameList::Get().GetNames()) {
        const int row = list->AppendRow(name);
        list->SetCellColor(row, 0, m_controls.color);
        list->SetCellBold(row, 0, true);
    }
    list->UpdateScrollBar();
}

void CFriendPicker::CloseList() {
    HideCtrl(m_controls.frame);
    m_list.SetActive(false);
    Find<CCtlButton>(m_controls.button).SetChecked(false);
}

bool CFriendPicker::IsOpen() const {
    return m_list.IsVisible() && m_list.IsEnabled();
}

void CFriendPicker::OnFriendButton() {
    if (IsOpen()) {
        HideCtrl(m_controls.frame);
        m_list.SetActive(false);
        return;
    }
    ShowCtrl(m_controls.frame);
    m_list.SetActive(true);
}

void CFriendPicker::OnFriendPicked(int row) {
    const auto name = m_list.Get() ? m_list.Get()->GetCellText(row, 0) : std::nullopt;
    // A click on a row without a cell text leaves the box and the open list as they are.
    if (!name) return;
    Find<CCtlEdit>(m_controls.target).SetText(*name);
    CloseList();
}

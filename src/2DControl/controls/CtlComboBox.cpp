/*
 * Shows the chosen entry on a label and drops a child list of all entries when pressed. The box
 * runs on three shared states: m_bOpen, the focus lock that the list holds while it is down, and
 * m_pickTime. A press goes through OnInput to ToggleDrop, and the next OnUpdate places the list,
 * shows it and gives it the mouse. A pick only notes the time, and a later OnUpdate calls
 * ApplyPick, which copies the selected row to the label and reports a change.
 */
#include "2DControl/controls/CtlComboBox.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/effects/TweenEffects.h"
#include "system/InstanceMgr.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr int kBarWidth = 16;
constexpr int kRowsTop = 2;
constexpr uint32_t kDropMs = 300;
constexpr Vec2 kUpwardPivot{0, 60};
/// The picked row stays lit this long before the list goes.
constexpr uint32_t kPickMs = 100;
constexpr int kClickSound = 0;

}  // namespace

// The list and its one column exist from construction, so entries can be added before Create gives
// it a picture and a place. The child list is owned through AddChild; m_pList only refers to it.
CCtlComboBox::CCtlComboBox() : m_pList(&AddChild(std::make_unique<CCtlReportList>())) {
    m_pList->CreateColumns(1);
    m_pList->SetHoverSelect(true);
    m_pList->SetVisible(false);
    m_pList->OnSelect.Add([this](CCtlBase*, int) { OnListSelect(); });
}

bool CCtlComboBox::Create(std::string_view picture, const Rect& rect, const ListBox& listBox) {
    if (!CCtlLabel::Create(picture, rect)) return false;

    Size size = listBox.size;
    if (size == Size{}) {
        const Rect background = CUIPicMgr::Get().GetPicRect(CurrentUIFolder() + listBox.background).value_or(Rect{});
        size = {background.Width(), background.Height()};
    }
    m_pList->SetRowHeight(listBox.rowHeight);
    // The right strip stays free for the scroll bar, and the rows begin two pixels down. A size of
    // 100 by 80 gives the content rectangle 0, 2, 84, 82.
    m_pList->SetContentRect({0, kRowsTop, size.width - kBarWidth, size.height + kRowsTop});
    m_pList->SetColumnWidth(0, size.width - kBarWidth);
    if (!listBox.hoverPicture.empty()) m_pList->SetHoverPicture(listBox.hoverPicture);
    return m_pList->Create(listBox.background, Rect::FromSize(0, GetHeight() + 1, size.width, size.height),
                           listBox.bar);
}

void CCtlComboBox::SetCurSel(int index) {
    // The lookup is also the range check: for an index without a cell, the entry, text and
    // selection all stay as they were.
    const auto text = m_pList->GetCellText(index, 0);
    if (!text) return;
    m_nCurrent = index;
    SetText(*text);
    m_pList->SelectItem(index);
}

void CCtlComboBox::ToggleDrop() {
    m_bOpen = !m_bOpen;
    // Matters when the box is reopened while it is still closing: the old effect's OnFinish
    // handler would hide the list again.
    if (m_pDropEffect) m_pList->RemoveEffect(*m_pDropEffect);
    m_pDropEffect = &Ctl2D::AddEffect<CScaleEffect>(*m_pList, {.centre = m_bUpward ? kUpwardPivot : Vec2{},
                                                               .startScale = {1, m_bOpen ? 0.0f : 1.0f},
                                                               .endScale = {1, m_bOpen ? 1.0f : 0.0f},
                                                               .timing = {.duration = kDropMs}});
    m_pDropEffect->Restart();
    // Opening needs no more, since OnUpdate shows the list. Closing hides it only once it has
    // shrunk.
    if (m_bOpen) return;
    m_pDropEffect->OnFinish.Add([this](CCtlEffect*) { m_pList->SetVisible(false); });
    if (ListHoldsMouse()) SetFocusLock(false);
}

bool CCtlComboBox::OnInput(const UIEvent& event) {
    const bool inside = TrackHover(event);
    const bool press = event.kind == EventKind::LeftDown;
    if (ListHoldsMouse()) {
        // Anything but a press, and presses on the list itself, are left to the list. A press on
        // the box picks the selected row; one elsewhere closes without a pick.
        if (!press || m_pList->HitTestTree(ScreenPoint(event))) return false;
        if (inside) {
            OnListSelect();
            PlaySE(kClickSound);
        } else {
            ToggleDrop();
        }
        return true;
    }

    if (!inside || !SetFocus()) return false;
    if (press) {
        m_pList->SelectItem(m_nCurrent);
        ToggleDrop();
    }
    return true;
}

void CCtlComboBox::OnListSelect() {
    // Picking again within the delay starts it anew.
    m_pickTime = LocalTime().Now();
}

void CCtlComboBox::OnUpdate() {
    CCtlLabel::OnUpdate();
    // An open list keeps the mouse, which a box that has opened on top of it needs.
    if (m_bOpen && (IsDisabled() || CQelUIMgr::Get().HasContent(UiLayer::Top))) ToggleDrop();
    if (m_bOpen) {
        m_pList->SetPosition({0, static_cast<float>(m_bUpward ? -m_pList->GetHeight() : GetHeight())});
        m_pList->SetVisible(true);
        SetCaptureHolder(m_pList);
        SetFocusLock(true);
    }
    if (m_pickTime && LocalTime().Now() - *m_pickTime > kPickMs) ApplyPick();
}

void CCtlComboBox::ApplyPick() {
    m_pickTime.reset();
    m_bOpen = false;
    m_pList->SetVisible(false);

    const int before = m_nCurrent;
    SetCurSel(m_pList->GetSelectedItem());
    // SetCurSel keeps m_nCurrent if the list has no such row, so that case is as silent as picking
    // the same entry again.
    if (m_nCurrent != before) OnSelChange.Invoke(this, m_nCurrent, m_nCurrent);
}

}  // namespace Ctl2D

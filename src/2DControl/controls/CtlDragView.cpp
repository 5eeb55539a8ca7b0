/*
 * Turns presses, moves and releases into drag events, with one flag and one start point per
 * button. A press inside locks the focus to the view, so moves and the release still count outside
 * it, and EndDrag gives the mouse back.
 */
#include "2DControl/controls/CtlDragView.h"

#include "2DControl/QelUIMgr.h"
#include "system/input/UIEvent.h"

namespace Ctl2D {

bool CCtlDragView::OnInput(const UIEvent& event) {
    // Being hidden or disabled ends a drag, and its release never arrives.
    if (!IsFocusLocked() || !IsWithin(GetFocusHolder())) m_bLeftDragging = m_bRightDragging = false;

    const bool inside = TrackHover(event);
    if (!SetFocus() || !(inside || m_bLeftDragging || m_bRightDragging)) return false;

    if (event.kind == EventKind::LeftDown && inside) {
        m_bLeftDragging = true;
        m_leftStart = ScreenToLocal(ScreenPoint(event));
        SetFocusLock(true);
        CQelUIMgr::Get().SetCapture(true);
    } else if (event.kind == EventKind::RightDown && inside) {
        m_bRightDragging = true;
        m_rightStart = ScreenToLocal(ScreenPoint(event));
        SetFocusLock(true);
    } else if (event.kind == EventKind::LeftUp) {
        EndDrag(m_bLeftDragging, DragCode::kLeftEnd, event);
    } else if (event.kind == EventKind::RightUp) {
        EndDrag(m_bRightDragging, DragCode::kRightEnd, event);
    } else if (event.kind == EventKind::MouseMove) {
        // A handler of the left move may destroy the view, so the watch is checked before a member
        // is read again.
        const auto alive = GetWatch();
        if (m_bLeftDragging) OnClick.Invoke(DragCode::kLeftMove, this, static_cast<int>(event.b));
        if (!alive.expired() && m_bRightDragging) OnClick.Invoke(DragCode::kRightMove, this, static_cast<int>(event.b));
    }
    return true;
}

void CCtlDragView::EndDrag(bool& dragging, int code, const UIEvent& event) {
    if (!dragging) return;
    dragging = false;
    // With both buttons down, the mouse is kept until the second release. The event comes last
    // because its handler may destroy the view.
    if (!m_bLeftDragging && !m_bRightDragging) ReleaseMouse();
    OnClick.Invoke(code, this, static_cast<int>(event.b));
}

}  // namespace Ctl2D

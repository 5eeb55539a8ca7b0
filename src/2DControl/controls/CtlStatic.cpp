/*
 * Gives a picture window its input events, its frame timing and a common wheel switch for the
 * scroll bars beneath it. OnInput reports keys without consuming them, and lets a mouse press
 * through only if it hits the window. The wheel group works on a list that CollectScrollBars
 * fills, so that has to run before EnableWheelScroll can have an effect.
 */
#include "2DControl/controls/CtlStatic.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/effects/AnimationEffect.h"
#include "platform/InputEvent.h"
#include "system/input/UIEvent.h"

namespace Ctl2D {
namespace {

void FindScrollBars(const CSpriteWindow& window, std::vector<UiHandle<CCtlScrollBar>>& found) {
    for (CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* bar = dynamic_cast<CCtlScrollBar*>(child);
        // A slider passes the cast too, as it derives from the scroll bar; the type check keeps it
        // out of the group.
        if (bar && bar->GetType() == CtlType::ScrollBar) found.emplace_back(bar);
        FindScrollBars(*child, found);
    }
}

}  // namespace

bool CCtlStatic::Create(std::string_view picture, const Rect& rect, int32_t repeatTimes) {
    if (!SetPicture(picture, rect)) return false;
    if (!picture.empty()) SetBackground(picture, m_nFrameInterval, repeatTimes);
    return true;
}

bool CCtlStatic::OnInput(const UIEvent& event) {
    if (event.IsKey()) {
        auto& list = event.kind == EventKind::KeyDown ? OnKeyDown : OnKeyUp;
        list.Invoke(static_cast<int>(event.Code()), static_cast<int>(event.Flags()), this);
        return false;
    }

    // A handler may destroy this window. The watch is a local, so it can still be asked
    // afterwards, when no member may be touched.
    const auto alive = GetWatch();
    const bool move = event.kind == EventKind::MouseMove;
    const bool press = event.kind == EventKind::LeftDown;
    if (event.kind == EventKind::Wheel) OnWheel.Invoke(this, event.WheelDelta() / InputEvent::kWheelNotch);
    if (move) OnMouseMove.Invoke(this, event.X(), event.Y());
    if (alive.expired() || !TrackHover(event)) return false;

    if (move) OnMouseMove.Invoke(this, event.X(), event.Y());
    if (press && !CQelUIMgr::Get().HasCapture()) OnMouseDown.Invoke(this, event.X(), event.Y());
    if (press && !alive.expired() && m_bWheelGroup && !m_scrollBars.empty()) OnGroupClick.Invoke(this);
    // If a handler destroyed the window, the event counts as handled and SetFocus is not called.
    return alive.expired() || SetFocus();
}

void CCtlStatic::RestartAnimation() {
    if (GetBackground()) GetBackground()->Restart();
}

void CCtlStatic::SetFrameInterval(uint32_t ms) {
    m_nFrameInterval = ms;
    // Before Create there is no background, and the stored interval is handed over there.
    if (GetBackground()) GetBackground()->SetPeriod(ms ? ms : kDefaultFrameMs);
}

void CCtlStatic::CollectScrollBars() {
    m_scrollBars.clear();
    FindScrollBars(*this, m_scrollBars);
}

// Bars added since the last CollectScrollBars are not switched.
void CCtlStatic::EnableWheelScroll(bool enable) {
    if (!m_bWheelGroup) return;
    for (const auto& bar : m_scrollBars) bar.Call(&CCtlScrollBar::EnableMouseWheel, enable);
}

bool CCtlStatic::IsUnder(const UIEvent& event) const {
    return event.HasPoint() && HitTest(ScreenPoint(event));
}

bool CCtlStatic::TrackHover(const UIEvent& event) {
    const bool inside = IsUnder(event);
    SetHover(event, inside);
    return inside;
}

void CCtlStatic::ReleaseMouse() const {
    // The lock is shared, so a window that doesn't hold the focus must not lift another's.
    if (GetFocusHolder() == this) SetFocusLock(false);
}

Vec2 CCtlStatic::ScreenPoint(const UIEvent& event) {
    return {static_cast<float>(event.X()), static_cast<float>(event.Y())};
}

Point CCtlStatic::LocalPoint(const UIEvent& event) const {
    const Vec2 local = ScreenToLocal(ScreenPoint(event));
    return {TruncToInt(local.x), TruncToInt(local.y)};
}

}  // namespace Ctl2D

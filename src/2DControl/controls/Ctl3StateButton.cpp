/*
 * Turns the button into a toggle that acts on the press: OnLeftDown fires OnClick, whose sink
 * flips the check, and the release reports no click.
 */
#include "2DControl/controls/Ctl3StateButton.h"

#include "system/input/UIEvent.h"

namespace Ctl2D {

bool CCtl3StateButton::OnInput(const UIEvent& event) {
    // Swallows one event of whatever kind, then clears both flags, so the next is handled
    // normally.
    if (m_bJustShown || m_bJustEnabled) {
        m_bJustShown = m_bJustEnabled = false;
        return true;
    }
    // A checked box is pushed already, so the pointer passing over it is no news.
    if (IsChecked() && event.kind == EventKind::MouseMove && IsUnder(event)) {
        TrackHover(event);
        return SetFocus();
    }
    return TrackPointer(event);
}

void CCtl3StateButton::SetVisible(bool visible) {
    // Read before the base call changes it. Showing a box that is already visible leaves the flag
    // off.
    m_bJustShown = !IsVisible();
    CCtlButton::SetVisible(visible);
}

void CCtl3StateButton::SetEnabled(bool enabled) {
    m_bJustEnabled = IsDisabledItself();
    CCtlButton::SetEnabled(enabled);
}

void CCtl3StateButton::OnClickSink(int code) {
    if (code == kClickCode) SetChecked(!IsChecked());
    CCtlButton::OnClickSink(code);
}

void CCtl3StateButton::OnLeftDown(const UIEvent& event) {
    OnClick.Invoke(kClickCode, this, static_cast<int>(event.b));
}

void CCtl3StateButton::OnLeftUp(const UIEvent&, bool, bool inside) {
    if (!inside) OnHover.Invoke(this, kHoverLeave);
}

}  // namespace Ctl2D

#pragma once

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

/// A window that hides and disables itself when one of its buttons is clicked or the player presses outside it; that
/// press goes no further.
class CCtlPopMenu final : public CCtlStatic {
public:
    CCtlPopMenu() { TakeOpener(); }

    CtlType GetType() const override { return CtlType::PopMenu; }
    bool OnInput(const UIEvent& event) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;

    /// Puts a corner at the pointer, so that the menu stays on the screen.
    void MoveToMouse();
    void ResetPosition();
    /// Stands the menu beside `anchor`, the button that opens it: to its left, or to its right where the left has no
    /// room, level with its top and within the screen, so that a column of buttons stays in sight.
    void MoveBeside(const CSpriteWindow& anchor);
    /// Whether the menu is up and takes clicks.
    bool IsOpen() const { return IsVisible() && !IsDisabled(); }
    /// Hides and disables it, as a click outside does.
    void Close();
    /// The next click on one of its buttons leaves the menu open.
    void KeepOpenOnce() { m_bKeepOpen = true; }
    /// The control whose click opened the menu last; null for a menu that opened otherwise, on a key, a message or a
    /// timer.
    const CCtlBase* GetOpener() const { return m_opener.Get(); }
    /// Whether the click that opened the menu last was on `control`. The pointer is likely to rest there, and the
    /// control's tip would stand over the menu.
    bool WasOpenedBy(const CCtlBase& control) const { return GetOpener() == &control; }

private:
    void BindButtons();
    void OnButtonClick();
    /// Called as the menu opens: the control that took the click, if a click is opening it.
    void TakeOpener();
    void OnStateChanged(bool wasOpen);

    bool m_bButtonsBound = false;
    bool m_bKeepOpen = false;
    UiHandle<CCtlBase> m_opener;
    CLifetime m_lifetime;
};

}  // namespace Ctl2D

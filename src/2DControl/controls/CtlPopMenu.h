#pragma once

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

/// A window that hides and disables itself when one of its buttons is clicked or the player presses outside it.
class CCtlPopMenu final : public CCtlStatic {
public:
    CtlType GetType() const override { return CtlType::PopMenu; }
    bool OnInput(const UIEvent& event) override;

    /// Puts a corner at the pointer, so that the menu stays on the screen.
    void MoveToMouse();
    void ResetPosition();
    /// Hangs the menu from the bottom of `anchor`, the button that opens it, within the screen.
    void MoveUnder(const CSpriteWindow& anchor);
    /// Whether the menu is up and takes clicks.
    bool IsOpen() const { return IsVisible() && !IsDisabled(); }
    /// Hides and disables it, as a click outside does.
    void Close();
    /// The next click on one of its buttons leaves the menu open.
    void KeepOpenOnce() { m_bKeepOpen = true; }

private:
    void BindButtons();
    void OnButtonClick();

    bool m_bButtonsBound = false;
    bool m_bKeepOpen = false;
    CLifetime m_lifetime;
};

}  // namespace Ctl2D

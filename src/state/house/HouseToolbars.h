#pragma once

#include "2DControl/dialog/UiScope.h"

/// A house screen's two toolbars, which slide out of view and back at the player's wish: "uihide" sends them out,
/// "uidisplay" brings them back, and each shows only while it can be used. They begin out of view.
class CHouseToolbars final : public CUiComponent {
public:
    explicit CHouseToolbars(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded.
    void Bind();
    /// Out of view they come in, with their sound; in view they go out.
    void Toggle();
    /// The screen's entry: in, if they are out.
    void SlideIn();
    /// On leaving; the buttons stay as they are.
    void SlideOut() const;
    bool AreHidden() const { return m_bHidden; }

private:
    bool m_bHidden = true;
};

#pragma once

#include "2DControl/controls/CtlButton.h"

namespace Ctl2D {

/// A column of equal buttons, named after it with "_0", "_1"... Their events arrive as its OnItem events.
class CCtlComboButton final : public CCtlLabel {
public:
    /// `rect` is that of the first button. They all start with this control's name and caption.
    bool Create(const ButtonPictures& pictures, const Rect& rect, int count, int spacing = 0);
    CtlType GetType() const override { return CtlType::ComboButton; }
    bool OnInput(const UIEvent&) override { return false; }
    bool Render(const CSpriteWindow* parent) override;

    /// Shows and enables the first `count` buttons, and hides and disables the others.
    void SetCount(int count);
    /// Hidden ones too.
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    /// Null for an index out of range.
    CCtlButton* GetButton(int index) const;
    void SetItemText(int index, std::string_view text);
    /// Of every button.
    void SetTextColor(Color color) override;

private:
    void Forward(CCtlButton& button, int index);

    std::vector<CCtlButton*> m_buttons;
};

}  // namespace Ctl2D

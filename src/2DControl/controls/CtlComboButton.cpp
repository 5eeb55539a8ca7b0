/*
 * Builds a column of buttons from one set of pictures and passes their events on with the button's
 * index. Create makes and stores the buttons, and Forward ties each one's events to this
 * control's. The later setters work on the stored buttons, while the control's own caption only
 * serves as their starting text.
 */
#include "2DControl/controls/CtlComboButton.h"

#include "system/render/UIPicMgr.h"

namespace Ctl2D {

bool CCtlComboButton::Create(const ButtonPictures& pictures, const Rect& rect, int count, int spacing) {
    if (!SetPicture(pictures.normal, rect)) return false;

    const Rect normal = CUIPicMgr::Get().GetPicRect(CurrentUIFolder() + pictures.normal).value_or(GetLocalRect());
    // The buttons are spaced by the height of the normal picture, not of `rect`. With a picture 24
    // high and a spacing of 4, the third button is at y = 56.
    const float step = static_cast<float>(normal.Height()) + static_cast<float>(spacing);
    for (int i = 0; i < count; ++i) {
        auto* button = CreateChild<CCtlButton>(*this, pictures, GetLocalRect());
        if (!button) return false;
        button->SetPosition({0, static_cast<float>(i) * step});
        button->SetName(Format("%s_%d", GetName(), i));
        button->CopyCaption(*this);
        button->SetHoverSound(Se::kMenuHover);
        button->EnableHoverSound(true);
        Forward(*button, i);
        m_buttons.push_back(button);
    }
    return true;
}

// The handlers keep `this` and a copy of the index, so they rely on the control outliving any
// event of its buttons.
void CCtlComboButton::Forward(CCtlButton& button, int index) {
    button.OnClick.Add([this, index](int, CCtlBase*, int) { OnItemClick.Invoke(this, index); });
    button.OnDoubleClick.Add([this, index](CCtlBase*, int) { OnItemDoubleClick.Invoke(this, index); });
    button.OnRightDown.Add([this, index](CCtlBase*, int) { OnItemRightDown.Invoke(this, index); });
    button.OnHover.Add([this, index](CCtlBase*, int state) { OnItemHover.Invoke(this, state, index); });
}

bool CCtlComboButton::Render(const CSpriteWindow* parent) {
    return CCtlStatic::Render(parent);  // NOLINT(bugprone-parent-virtual-call): the buttons show the caption.
}

// Makes no buttons: a count above those from Create shows them all, and zero or less hides them
// all.
void CCtlComboButton::SetCount(int count) {
    for (int i = 0; i < GetButtonCount(); ++i) {
        GetButton(i)->SetVisible(i < count);
        GetButton(i)->SetEnabled(i < count);
    }
}

CCtlButton* CCtlComboButton::GetButton(int index) const {
    return index >= 0 && index < GetButtonCount() ? m_buttons[static_cast<size_t>(index)] : nullptr;
}

void CCtlComboButton::SetItemText(int index, std::string_view text) {
    if (CCtlButton* button = GetButton(index)) button->SetText(text);
}

void CCtlComboButton::SetTextColor(Color color) {
    CCtlLabel::SetTextColor(color);
    for (CCtlButton* button : m_buttons) button->SetTextColor(color);
}

}  // namespace Ctl2D

/*
 * Joins a picture window to a rich text object that holds the text and the keyboard focus. OnInput
 * handles the mouse and moves that focus, and Render draws the text over the picture.
 */
#include "2DControl/controls/CtlEdit.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "system/input/UIEvent.h"

namespace Ctl2D {

bool CCtlEdit::Create(std::string_view picture, const Rect& rect) {
    if (!CCtlStatic::Create(picture, rect)) return false;
    m_richText.Attach(GetLocalRect());
    return true;
}

bool CCtlEdit::OnInput(const UIEvent& event) {
    const bool inside = TrackHover(event);
    const bool press = event.kind == EventKind::LeftDown;
    if (press && !inside && CRichText::GetFocused() == &m_richText && !HasStyle(EditStyle::kAlwaysFocus))
        CRichText::FocusSink();
    // The qualified name matters: this class's own SetFocus, called below for a press, hides it
    // and takes the keyboard instead.
    if (!inside || !CSpriteWindow::SetFocus()) return false;

    if (press) {
        SetFocus();
        OnClick.Invoke(0, this, 0);
        CQelUIMgr::Get().SetCapture(true);
    }
    return true;
}

bool CCtlEdit::Render(const CSpriteWindow* parent) {
    if (!CCtlStatic::Render(parent)) return false;
    m_richText.Draw();
    return true;
}

void CCtlEdit::SetBold(bool bold) {
    m_richText.SetFont(bold ? FontSpec{.weight = FontSpec::kBold}.Resolve() : FontHandle{});
}

}  // namespace Ctl2D

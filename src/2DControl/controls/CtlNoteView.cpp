/*
 * Passes input, updates and drawing on from a picture window to its note board, which may be
 * absent.
 */
#include "2DControl/controls/CtlNoteView.h"

namespace Ctl2D {

bool CCtlNoteView::OnInput(const UIEvent& event) {
    // The base handler may end in this control's destruction, so the board is reached only while
    // the watch is alive.
    const auto alive = GetWatch();
    const bool handled = CCtlStatic::OnInput(event);
    if (!alive.expired() && m_pBoard) m_pBoard->OnKey(event);
    return handled;
}

void CCtlNoteView::OnUpdate() {
    UpdateTooltip();
    if (m_pBoard) m_pBoard->Update();
}

bool CCtlNoteView::Render(const CSpriteWindow* parent) {
    if (!CCtlStatic::Render(parent)) return false;
    if (m_pBoard) m_pBoard->Draw(*this);
    return true;
}

bool CCtlBeatupNote::Create(std::string_view picture, const Rect& rect, const Lines& lines, CNoteBoard::Setup setup) {
    if (!CCtlStatic::Create(picture, rect)) return false;
    const float centre = static_cast<float>(GetWidth()) / 2;
    setup.width = GetWidth();
    setup.leftOffset = lines.offsetL;
    // With a width of 200, centerLineL 30 and offsetL 10, the left range runs from 70 to 110.
    setup.left = {centre - lines.centerLineL, centre + lines.offsetL};
    setup.right = {centre - lines.offsetR, centre + lines.centerLineR};
    SetBoard(std::make_unique<CNoteBoard>(std::move(setup)));
    return true;
}

}  // namespace Ctl2D

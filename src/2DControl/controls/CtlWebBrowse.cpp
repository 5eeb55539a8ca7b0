/*
 * Shows a flat panel with a centred note where a page would be; opening and closing only switch
 * that panel, while the control itself stays.
 */
#include "2DControl/controls/CtlWebBrowse.h"

namespace Ctl2D {
namespace {

constexpr Color kPanelColor = 0xFFF2F2F2;
constexpr Color kNoteColor = 0xFF505050;

}  // namespace

bool CCtlWebBrowse::Create(std::string_view /*url*/, const Rect& rect) {
    // A failed first call leaves both flags unset, so the next call tries the placing again.
    if (!m_bCreated && !CCtlStatic::Create({}, rect)) return false;
    m_bCreated = m_bOpen = true;
    return true;
}

bool CCtlWebBrowse::Render(const CSpriteWindow* parent) {
    if (!CCtlStatic::Render(parent)) return false;
    if (m_bOpen && !IsDisabled()) {
        FillRect(GetLocalRect(), WithAlpha(kPanelColor, AlphaOf(GetPackedColor())));
        DrawText({}, "此版本无法显示网页", GetLocalRect(), TextFlags::Center | TextFlags::VCenter, kNoteColor);
    }
    return true;
}

void CCtlWebBrowse::CloseBrowser() {
    m_bOpen = false;
}

}  // namespace Ctl2D

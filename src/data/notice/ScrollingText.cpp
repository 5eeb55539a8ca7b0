/*
 * Derives a line's position from the time since its pass began, so nothing has to be advanced per
 * frame.
 */
#include "data/notice/ScrollingText.h"

#include "system/InstanceMgr.h"

bool CScrollingText::Start(std::string text) {
    const int width = WidthOf(text);
    if (width == 0) return false;
    m_strText = std::move(text);
    m_nWidth = width;
    Restart();
    return true;
}

void CScrollingText::Restart() {
    m_nPassStart = LocalTime().Now();
}

int CScrollingText::GetOffset() const {
    constexpr uint32_t kMsPerPixel = 20;
    // After 1000 ms the offset is 50. A text 200 wide in a strip of 336 has passed at offset 537.
    return static_cast<int>((LocalTime().Now() - m_nPassStart) / kMsPerPixel);
}

FontHandle CScrollingText::Font() {
    return CFontMgr::Get().GetFont("SimSun", 14);
}
int CScrollingText::WidthOf(std::string_view text) {
    return CFontMgr::Get().MeasureText(Font(), text).width;
}

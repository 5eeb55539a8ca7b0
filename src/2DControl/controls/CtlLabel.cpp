/*
 * Draws one text over a picture in one of three ways: plain, as a scrolling marquee, or as lines
 * with expression pictures. Setters that affect the layout only mark the lines stale, and Render
 * lays them out before drawing. OnUpdate steps the colour and marquee modes on a timer. The font
 * is looked up on first use and kept in m_hFont until the font description changes.
 */
#include "2DControl/controls/CtlLabel.h"

#include <array>

#include "2DControl/QelUIMgr.h"
#include "base/Gbk.h"
#include "system/InstanceMgr.h"
#include "system/input/UIEvent.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {
namespace {

constexpr uint32_t kModeStepMs = 250;
constexpr std::array<Color, 4> kBlinkColors{0xFF000000, 0x80000000, 0x00000000, 0x80000000};
constexpr std::array kCycleColors{
    Argb(255, 255, 18, 215), Argb(255, 204, 26, 222), Argb(255, 153, 34, 228), Argb(255, 102, 41, 235),
    Argb(255, 51, 49, 241),  Argb(255, 0, 57, 248),   Argb(255, 51, 49, 241),  Argb(255, 102, 41, 235),
    Argb(255, 153, 34, 228), Argb(255, 204, 26, 222),
};

}  // namespace

FontHandle FontSpec::Resolve() const {
    return CFontMgr::Get().GetFont(face, height, weight, italic);
}

CCtlLabel::CCtlLabel() : m_nModeStamp(LocalTime().Now()) {}

bool CCtlLabel::OnInput(const UIEvent& event) {
    const bool pressed = event.kind == EventKind::LeftDown && IsUnder(event);
    CCtlStatic::OnInput(event);
    if (pressed) CQelUIMgr::Get().SetCapture(true);
    return false;
}

void CCtlLabel::OnUpdate() {
    UpdateTooltip();
    for (const InlineLine& line : m_lines) UpdateInlineElements(line.elements);
    if (LocalTime().CheckElapsed(m_nModeStamp, kModeStepMs, true)) StepTextMode();
}

bool CCtlLabel::Render(const CSpriteWindow* parent) {
    if (!CCtlStatic::Render(parent)) return false;
    // Waiting until now lets several setters in a row cost a single layout.
    if (m_bLinesStale) LayOutExpressions();
    if (!m_lines.empty()) DrawExpressionLines();
    else if (!IsTextEmpty()) DrawText(GetFontHandle(), GetShownText(), GetLocalRect(), GetTextFlags(), m_textColor);
    return true;
}

void CCtlLabel::SetText(std::string_view text) {
    // Setting the same text repeatedly must not send a running marquee back to its start.
    if (text == m_strText) return;
    m_strText = text;
    m_bLinesStale = true;
    if (m_mode == ScrollMode::Marquee) StartMarquee();
}

void CCtlLabel::SetFontSpec(const FontSpec& font) {
    if (font == m_font) return;
    m_font = font;
    // Drops a handle from SetFontHandle too; GetFontHandle then looks the font up by its
    // description. An equal description has returned above and leaves such a handle in place.
    m_hFont.reset();
    m_bLinesStale = true;
}

void CCtlLabel::SetFontName(std::string_view face) {
    SetFontSpec({std::string(face), m_font.height, m_font.weight, m_font.italic});
}

void CCtlLabel::SetFontHeight(int height) {
    SetFontSpec({m_font.face, height, m_font.weight, m_font.italic});
}

void CCtlLabel::SetBold(bool bold) {
    SetFontSpec({m_font.face, m_font.height, bold ? FontSpec::kBold : FontSpec::kNormal, m_font.italic});
}

void CCtlLabel::SetItalic(bool italic) {
    SetFontSpec({m_font.face, m_font.height, m_font.weight, italic});
}

void CCtlLabel::SetFontHandle(FontHandle font) {
    m_hFont = font;
    m_bLinesStale = true;
}

FontHandle CCtlLabel::GetFontHandle() {
    if (!m_hFont) m_hFont = m_font.Resolve();
    return *m_hFont;
}

void CCtlLabel::SetSingleLine(bool singleLine) {
    m_bSingleLine = singleLine;
    m_bLinesStale = true;
}

TextFlags CCtlLabel::GetTextFlags() const {
    return m_bSingleLine ? m_align | m_vAlign | TextFlags::SingleLine : m_align | m_vAlign;
}

void CCtlLabel::SetScrollMode(ScrollMode mode) {
    m_mode = mode;
    m_bLinesStale = true;
    if (mode == ScrollMode::Marquee) StartMarquee();
}

void CCtlLabel::EnableExpressions(bool enable) {
    m_bExpressions = enable;
    m_bLinesStale = true;
}

void CCtlLabel::CopyCaption(const CCtlLabel& from) {
    SetText(from.m_strText);
    SetTextColor(from.m_textColor);
    // Copies the description only, so a handle given to `from` by SetFontHandle is not taken over.
    SetFontSpec(from.m_font);
    m_align = from.m_align;
    m_vAlign = from.m_vAlign;
}

void CCtlLabel::StepTextMode() {
    // The colour modes write over m_textColor, so the colour set before is not restored when they
    // end. With a step of 250 ms, the four blink colours take one second and the ten cycle colours
    // two and a half.
    switch (m_mode) {
    case ScrollMode::Blink: m_textColor = kBlinkColors[m_nCycle++ % kBlinkColors.size()]; break;
    case ScrollMode::ColorCycle: m_textColor = kCycleColors[m_nCycle++ % kCycleColors.size()]; break;
    case ScrollMode::Marquee: StepMarquee(); break;
    case ScrollMode::ResetColor: m_textColor = kBlack; break;
    case ScrollMode::Plain: break;
    }
}

void CCtlLabel::StartMarquee() {
    // At least 1, since it is a divisor below.
    const int blank = std::max(TextWidth(GetFontHandle(), " "), 1);
    const int width = std::clamp(GetWidth(), 1, kScreenWidth);
    // Rounded up so that the blanks fill the whole width: 100 pixels with blanks of 6 give 105 / 6
    // = 17. It is at least 1, which also keeps the divisor in StepMarquee from being zero for an
    // empty text.
    m_nMarqueePad = static_cast<size_t>((width + blank - 1) / blank);
    m_nMarqueePosition = 0;
    m_strMarquee.assign(m_nMarqueePad, ' ');
}

void CCtlLabel::StepMarquee() {
    const bool inText = m_nMarqueePosition < m_strText.size();
    const std::string next =
        inText ? m_strText.substr(m_nMarqueePosition, Gbk::CharSize(m_strText, m_nMarqueePosition)) : " ";
    // The position runs through the text and then the blanks. A text of 10 bytes with 17 blanks
    // starts over after 27. Whole characters are moved, so a double-byte one is never split.
    m_nMarqueePosition = (m_nMarqueePosition + next.size()) % (m_strText.size() + m_nMarqueePad);
    m_strMarquee.erase(0, Gbk::CharSize(m_strMarquee, 0));
    m_strMarquee += next;
    // A double-byte character is as wide as two blanks, and must not push the text out of the label.
    while (m_strMarquee.size() > std::max(m_nMarqueePad, next.size()))
        m_strMarquee.erase(0, Gbk::CharSize(m_strMarquee, 0));
}

void CCtlLabel::LayOutExpressions() {
    m_bLinesStale = false;
    m_lines.clear();
    // No lines means that Render draws the shown text plainly, which a marquee needs because it
    // shows m_strMarquee.
    if (!m_bExpressions || m_mode == ScrollMode::Marquee || FindExpressions(m_strText).empty()) return;

    const int width = m_bSingleLine ? kNoWrap : GetWidth();
    for (std::string_view rest : m_bSingleLine ? std::vector<std::string_view>{m_strText} : Gbk::Lines(m_strText)) {
        // The body runs at least once, so an empty line still gets an entry and keeps its height.
        // For other lines, the loop ends only if FitLine takes some text each time.
        do {
            m_lines.push_back(FitLine(rest, GetFontHandle(), width, true));
            rest.remove_prefix(m_lines.back().text.size());
        } while (!rest.empty());
    }
}

void CCtlLabel::DrawExpressionLines() {
    const auto heightOf = [&](const InlineLine& line) {
        return line.elements.empty() ? m_font.height : kExpressionSize;
    };
    // The vertical alignment plays no part here. A block of 60 in a label 40 high starts at -10
    // and overhangs both edges equally.
    int total = 0;
    for (const InlineLine& line : m_lines) total += heightOf(line);

    // The pictures make the block taller than the text alone; it stays centred.
    int top = (GetHeight() - total) / 2;
    for (const InlineLine& line : m_lines) {
        DrawInlineText(*this, {0, top}, line.text, line.elements, GetFontHandle(), m_textColor);
        top += heightOf(line);
    }
}

bool CCtlLabel2::Render(const CSpriteWindow* parent) {
    return CCtlStatic::Render(parent);  // NOLINT(bugprone-parent-virtual-call): the label's part is the text.
}

}  // namespace Ctl2D

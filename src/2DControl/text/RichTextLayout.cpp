/*
 * Breaks an edit text into lines, draws it and moves the caret from line to line. Draw takes a
 * snapshot in PrepareDrawing, with the composition already in the text; DrawSingleLine or
 * DrawLines then picks the part in view and hands it to DrawLine. Positions are byte offsets into
 * the text, and line lengths count the line ends too. Drawing also updates the first visible line
 * and the place for the input method, which SyncTextInput reads later.
 */
#include <algorithm>

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/text/InlineText.h"
#include "2DControl/text/RichText.h"
#include "base/Gbk.h"
#include "system/InstanceMgr.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {
namespace {

constexpr Color kFocusedMark = 0xFF9CBADE;
constexpr Color kUnfocusedMark = 0xFFAEAEA1;
constexpr uint32_t kBlinkMs = 500;
/// The caret is a glyph, whose stroke is in the middle of its cell.
constexpr int kCaretOffset = 3;

struct LinePlace {
    size_t line = 0, start = 0;
};

/// A position at the end of a line belongs to the next one, if there is one.
LinePlace FindLine(const std::vector<size_t>& lengths, size_t position) {
    LinePlace place;
    while (place.line + 1 < lengths.size() && position >= place.start + lengths[place.line])
        place.start += lengths[place.line++];
    return place;
}

std::string_view WithoutLineEnd(std::string_view line) {
    return line.substr(0, line.find_first_of("\r\n"));
}

}  // namespace

struct CRichText::DrawnText {
    std::string text;
    size_t caret = 0;
    bool caretShown = false;
    CEditBuffer::Range mark{0, 0};  ///< The selection or the composition.
    Color markColor = kFocusedMark;
};

std::vector<size_t> CRichText::BreakLines(std::string_view text, const Rect& rect) const {
    const CFontD3DWin* font = CFontMgr::Get().Resolve(m_hFont);
    if (!font || m_owner.IsSingleLine()) return {text.size()};

    std::vector<TextLine> lines;
    ::BreakLines(*font, text, TextFlags::Left, LineWidthIn(rect), &lines);
    // Measured from one line's beginning to the next, so that line ends count: beginnings at 0 and
    // 3 in "ab\ncd" give 3 and 2.
    std::vector<size_t> lengths;
    for (size_t i = 0; i < lines.size(); ++i)
        lengths.push_back((i + 1 < lines.size() ? lines[i + 1].begin : text.size()) - lines[i].begin);
    // Unlike a text that is only shown, this one needs a line for the caret after its last line end.
    if (text.ends_with('\r') || text.ends_with('\n')) lengths.push_back(0);
    return lengths;
}

void CRichText::MoveCaretLine(bool up, bool select) {
    const std::string_view text = m_buffer.GetText();
    const std::vector<size_t> lengths = BreakLines(text, m_rect);
    const LinePlace from = FindLine(lengths, m_buffer.GetCaret());
    if (up ? from.line == 0 : from.line + 1 == lengths.size()) return;

    const size_t length = lengths[up ? from.line - 1 : from.line + 1];
    const size_t start = up ? from.start - length : from.start + lengths[from.line];
    // Leaving out the line end keeps the caret in front of it: going up from byte 8 with lengths 3
    // and 6, column 5 is cut to 2 if the upper line is "ab\n".
    const size_t column = std::min(m_buffer.GetCaret() - from.start, WithoutLineEnd(text.substr(start, length)).size());
    m_buffer.MoveCaret(start + column, select);
}

int CRichText::GetLineHeight() const {
    // At least 1, because DrawLines divides by it.
    return std::max(CFontMgr::Get().MeasureText(m_hFont, "1").height, 1);
}

void CRichText::Draw() {
    const DrawnText drawn = PrepareDrawing();
    if (m_owner.IsSingleLine()) DrawSingleLine(drawn);
    else DrawLines(drawn);
}

CRichText::DrawnText CRichText::PrepareDrawing() const {
    DrawnText drawn{.text = GetText()};
    // One star for each byte, not each character, so that the caret and selection offsets still
    // fit the text.
    if (HasStyle(EditStyle::kPassword)) drawn.text.assign(drawn.text.size(), '*');
    drawn.caret = std::min(m_buffer.GetCaret() + m_strComposition.size(), drawn.text.size());

    const bool blinkOn = LocalTime().Now() / kBlinkMs % 2 == 0;
    if (!HasFocus()) drawn.markColor = kUnfocusedMark;
    // A selection comes first, then the composition, whose mark blinks in place of the caret; the
    // caret shows only without either.
    if (m_buffer.HasSelection()) drawn.mark = m_buffer.GetSelection();
    else if (m_strComposition.empty()) drawn.caretShown = blinkOn && HasFocus();
    else if (blinkOn) drawn.mark = {m_buffer.GetCaret(), drawn.caret};
    return drawn;
}

void CRichText::DrawSingleLine(const DrawnText& drawn) {
    const std::string_view text = drawn.text;
    const auto fits = [&](size_t start, size_t end) {
        return TextWidth(m_hFont, text.substr(start, end - start)) <= LineWidthIn(m_rect);
    };
    // The buffer has scrolled to its own caret, but knows nothing of the composition.
    size_t start = std::min(m_buffer.GetScrollStart(), drawn.caret);
    while (start < drawn.caret && !fits(start, drawn.caret)) start += Gbk::CharSize(text, start);
    // The text before the caret has the first claim on the width, and what follows it fills the
    // rest. With 93 pixels and 8 a character, a caret at 20 moves a start of 5 up to 9, as 11
    // characters take 88.
    size_t end = drawn.caret;
    while (end < text.size() && fits(start, end + Gbk::CharSize(text, end))) end += Gbk::CharSize(text, end);
    DrawLine(drawn, start, end, 0, {.caret = true, .input = true});
}

void CRichText::DrawLines(const DrawnText& drawn) {
    const std::vector<size_t> lengths = BreakLines(drawn.text, m_rect);
    const auto visible = static_cast<size_t>(std::max((m_rect.Height() - 2 * kMargin) / GetLineHeight(), 1));
    const size_t caretLine = FindLine(lengths, drawn.caret).line;
    // A composition may begin on a line above its end.
    const size_t inputLine = FindLine(lengths, m_buffer.GetCaret()).line;
    m_nFirstLine = std::clamp(m_nFirstLine, caretLine + 1 - std::min(visible, caretLine + 1), caretLine);

    size_t start = 0;
    for (size_t line = 0; line < std::min(lengths.size(), m_nFirstLine + visible); start += lengths[line++]) {
        if (line >= m_nFirstLine)
            DrawLine(drawn, start, start + lengths[line], static_cast<int>(line - m_nFirstLine),
                     {.caret = line == caretLine, .input = line == inputLine});
    }
}

void CRichText::DrawLine(const DrawnText& drawn, size_t start, size_t end, int row, LineHolds holds) {
    const std::string_view text = drawn.text;
    const int height = GetLineHeight();
    const int top = m_rect.top + kMargin + row * height;
    const auto placeOf = [&](size_t from, size_t to) {
        const int left = m_rect.left + kMargin + kIndent + TextWidth(m_hFont, text.substr(start, from - start));
        return Rect::FromSize(left, top, TextWidth(m_hFont, text.substr(from, to - from)), height);
    };
    const auto print = [&](size_t from, size_t to, Color color) {
        m_owner.DrawText(m_hFont, text.substr(from, to - from), placeOf(from, to), TextFlags::SingleLine, color);
    };

    // The part of the mark on this line: for bytes 10 to 20, a mark of 5 to 14 gives 10 to 14, and
    // one of 2 to 6 gives an empty range at 10.
    const size_t markStart = std::clamp(drawn.mark.start, start, end);
    const size_t markEnd = std::clamp(drawn.mark.end, markStart, end);
    if (markStart < markEnd) m_owner.FillRect(placeOf(markStart, markEnd), drawn.markColor);
    print(start, markStart, m_owner.GetTextColor());
    print(markStart, markEnd, kBlack);
    print(markEnd, end, m_owner.GetTextColor());

    if (holds.input) {
        // Clamped because a long composition can scroll its own start out of a single line.
        const size_t inputAt = std::clamp(m_buffer.GetCaret(), start, end);
        m_inputPlace = placeOf(inputAt, inputAt);
    }
    if (!holds.caret || !drawn.caretShown) return;
    const Rect caret = placeOf(drawn.caret, drawn.caret).Offset({-kCaretOffset, 0});
    m_owner.DrawText(m_hFont, "|", caret, TextFlags::SingleLine, m_caretColor);
}

}  // namespace Ctl2D

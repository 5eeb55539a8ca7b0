/*
 * Splits GBK text into lines in one pass and measures the result. BreakLines finds the line ends
 * and character sizes, CharAdvance gives the widths, and CLineFiller keeps the running line and
 * decides where it wraps. Characters have to reach the filler in text order, since its positions
 * and widths describe the line in progress.
 */
#include "system/render/TextLayout.h"

#include <algorithm>
#include <optional>

#include "base/Gbk.h"

namespace {

constexpr int kSpacesPerTab = 8;

/// Fills lines a character at a time.
class CLineFiller {
public:
    CLineFiller(int maxWidth, std::vector<TextLine>* lines) : m_nMaxWidth(maxWidth), m_pLines(lines) {}

    void AddChar(size_t position, char first, int advance) {
        const bool blank = first == ' ' || first == '\t';
        // A word may move to the next line if a blank came before it on this line. A blank or a
        // GBK lead byte ends that chance, so double-byte text breaks at the character that does
        // not fit.
        if (blank || static_cast<uint8_t>(first) >= 0x80) m_word.reset();
        else if (m_bAfterBlank) m_word = Break{position, m_nWidth};
        m_bAfterBlank = blank;

        // Written as a subtraction because a sum could overflow near kNoWrap.
        if (advance > m_nMaxWidth - m_nWidth) {
            // With a limit of 10 and characters 1 wide, the sixth b of "aaaa bbbbbbb" does not
            // fit: the first line ends at byte 5 with width 5, and the five b's already counted
            // are carried over.
            const Break at = m_word.value_or(Break{position, m_nWidth});
            const int carried = m_nWidth - at.width;
            m_nWidth = at.width;
            EndLine(at.position, at.position);
            m_nWidth = carried;
        }
        m_nWidth += advance;
        m_nWidest = std::max(m_nWidest, m_nWidth);
    }

    void EndLine(size_t end, size_t nextBegin) {
        if (m_pLines) m_pLines->push_back({m_nBegin, end, m_nWidth});
        ++m_nLineCount;
        m_nBegin = nextBegin;
        m_nWidth = 0;
        m_word.reset();
        m_bAfterBlank = false;
    }

    Size GetSize(int lineHeight) const { return {m_nWidest, m_nLineCount * lineHeight}; }

private:
    struct Break {
        size_t position;
        int width;
    };

    int m_nMaxWidth;
    std::vector<TextLine>* m_pLines;
    size_t m_nBegin = 0;
    int m_nWidth = 0;
    int m_nWidest = 0;
    int m_nLineCount = 0;
    std::optional<Break> m_word;  ///< The start of the word in progress, if it can move to the next line.
    bool m_bAfterBlank = false;
};

size_t LineEndSize(std::string_view rest) {
    if (rest.starts_with("\r\n")) return 2;
    return rest.front() == '\r' || rest.front() == '\n' ? 1 : 0;
}

}  // namespace

int CharAdvance(const IFontMetrics& font, std::string_view ch, TextFlags flags) {
    if (ch != "\t") return font.GetCharWidth(ch);
    return HasFlag(flags, TextFlags::ExpandTabs) ? kSpacesPerTab * font.GetCharWidth(" ") : 0;
}

Size BreakLines(const IFontMetrics& font, std::string_view text, TextFlags flags, int maxWidth,
                std::vector<TextLine>* lines) {
    const bool singleLine = HasFlag(flags, TextFlags::SingleLine);
    if (lines) lines->clear();
    CLineFiller filler(singleLine ? kNoWrap : std::max(maxWidth, 0), lines);

    size_t position = 0;
    while (position < text.size()) {
        if (const size_t lineEnd = singleLine ? 0 : LineEndSize(text.substr(position))) {
            // The position stays before a final line end, so the EndLine after the loop closes the
            // last line there: "a\r\n" gives one line, bytes 0 to 1.
            if (position + lineEnd == text.size()) break;
            filler.EndLine(position, position + lineEnd);
            position += lineEnd;
        } else {
            const std::string_view ch = text.substr(position, Gbk::CharSize(text, position));
            filler.AddChar(position, ch.front(), CharAdvance(font, ch, flags));
            position += ch.size();
        }
    }
    filler.EndLine(position, position);
    return filler.GetSize(font.GetLineHeight());
}

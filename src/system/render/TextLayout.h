#pragma once

#include <climits>
#include <string_view>
#include <vector>

#include "system/render/TextStyle.h"

/// As a width limit: none.
constexpr int kNoWrap = INT_MAX;

/// What laying text out needs to know of a font.
class IFontMetrics {
public:
    /// How far one GBK character moves the pen; 0 for a control character and for a stray byte.
    virtual int GetCharWidth(std::string_view ch) const = 0;
    virtual int GetLineHeight() const = 0;

protected:
    ~IFontMetrics() = default;
};

struct TextLine {
    size_t begin = 0, end = 0;  ///< Bytes of the text, without the line end.
    int width = 0;
};

/// Breaks a text at its line ends and where it would pass `maxWidth`: before a word of single-byte characters that
/// follows a blank, otherwise before the character that does not fit. A final line end adds no line, and there is
/// always one line. Gives the size of the whole; `lines`, if any, is given the lines.
Size BreakLines(const IFontMetrics& font, std::string_view text, TextFlags flags, int maxWidth,
                std::vector<TextLine>* lines);

/// GetCharWidth, with tabs as the flags have them.
int CharAdvance(const IFontMetrics& font, std::string_view ch, TextFlags flags);

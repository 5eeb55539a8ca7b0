#pragma once

#include <string>
#include <string_view>

#include "system/render/Handle.h"

namespace Ctl2D {

/// The text of an edit box with its caret and selection. Positions are bytes and always lie between characters.
class CEditBuffer {
public:
    struct Range {
        size_t start, end;
    };

    /// The room that a single line has; the text scrolls to keep the caret within it.
    void SetView(FontHandle font, int width);

    const std::string& GetText() const { return m_strText; }
    size_t GetCaret() const { return m_nCaret; }
    /// The first byte that a single line shows.
    size_t GetScrollStart() const { return m_nScrollStart; }
    Range GetSelection() const;
    bool HasSelection() const { return m_nCaret != m_nAnchor; }

    void Clear();
    /// Leaves the caret at the end.
    void SetText(std::string_view text);
    /// In place of the selection.
    void InsertText(std::string_view text);
    void DeleteSelection();
    /// Both remove the selection instead if there is one.
    void DeleteBackward();
    void DeleteForward();
    /// Cuts to the whole characters within `size` bytes.
    void Truncate(size_t size);

    /// `select` leaves the other end of the selection where it is. CR LF is one step.
    void CaretLeft(bool select);
    void CaretRight(bool select);
    void MoveCaret(size_t position, bool select);

    /// With the desktop's clipboard; main thread.
    void Copy() const;
    void Cut();

private:
    void ScrollToCaret();

    std::string m_strText;
    size_t m_nCaret = 0;
    size_t m_nAnchor = 0;
    size_t m_nScrollStart = 0;
    FontHandle m_hFont;
    int m_nViewWidth = 0;
};

}  // namespace Ctl2D

#include "2DControl/text/EditBuffer.h"

#include <algorithm>

#include "2DControl/text/InlineText.h"
#include "base/Gbk.h"
#include "platform/Window.h"

namespace Ctl2D {

void CEditBuffer::SetView(FontHandle font, int width) {
    m_hFont = font;
    m_nViewWidth = width;
}

CEditBuffer::Range CEditBuffer::GetSelection() const {
    return {std::min(m_nCaret, m_nAnchor), std::max(m_nCaret, m_nAnchor)};
}

void CEditBuffer::Clear() {
    m_strText.clear();
    m_nCaret = m_nAnchor = m_nScrollStart = 0;
}

void CEditBuffer::SetText(std::string_view text) {
    Clear();
    InsertText(text);
}

void CEditBuffer::InsertText(std::string_view text) {
    DeleteSelection();
    m_strText.insert(m_nCaret, text);
    MoveCaret(m_nCaret + text.size(), false);
}

void CEditBuffer::DeleteSelection() {
    const Range selection = GetSelection();
    m_strText.erase(selection.start, selection.end - selection.start);
    MoveCaret(selection.start, false);
}

void CEditBuffer::DeleteBackward() {
    if (!HasSelection()) CaretLeft(true);
    DeleteSelection();
}

void CEditBuffer::DeleteForward() {
    if (!HasSelection()) CaretRight(true);
    DeleteSelection();
}

void CEditBuffer::Truncate(size_t size) {
    m_strText.resize(Gbk::Cut(m_strText, size).size());
    if (GetSelection().end <= m_strText.size()) return;
    m_nScrollStart = 0;
    MoveCaret(m_nCaret, false);
}

void CEditBuffer::CaretLeft(bool select) {
    const std::string_view before = std::string_view(m_strText).substr(0, m_nCaret);
    const size_t step = before.ends_with("\r\n") ? 2 : 1;
    MoveCaret(before.empty() ? 0 : m_nCaret - step, select);
}

void CEditBuffer::CaretRight(bool select) {
    const bool lineEnd = std::string_view(m_strText).substr(m_nCaret).starts_with("\r\n");
    MoveCaret(m_nCaret + (lineEnd ? 2 : Gbk::CharSize(m_strText, m_nCaret)), select);
}

void CEditBuffer::MoveCaret(size_t position, bool select) {
    m_nCaret = Gbk::CharStart(m_strText, position);
    if (!select) m_nAnchor = m_nCaret;
    ScrollToCaret();
}

void CEditBuffer::ScrollToCaret() {
    const std::string_view text = m_strText;
    m_nScrollStart = std::min(m_nScrollStart, m_nCaret);
    int width = TextWidth(m_hFont, text.substr(m_nScrollStart, m_nCaret - m_nScrollStart));
    while (width > m_nViewWidth && m_nScrollStart < m_nCaret) {
        const size_t size = Gbk::CharSize(text, m_nScrollStart);
        width -= TextWidth(m_hFont, text.substr(m_nScrollStart, size));
        m_nScrollStart += size;
    }
}

void CEditBuffer::Copy() const {
    const Range selection = GetSelection();
    if (HasSelection())
        CWindow::Get().SetClipboardText(m_strText.substr(selection.start, selection.end - selection.start));
}

void CEditBuffer::Cut() {
    Copy();
    DeleteSelection();
}

}  // namespace Ctl2D

#pragma once

#include <string>

#include "system/render/FontMgr.h"

/// A line that moves through a strip from right to left at 50 pixels a second. Main thread.
class CScrollingText {
public:
    explicit CScrollingText(int stripWidth) : m_nStripWidth(stripWidth) {}

    /// Starts a pass; false, and no change, for a text without width.
    bool Start(std::string text);
    void Restart();

    const std::string& GetText() const { return m_strText; }
    /// How far the text's beginning has come from the strip's right end.
    int GetOffset() const;
    bool HasPassed() const { return GetOffset() > m_nWidth + m_nStripWidth; }

    static FontHandle Font();
    static int WidthOf(std::string_view text);

private:
    int m_nStripWidth;
    std::string m_strText;
    int m_nWidth = 0;
    uint32_t m_nPassStart = 0;
};

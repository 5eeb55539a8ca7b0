#pragma once

#include <deque>
#include <string>

/// The lines that the player has sent, for the Up and Down keys.
class CChatHistory {
public:
    void Add(std::string line) {
        m_lines.push_back(std::move(line));
        if (m_lines.size() > kMaxLines) m_lines.pop_front();
        Restart();
    }
    /// The next Older gives the newest line.
    void Restart() { m_nCursor = m_lines.size(); }

    /// Both stop at their end of the history, and give an empty text if there is nothing to recall.
    std::string Older() {
        if (m_nCursor > 0) --m_nCursor;
        return Current();
    }
    std::string Newer() {
        if (m_nCursor + 1 < m_lines.size()) ++m_nCursor;
        return Current();
    }

private:
    static constexpr size_t kMaxLines = 20;

    std::string Current() const { return m_nCursor < m_lines.size() ? m_lines[m_nCursor] : ""; }

    std::deque<std::string> m_lines;
    size_t m_nCursor = 0;
};

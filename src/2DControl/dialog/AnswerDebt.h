#pragma once

#include <cstdint>

/// The answers still owed to requests that were given up. Answers on one link come in the order in which the server
/// got their requests, so while one is owed, the answer that comes is the oldest owed one, not that of a request sent
/// since. Yet an answer that never comes must not shift every later one: when a request is given up after an owed
/// answer came during its wait, that answer may have been its own, and the whole debt is written off. Main thread.
class CAnswerDebt {
public:
    /// A request has been given up; `paidInItsWait` says whether an owed answer came while it was out.
    void Owe(bool paidInItsWait) { m_nOwed = paidInItsWait ? 0 : m_nOwed + 1; }
    /// The answers that an owner owed as it went (its screen left), for whoever hears them next.
    void Carry(uint32_t count) { m_nOwed += count; }
    /// True, and the debt one smaller, when the answer that has come is owed to a request given up.
    bool Pay() {
        if (m_nOwed == 0) return false;
        --m_nOwed;
        return true;
    }
    uint32_t Owed() const { return m_nOwed; }

private:
    uint32_t m_nOwed = 0;
};

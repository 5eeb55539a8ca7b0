#pragma once

#include <functional>

#include "2DControl/dialog/UiScope.h"
#include "net/Msg.h"

/// One spend of a screen or dialog at a time. The request goes through the security password; until its answer comes,
/// or the password is cancelled, a second one is refused, and an answer that finds no spend outstanding (a repeated or
/// late one) is to change nothing. A spend whose answer has not come as long as a waiting box waits is given up, as
/// the box is. Main thread; the subscriptions end with the owner.
class CPendingSpend {
public:
    /// `dropped` runs when the password is cancelled for the held request, which then never goes out; `sent` runs as
    /// the request goes out, at once or after the right password.
    explicit CPendingSpend(CUiScope& owner, std::function<void()> dropped = {}, std::function<void()> sent = {});

    /// False, and nothing sent, while an earlier spend is unanswered.
    bool Send(const CMsg& request);
    /// For the answer's handler: true once for each spend that has gone out, false for a repeated or late answer.
    bool TakeAnswer();
    /// The owner gives up waiting (its window closed): a later answer changes nothing.
    void Forget() { m_state = State::None; }

    bool IsPending() const { return m_state == State::Held || (m_state == State::Out && !HasGivenUp()); }
    /// Waiting for the security password.
    bool IsHeld() const { return m_state == State::Held; }

private:
    enum class State { None, Held, Out };

    void GoOut();
    bool HasGivenUp() const;

    State m_state = State::None;
    uint32_t m_nOutStamp = 0;
    std::function<void()> m_dropped, m_sent;
};

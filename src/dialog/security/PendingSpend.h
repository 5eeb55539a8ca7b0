#pragma once

#include <functional>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "net/Msg.h"

/// One spend of a screen or dialog at a time. The request goes through the security password; until its answer comes,
/// or the password is cancelled, a second one is refused, and an answer that finds no spend outstanding (a repeated
/// one) is to change nothing. A spend that has gone out is a CAwaitedReply: unanswered as long as a waiting box waits,
/// it is given up and the player told so, and the next one may go. If its answer comes after all, the server may
/// have spent: the balances, the own record and the bag are asked for again, so that the client shows what the server
/// holds. Main thread; the subscriptions end with the owner.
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
    void Forget();

    bool IsPending() const { return m_bHeld || m_answer.IsAwaited(); }
    /// Waiting for the security password.
    bool IsHeld() const { return m_bHeld; }

private:
    void GoOut();

    bool m_bHeld = false;
    CAwaitedReply m_answer;
    std::function<void()> m_dropped, m_sent;
};

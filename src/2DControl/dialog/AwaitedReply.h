#pragma once

#include <cstdint>

#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/UiScope.h"
#include "net/Msg.h"

/// What became of an answer that has come.
enum class Awaited {
    /// The request that it answers was still awaited: the answer is taken.
    Yes,
    /// The request had been given up, and nothing was asked since: the player was told that it went unanswered.
    Late,
    /// Nothing was asked, or the answer was taken already: a repeated or stray one.
    Unasked
};

/// Tells the player that the server did not answer, unless the message box says so already.
void TellNoAnswer(CUiScope& scope);

/// Whether the answer to a request has come, on the game clock: a request is awaited from the moment it goes out until
/// its answer is taken, or until `waitMs` have passed without a word of it, after which it has been given up and its
/// answer, if it comes after all, is late. Data managers hold one as it is; screens, dialogs and components hold a
/// CAwaitedReply, which also tells the player. Main thread.
class CAwaitedAnswer {
public:
    explicit CAwaitedAnswer(uint32_t waitMs = kWaitingBoxMs) : m_nWaitMs(waitMs) {}

    /// A request has gone out.
    void Begin();
    /// Part of an answer in several parts has come: the wait starts again.
    void Heard();
    /// Gone out, not answered and not given up.
    bool IsAwaited() const { return m_state == State::Out && !IsPastTime(); }
    /// Gone out, and not answered in time.
    bool HasGivenUp() const { return m_state == State::Out && IsPastTime(); }
    /// For the answer's handler. The request is no longer awaited afterwards, whatever it was.
    Awaited Take();
    /// The owner no longer cares (its window closed): a later answer is unasked.
    void Forget() { m_state = State::None; }

private:
    enum class State { None, Out };

    bool IsPastTime() const;

    uint32_t m_nWaitMs;
    State m_state = State::None;
    uint32_t m_nStamp = 0;
};

/// A request of a screen, a dialog or a component whose answer it awaits, the one way in which such a request is
/// remembered: while it is awaited the same request is refused, and when it has gone unanswered as long as a waiting
/// box waits, the player is told "服务器没有响应，请稍后再试。", `gaveUp` gives the screen back as it was before the
/// request, and the same action may be tried again. The answer's handler calls Take: an answer that comes late and
/// reports what the server has done (a room entered, an item bought) is to be applied or undone with the server, so
/// that client and server agree; any other late or unasked answer changes nothing. Main thread; the watch ends with
/// the owner.
class CAwaitedReply {
public:
    struct Setup;

    explicit CAwaitedReply(CUiScope& owner);
    CAwaitedReply(CUiScope& owner, Setup setup);

    /// False, and nothing sent, while an earlier request is awaited.
    bool Send(const CMsg& request);
    /// A request that went out another way (through the security password) is awaited from now.
    void Begin();
    void Heard() { m_answer.Heard(); }
    bool IsAwaited() const { return m_answer.IsAwaited(); }
    Awaited Take() { return m_answer.Take(); }
    void Forget() { m_answer.Forget(); }

private:
    void Watch();

    CUiScope& m_owner;
    CAwaitedAnswer m_answer;
    CUiScope::Action m_gaveUp;
    bool m_bTold = false;
};

struct CAwaitedReply::Setup {
    uint32_t waitMs = kWaitingBoxMs;
    CUiScope::Action gaveUp = {};
};

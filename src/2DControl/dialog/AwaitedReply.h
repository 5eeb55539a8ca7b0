#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>

#include "2DControl/dialog/AnswerDebt.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/UiScope.h"
#include "net/Msg.h"
#include "system/InstanceMgr.h"

/// What became of an answer that has come.
enum class Awaited {
    /// The request that it answers was still awaited: the answer is taken.
    Yes,
    /// It answers a request that had been given up: the player was told that it went unanswered.
    Late,
    /// Nothing was asked, or the answer was taken already: a repeated or stray one.
    Unasked
};

/// Tells the player that the server did not answer, unless the message box says so already.
void TellNoAnswer(CUiScope& scope);

/// Whether the answer to a request has come, on the game clock: a request is awaited from the moment it goes out until
/// its answer is taken, or until `waitMs` have passed without a word of it, after which it has been given up and its
/// answer, if it comes after all, is late, even once the same request has gone out again. The answer of the request
/// sent since comes right behind such a late one, so it is awaited kOwedAnswerGraceMs longer at most: if it does not
/// come, the answer taken as late was its own. Data managers hold one as it is; screens, dialogs and components hold a
/// CAwaitedReply, which also tells the player. Main thread.
class CAwaitedAnswer {
public:
    static constexpr uint32_t kOwedAnswerGraceMs = 3000;

    explicit CAwaitedAnswer(uint32_t waitMs = kWaitingBoxMs) : m_nWaitMs(waitMs), m_nThisWaitMs(waitMs) {}

    /// A request has gone out.
    void Begin();
    /// Part of an answer in several parts has come: the wait starts again.
    void Heard();
    /// Gone out, not answered and not given up.
    bool IsAwaited() const { return m_state == State::Out && !IsPastTime(); }
    /// Gone out, and not answered in time.
    bool HasGivenUp() const { return m_state == State::Out && IsPastTime(); }
    /// Requests given up whose answers have not come (that of the one given up last included).
    uint32_t Outstanding() const { return m_debt.Owed() + (HasGivenUp() ? 1 : 0); }
    /// Answers still to come: those outstanding and that of the request awaited.
    uint32_t Unanswered() const { return Outstanding() + (IsAwaited() ? 1 : 0); }
    /// For the answer's handler. The request is no longer awaited afterwards, whatever it was, unless the answer
    /// was owed to an earlier one.
    Awaited Take();
    /// The owner no longer cares (its window closed): a later answer is unasked, or late if it was given up.
    void Forget();
    /// The owner stops waiting before the time is up, yet lives on and may ask again: the answer, if it comes, is
    /// late, as that of a request given up is, and is not taken for that of the next request.
    void Abandon();

private:
    enum class State { None, Out };

    bool IsPastTime() const;
    /// Before the request out now is put aside: what it owes, if it was given up.
    void SettleGivenUp();

    uint32_t m_nWaitMs;
    uint32_t m_nThisWaitMs;  ///< Shorter once an owed answer has come during the wait.
    State m_state = State::None;
    uint32_t m_nStamp = 0;
    CAnswerDebt m_debt;
    bool m_bPaidInWait = false;
};

/// Requests of one kind that may be out several at once, answered one by one in turn, each with what it asked (a page,
/// a name) kept for its answer. A request is given up once its answer has not come for `waitMs`; its answer is owed
/// then, and dropped if it comes after all. Giving up blocks nothing here, so nothing is told. Main thread.
///
/// An answer that names what it answers (its rows say their page) is taken with TakeFor: it is that of the oldest
/// request out that it names, and the requests asked before that one can have theirs no more, since answers come in
/// turn, so they are dropped and nothing is owed any longer. An answer that names nothing is taken with Take, for the
/// oldest request out, as CAwaitedAnswer takes one: when an answer lost for good has paired the answers behind it with
/// the requests before their own, the last of those requests is given up owing nothing (an answer came in its wait
/// that was not taken as its own, and may have been), and an owed answer leaves the oldest request out at most
/// CAwaitedAnswer::kOwedAnswerGraceMs more for its own, so that at most the request after it loses its answer.
template <class Asked>
class CAwaitedAnswers {
public:
    explicit CAwaitedAnswers(uint32_t waitMs = kWaitingBoxMs) : m_nWaitMs(waitMs) {}

    /// A request has gone out, asking `asked`.
    void Begin(Asked asked) {
        GiveUpOld();
        m_out.push_back({std::move(asked), LocalTime().Now(), m_nWaitMs});
    }
    /// For the handler of an answer that names nothing: what the oldest request out asked, or nothing for a late or
    /// unasked answer, which `awaited` tells apart if it is given.
    std::optional<Asked> Take(Awaited* awaited = nullptr) {
        GiveUpOld();
        if (m_debt.Pay()) {
            MarkAnsweredInWait();
            if (!m_out.empty()) {
                Out& oldest = m_out.front();
                const uint32_t left = oldest.waitMs - (LocalTime().Now() - oldest.stamp);
                oldest.stamp = LocalTime().Now();
                oldest.waitMs = std::min(left, CAwaitedAnswer::kOwedAnswerGraceMs);
            }
            return Say(awaited, Awaited::Late);
        }
        if (m_out.empty()) return Say(awaited, Awaited::Unasked);
        Asked asked = std::move(m_out.front().asked);
        m_out.pop_front();
        MarkAnsweredInWait();
        Say(awaited, Awaited::Yes);
        return asked;
    }
    /// For the handler of an answer that names what it answers: what the oldest request out for which `isFor` holds
    /// asked. Nothing for an answer that is for no request out: one owed to a request given up is late, any other
    /// unasked, and the requests out are left as they were.
    template <std::predicate<const Asked&> IsFor>
    std::optional<Asked> TakeFor(IsFor isFor, Awaited* awaited = nullptr) {
        GiveUpOld();
        const auto named =
            std::ranges::find_if(m_out, [&isFor](const Out& out) { return isFor(std::as_const(out.asked)); });
        if (named == m_out.end()) return Say(awaited, m_debt.Pay() ? Awaited::Late : Awaited::Unasked);
        Asked asked = std::move(named->asked);
        m_out.erase(m_out.begin(), std::next(named));
        m_debt = {};
        Say(awaited, Awaited::Yes);
        return asked;
    }
    bool IsEmpty() const { return m_out.empty(); }
    /// Whether a request that asked `asked` is out and not given up.
    bool Awaits(const Asked& asked) {
        GiveUpOld();
        return std::ranges::find(m_out, asked, &Out::asked) != m_out.end();
    }

private:
    struct Out {
        Asked asked;
        uint32_t stamp;
        uint32_t waitMs;
        /// An answer came while it was out that was not taken as its own.
        bool answeredInWait = false;
    };

    static std::optional<Asked> Say(Awaited* awaited, Awaited what) {
        if (awaited) *awaited = what;
        return std::nullopt;
    }
    void MarkAnsweredInWait() {
        for (Out& out : m_out) out.answeredInWait = true;
    }
    void GiveUpOld() {
        while (!m_out.empty() && LocalTime().HasElapsed(m_out.front().stamp, m_out.front().waitMs)) {
            m_debt.Owe(m_out.front().answeredInWait);
            m_out.pop_front();
        }
    }

    uint32_t m_nWaitMs;
    std::deque<Out> m_out;
    CAnswerDebt m_debt;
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
    bool HasGivenUp() const { return m_answer.HasGivenUp(); }
    /// Given up, and the player not told yet: the watch tells within a tenth of a second, or once a waiting box over
    /// it has gone.
    bool IsTelling() const { return HasGivenUp() && !m_bTold; }
    uint32_t Outstanding() const { return m_answer.Outstanding(); }
    uint32_t Unanswered() const { return m_answer.Unanswered(); }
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

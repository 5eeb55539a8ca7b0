/*
 * Tracks whether a request is still awaited, given up or answered. CAwaitedAnswer keeps the state,
 * the time stamp and the debt of late answers. CAwaitedReply wraps it, sends the request, and
 * polls it through a timer of its owner to tell the player at most once for each wait that ran
 * out.
 */
#include "2DControl/dialog/AwaitedReply.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "base/Log.h"
#include "system/InstanceMgr.h"

void TellNoAnswer(CUiScope& scope) {
    const CNoticeDlg* box = CQelUIMgr::Get().GetMessageBox();
    if (!box || box->IsClosing() || box->GetText() != kNoAnswerText) scope.Notice(kNoAnswerText);
}

void CAwaitedAnswer::Begin() {
    // Must come first: it judges the old request by the state and stamp that are overwritten next.
    SettleGivenUp();
    m_state = State::Out;
    m_nStamp = LocalTime().Now();
    m_nThisWaitMs = m_nWaitMs;
}

void CAwaitedAnswer::Heard() {
    if (m_state != State::Out) return;
    m_nStamp = LocalTime().Now();
    m_nThisWaitMs = m_nWaitMs;
}

Awaited CAwaitedAnswer::Take() {
    if (m_debt.Pay()) {
        if (m_state == State::Out) m_bPaidInWait = true;
        if (IsAwaited()) {
            // Of a wait of 10000 ms with 4000 gone, 6000 are left and 3000 are kept; with 9000
            // gone, the 1000 left stay.
            const uint32_t left = m_nThisWaitMs - (LocalTime().Now() - m_nStamp);
            m_nStamp = LocalTime().Now();
            m_nThisWaitMs = std::min(left, kOwedAnswerGraceMs);
        }
        return Awaited::Late;
    }
    const Awaited taken = IsAwaited() ? Awaited::Yes : HasGivenUp() ? Awaited::Late : Awaited::Unasked;
    m_state = State::None;
    return taken;
}

void CAwaitedAnswer::Forget() {
    SettleGivenUp();
    m_state = State::None;
}

void CAwaitedAnswer::Abandon() {
    if (IsAwaited()) m_debt.Owe(m_bPaidInWait);
    else SettleGivenUp();
    m_bPaidInWait = false;
    m_state = State::None;
}

bool CAwaitedAnswer::IsPastTime() const {
    return LocalTime().HasElapsed(m_nStamp, m_nThisWaitMs);
}

void CAwaitedAnswer::SettleGivenUp() {
    if (HasGivenUp()) m_debt.Owe(m_bPaidInWait);
    m_bPaidInWait = false;
}

CAwaitedReply::CAwaitedReply(CUiScope& owner) : CAwaitedReply(owner, Setup{}) {}

CAwaitedReply::CAwaitedReply(CUiScope& owner, Setup setup)
    : m_owner(owner), m_answer(setup.waitMs), m_gaveUp(std::move(setup.gaveUp)) {
    // As often as a waiting dialog looks at its wait: the player is told within a tenth of a second.
    constexpr uint32_t kWatchMs = 100;
    // The timer captures this, so the object must stay at its address while the owner's timer
    // runs.
    owner.Every(kWatchMs, [this] { Watch(); });
}

bool CAwaitedReply::Send(const CMsg& request) {
    if (IsAwaited()) return false;
    Begin();
    ::Send(request);
    return true;
}

void CAwaitedReply::Begin() {
    m_answer.Begin();
    m_bTold = false;
}

void CAwaitedReply::Watch() {
    if (!m_answer.HasGivenUp() || m_bTold) return;
    // A waiting box over the same request gives up by itself, and its owner gives the screen back then; the player
    // is told once.
    const CNoticeDlg* box = CQelUIMgr::Get().GetMessageBox();
    if (box && !box->IsClosing() && box->GetKind() == MessageKind::Wait) return;
    // Set before m_gaveUp runs, which may send again: Begin then clears the flag for the new wait.
    m_bTold = true;
    LogWarning("CAwaitedReply::Watch", "a request has gone unanswered and is given up");
    TellNoAnswer(m_owner);
    if (m_gaveUp) m_gaveUp();
}

#include "dialog/security/PendingSpend.h"

#include <utility>

#include "2DControl/dialog/NoticeDlg.h"
#include "data/security/SecurityPassword.h"
#include "system/InstanceMgr.h"

CPendingSpend::CPendingSpend(CUiScope& owner, std::function<void()> dropped, std::function<void()> sent)
    : m_dropped(std::move(dropped)), m_sent(std::move(sent)) {
    // The gate holds one request at a time, so what it drops or sends while this one is held is this one.
    CSecurityPassword& gate = CSecurityPassword::Get();
    owner.Listen(gate.OnHeldDropped, [this] {
        if (m_state != State::Held) return;
        m_state = State::None;
        if (m_dropped) m_dropped();
    });
    owner.Listen(gate.OnHeldSent, [this] {
        if (m_state == State::Held) GoOut();
    });
}

bool CPendingSpend::Send(const CMsg& request) {
    if (IsPending()) return false;
    if (CSecurityPassword::Get().Send(request)) GoOut();
    else m_state = State::Held;
    return true;
}

bool CPendingSpend::TakeAnswer() {
    const bool awaited = m_state == State::Out && !HasGivenUp();
    m_state = State::None;
    return awaited;
}

void CPendingSpend::GoOut() {
    m_state = State::Out;
    m_nOutStamp = LocalTime().Now();
    if (m_sent) m_sent();
}

bool CPendingSpend::HasGivenUp() const {
    return LocalTime().HasElapsed(m_nOutStamp, kWaitingBoxMs);
}

#include "dialog/security/PendingSpend.h"

#include <utility>

#include "data/security/SecurityPassword.h"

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
        if (m_state != State::Held) return;
        m_state = State::Out;
        if (m_sent) m_sent();
    });
}

bool CPendingSpend::Send(const CMsg& request) {
    if (IsPending()) return false;
    m_state = CSecurityPassword::Get().Send(request) ? State::Out : State::Held;
    if (m_state == State::Out && m_sent) m_sent();
    return true;
}

bool CPendingSpend::TakeAnswer() {
    return std::exchange(m_state, State::None) == State::Out;
}

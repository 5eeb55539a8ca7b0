#include "dialog/security/PendingSpend.h"

#include <utility>

#include "data/security/SecurityPassword.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

CPendingSpend::CPendingSpend(CUiScope& owner, std::function<void()> dropped, std::function<void()> sent)
    : m_answer(owner), m_dropped(std::move(dropped)), m_sent(std::move(sent)) {
    // The gate holds one request at a time, so what it drops or sends while this one is held is this one.
    CSecurityPassword& gate = CSecurityPassword::Get();
    owner.Listen(gate.OnHeldDropped, [this] {
        if (!std::exchange(m_bHeld, false)) return;
        if (m_dropped) m_dropped();
    });
    owner.Listen(gate.OnHeldSent, [this] {
        if (std::exchange(m_bHeld, false)) GoOut();
    });
}

bool CPendingSpend::Send(const CMsg& request) {
    if (IsPending()) return false;
    if (CSecurityPassword::Get().Send(request)) GoOut();
    else m_bHeld = true;
    return true;
}

bool CPendingSpend::TakeAnswer() {
    m_bHeld = false;
    const Awaited awaited = m_answer.Take();
    if (awaited == Awaited::Late) {
        ::Send(BalancesReq{});
        ::Send(OwnRecordReq{});
        ::Send(BagListReq{});
    }
    return awaited == Awaited::Yes;
}

void CPendingSpend::Forget() {
    m_bHeld = false;
    m_answer.Forget();
}

void CPendingSpend::GoOut() {
    m_answer.Begin();
    if (m_sent) m_sent();
}

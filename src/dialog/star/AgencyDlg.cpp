#include "dialog/star/AgencyDlg.h"

#include "data/security/SecurityPassword.h"

void CAgencyWaitDlg::OnNetMsg(const CMsg& msg) {
    // The held request went out after all: its reply has come.
    if (msg.Id() == m_heldReply) m_heldReply.reset();
    CReplyWaitOn::OnNetMsg(msg);
}

void CAgencyWaitDlg::SendSpend(const CMsg& request) {
    CSecurityPassword& gate = CSecurityPassword::Get();
    if (!std::exchange(m_bListensToGate, true)) {
        Listen(gate.OnHeldDropped, [this] {
            const std::optional<MsgId> reply = std::exchange(m_heldReply, std::nullopt);
            if (!reply) return;
            StopWaiting(*reply);
            OnSpendDropped();
        });
    }
    SendRequestBy(request, [&gate](const CMsg& msg) { gate.Send(msg); });
    if (!gate.IsIdle()) m_heldReply = static_cast<MsgId>(request.Id() + 1);
}

/*
 * Holds back a spending request while the security password is asked, and ties its end to the
 * windows' lock. SendSpend notes the request's id, and either the reply or a cancelled password
 * clears it.
 */
#include "dialog/star/AgencyDlg.h"

#include "data/security/SecurityPassword.h"

void CAgencyWaitDlg::OnNetMsg(const CMsg& msg) {
    // The held request went out after all: its reply has come.
    if (m_heldRequest && msg.Id() == *m_heldRequest + 1) m_heldRequest.reset();
    CReplyWaitOn::OnNetMsg(msg);
}

void CAgencyWaitDlg::SendSpend(const CMsg& request) {
    CSecurityPassword& gate = CSecurityPassword::Get();
    // The exchange makes the dialog subscribe once, at its first spending request.
    if (!std::exchange(m_bListensToGate, true)) {
        Listen(gate.OnHeldDropped, [this] {
            const std::optional<MsgId> request = std::exchange(m_heldRequest, std::nullopt);
            if (!request) return;
            StopAwaiting(*request);
            OnSpendDropped();
        });
    }
    SendRequest(request, [&gate](const CMsg& msg) { gate.Send(msg); });
    // A gate that is idle after Send holds nothing back, so there is no id to remember.
    if (!gate.IsIdle()) m_heldRequest = request.Id();
}

#include "2DControl/dialog/ReplyWaitDlg.h"

#include "system/InstanceMgr.h"

#include <algorithm>

void CReplyWaitDlg::Load() {
    RegisterReplies();
    LoadLayout();
}

void CReplyWaitDlg::SendRequest(const CMsg& request) {
    m_awaited.push_back(static_cast<MsgId>(request.Id() + 1));
    for (const std::string& name : m_lockList) {
        const CtlHandle<> control = Find(name);
        if (control.IsVisible()) control.Disable();
    }
    Send(request);
}

void CReplyWaitDlg::OnNetMsg(const CMsg& msg) {
    CDlgBase::OnNetMsg(msg);
    const auto awaited = std::ranges::find(m_awaited, msg.Id());
    if (awaited == m_awaited.end() || !HandlesMessage(msg.Id())) return;
    m_awaited.erase(awaited);
    if (IsWaiting()) return;
    for (const std::string& name : m_lockList) EnableCtrl(name);
}

bool IsReplyOk(const CMsg& reply) {
    return reply.Payload().size() >= sizeof(int32_t) && reply.Reader().Read<int32_t>() == 0;
}

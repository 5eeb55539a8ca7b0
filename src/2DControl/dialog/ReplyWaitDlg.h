#pragma once

#include "2DControl/dialog/DlgBase.h"

/// A dialog that locks some of its controls while a request is unanswered. The reply to a request has the next id.
/// There is no time-out.
class CReplyWaitDlg : public CDlgBase {
public:
    using CDlgBase::CDlgBase;

    void OnNetMsg(const CMsg& msg) override;
    bool IsWaiting() const { return !m_awaited.empty(); }

protected:
    /// Gives each reply its OnMessage handler (one without is never taken as the answer) and calls LockWhileWaiting.
    virtual void RegisterReplies() = 0;
    /// Finds the controls and subscribes to them.
    virtual void LoadLayout() = 0;

    void LockWhileWaiting(std::vector<std::string> controlNames) { m_lockList = std::move(controlNames); }
    /// Disables the visible controls of the lock list until every request has been answered.
    void SendRequest(const CMsg& request);

private:
    void Load() final;

    std::vector<std::string> m_lockList;
    std::vector<MsgId> m_awaited;
};

/// Whether the reply begins with a 32-bit result code of 0.
bool IsReplyOk(const CMsg& reply);

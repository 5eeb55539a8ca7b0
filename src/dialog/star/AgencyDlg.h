#pragma once

#include <optional>

#include "2DControl/dialog/ReplyWaitDlg.h"
#include "net/msg/StarAgency.h"

/// A dialog of the star agency's screen, which opens one at a time and tells it of what the screen's clocks see end.
class CAgencyDlg : public CDlgBase {
public:
    using CDlgBase::CDlgBase;

    /// A facility's upgrade has ended; the screen has raised its level already.
    virtual void OnFacilityUpgraded(FacilityKind /*facility*/) {}
    /// A study has ended or changed.
    virtual void OnStudyChanged() {}
    /// The research of that technology, counted from 0, has ended.
    virtual void OnResearchFinished(int32_t /*technology*/) {}
};

/// An agency dialog that locks its windows while a request waits for its reply.
class CAgencyWaitDlg : public CReplyWaitOn<CAgencyDlg> {
public:
    using CReplyWaitOn::CReplyWaitOn;

    void OnNetMsg(const CMsg& msg) override;

protected:
    /// As SendRequest, for a request that spends M coins: it goes out once the security password is right. While the
    /// password is asked the windows stay locked; a cancelled password frees them.
    void SendSpend(const CMsg& request);
    /// After a cancelled password has freed the windows.
    virtual void OnSpendDropped() {}

private:
    /// The request that the password holds back.
    std::optional<MsgId> m_heldRequest;
    bool m_bListensToGate = false;
};

#pragma once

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
using CAgencyWaitDlg = CReplyWaitOn<CAgencyDlg>;

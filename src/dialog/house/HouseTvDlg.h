#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The house's television: the saved replays and screenshots, ten to a page.
class CHouseTvDlg final : public CDlgBase {
public:
    CHouseTvDlg();
    /// Read by the screen once the dialog has closed: a replay is to play, its file named in the session settings.
    bool IsPlayRequested() const { return m_bPlayRequested; }

private:
    void Load() override;
    bool m_bPlayRequested = false;
};

#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/rights/RightsPanel.h"

/// The rights game: a master's attendants, an attendant's master and escape, rescuing friends, buying attempts, slots
/// and items, and both logs. CloseBT and the escape key close it.
class CRightsGameDlg final : public CDlgBase {
public:
    CRightsGameDlg();

private:
    void Load() override;

    CRightsPanel m_panel{*this, {.countsDown = true}};
};

#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The world boss's notice: one fixed page and an OK button, which Escape presses too. The hall and the game room
/// open it when the server tells them of the boss.
class CTheBossDlg : public CDlgBase {
public:
    CTheBossDlg();
};

/// The same page, which the community hall shows by itself once a run, on its first entry.
class CTheBossPopupDlg final : public CTheBossDlg {};

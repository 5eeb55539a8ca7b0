#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The family's sign-in board: who has signed in today, and the player's own seal.
class CCheckInDlg final : public CDlgBase {
public:
    CCheckInDlg();

private:
    void Load() override;
};

#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The family's treasury: its donations and purchases, and a donation of the player's own.
class CFamilyFortuneDlg final : public CDlgBase {
public:
    CFamilyFortuneDlg();

private:
    void Load() override;
};

#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The flower game of a cheer-up care: twelve flowers to catch with the space bar and let go when full grown.
class CPlantGameDlg final : public CDlgBase {
public:
    CPlantGameDlg(uint8_t pot, uint8_t joint);

private:
    void Load() override;
};

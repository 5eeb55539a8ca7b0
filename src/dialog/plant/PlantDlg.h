#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The plant choice for an empty pot: one kind at a time, its price by the way of paying, and the planting.
class CPlantDlg final : public CDlgBase {
public:
    CPlantDlg(uint8_t pot, int32_t mCoins, int32_t gCoins, int32_t goldLeaves, int32_t percent, uint8_t richTree);

private:
    void Load() override;
};

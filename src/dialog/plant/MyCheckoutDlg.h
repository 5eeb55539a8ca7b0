#pragma once

#include "2DControl/dialog/DlgBase.h"

/// What the player's own care brought the plant.
class CMyCheckoutDlg final : public CDlgBase {
public:
    CMyCheckoutDlg(int32_t gained, uint8_t joint, uint8_t potIndex, int32_t growth, uint8_t doubled);

private:
    void Load() override;

    int32_t m_nGained;
    bool m_bJoint;
    int32_t m_nGrowth;
    bool m_bDoubled;
    int32_t m_nGrownAt;  ///< The growth at which the pot's plant is grown.
};

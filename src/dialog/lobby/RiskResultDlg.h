#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The item that stands for a sum of money that a pet has found.
int32_t MoneyBagOf(int32_t amount);

/// Shows, one at a time, what the player's pet has brought back from an outing.
class CRiskResultDlg final : public CDlgBase {
public:
    explicit CRiskResultDlg(std::vector<int32_t> itemCodes);

private:
    void Load() override;
    void OnNext();

    std::vector<int32_t> m_codes;
    size_t m_nNext = 0;
};

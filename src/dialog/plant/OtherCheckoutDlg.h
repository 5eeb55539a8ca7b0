#pragma once

#include "2DControl/dialog/DlgBase.h"

/// What the player's care of a friend's plant gave it.
class COtherCheckoutDlg final : public CDlgBase {
public:
    explicit COtherCheckoutDlg(int32_t given);

private:
    void Load() override;

    int32_t m_nGiven;
};

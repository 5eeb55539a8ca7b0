#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The special badges by level and the family badges a player may exchange.
class CBadgeExchangeDlg final : public CDlgBase {
public:
    CBadgeExchangeDlg();

private:
    void Load() override;
};

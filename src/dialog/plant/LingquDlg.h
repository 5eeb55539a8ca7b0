#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The draw after a harvest: the amount drawn, to claim or refuse.
class CLingquDlg final : public CDlgBase {
public:
    explicit CLingquDlg(int32_t amount);

private:
    void Load() override;
};

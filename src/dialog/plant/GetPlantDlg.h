#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The harvest: what the plant gave, and the claim that sends the kind and the mode back.
class CGetPlantDlg final : public CDlgBase {
public:
    CGetPlantDlg(int32_t reward, uint8_t kind, uint8_t mode);

private:
    void Load() override;
};

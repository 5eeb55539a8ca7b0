#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The care of a growing plant: four cares, alone or together, the machines of the single house, and destroying it.
class CPlantDoDlg final : public CDlgBase {
public:
    explicit CPlantDoDlg(uint8_t pot);

private:
    void Load() override;
};

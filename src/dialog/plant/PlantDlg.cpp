#include "dialog/plant/PlantDlg.h"

CPlantDlg::CPlantDlg(uint8_t, int32_t, int32_t, int32_t, int32_t, uint8_t) : CDlgBase() {}

void CPlantDlg::Load() {}

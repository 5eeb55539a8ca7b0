#include "dialog/plant/PlantDoDlg.h"

CPlantDoDlg::CPlantDoDlg(uint8_t) : CDlgBase() {}

void CPlantDoDlg::Load() {}

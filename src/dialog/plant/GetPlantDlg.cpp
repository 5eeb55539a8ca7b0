#include "dialog/plant/GetPlantDlg.h"

CGetPlantDlg::CGetPlantDlg(int32_t, uint8_t, uint8_t) : CDlgBase() {}

void CGetPlantDlg::Load() {}

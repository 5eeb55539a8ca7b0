#include "dialog/plant/PlantGameDlg.h"

CPlantGameDlg::CPlantGameDlg(uint8_t, uint8_t) : CDlgBase({.layout = "MiniGame\\PlantGameDlg.xml"}) {}

void CPlantGameDlg::Load() {}

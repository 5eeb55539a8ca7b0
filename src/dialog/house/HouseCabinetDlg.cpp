#include "dialog/house/HouseCabinetDlg.h"

CHouseCabinetDlg::CHouseCabinetDlg() : CDlgBase({.layout = "MyHouseDlg\\HouseCabinetDlg.xml"}) {}

void CHouseCabinetDlg::Load() {}

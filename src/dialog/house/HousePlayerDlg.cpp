#include "dialog/house/HousePlayerDlg.h"

CHousePlayerDlg::CHousePlayerDlg() : CDlgBase({.layout = "MyHouseDlg\\HousePlayerDlg.xml"}) {}

void CHousePlayerDlg::Load() {}

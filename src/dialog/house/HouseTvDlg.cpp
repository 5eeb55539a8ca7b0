#include "dialog/house/HouseTvDlg.h"

CHouseTvDlg::CHouseTvDlg() : CDlgBase({.layout = "MyHouseDlg\\HouseTvDlg.xml"}) {}

void CHouseTvDlg::Load() {}

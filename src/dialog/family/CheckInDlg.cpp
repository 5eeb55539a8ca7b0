#include "dialog/family/CheckInDlg.h"

CCheckInDlg::CCheckInDlg() : CDlgBase({.layout = "CheckInDlg\\CheckInDlg.xml"}) {}

void CCheckInDlg::Load() {}

#include "dialog/plant/OtherCheckoutDlg.h"

COtherCheckoutDlg::COtherCheckoutDlg(int32_t) : CDlgBase() {}

void COtherCheckoutDlg::Load() {}

#include "dialog/plant/MyCheckoutDlg.h"

CMyCheckoutDlg::CMyCheckoutDlg(int32_t, uint8_t, uint8_t, int32_t, uint8_t) : CDlgBase() {}

void CMyCheckoutDlg::Load() {}

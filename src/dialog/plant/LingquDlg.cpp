#include "dialog/plant/LingquDlg.h"

CLingquDlg::CLingquDlg(int32_t) : CDlgBase() {}

void CLingquDlg::Load() {}

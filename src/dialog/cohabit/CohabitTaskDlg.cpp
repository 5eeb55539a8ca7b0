#include "dialog/cohabit/CohabitTaskDlg.h"

CCohabitTaskDlg::CCohabitTaskDlg() = default;

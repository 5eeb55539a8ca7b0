#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The love house's tasks: a kind to choose, the task with its rewards, and accepting or handing it in. For new
/// residents it walks through the guide tasks.
class CCohabitTaskDlg final : public CDlgBase {
public:
    CCohabitTaskDlg();
};

#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The family's message board: posts a page at a time, reading, writing, replying and searching.
class CMessageBoardDlg final : public CDlgBase {
public:
    CMessageBoardDlg();

private:
    void Load() override;
};

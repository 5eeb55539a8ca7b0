#pragma once

#include "2DControl/dialog/DlgBase.h"

/// Asks whether to leave the game, above everything else.
class CQiutDlg final : public CDlgBase {
public:
    CQiutDlg() : CDlgBase({.layout = "logindlg\\QiutDlg.xml", .layer = UiLayer::Top}) {}

    void OnEscape() override { SetClosed(); }

private:
    void Load() override;
};

#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The play-time notice: one text and an OK button, in a layer of its own, so that play goes on beneath it.
class CFangChenMiDlg final : public CDlgBase {
public:
    explicit CFangChenMiDlg(std::string_view text)
        : CDlgBase({.layout = "logindlg\\FangChenMiDlg.xml", .layer = UiLayer::Notice}), m_strText(text) {}

private:
    void Load() override;

    std::string m_strText;
};

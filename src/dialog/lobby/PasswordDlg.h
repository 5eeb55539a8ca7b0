#pragma once

#include "2DControl/dialog/DlgBase.h"

/// Asks for the password of a locked room.
class CPasswordDlg final : public CDlgBase {
public:
    CPasswordDlg();

    /// Empty if the player gave up.
    const std::string& GetPassword() const { return m_password; }

private:
    void Load() override;

    std::string m_password;
};

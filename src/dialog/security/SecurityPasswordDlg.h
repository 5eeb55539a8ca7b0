#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/DlgBase.h"

/// Takes the security password. It stays, hidden while the server checks, until CSecurityPassword is idle again.
class CSecurityPasswordDlg final : public CDlgBase {
public:
    CSecurityPasswordDlg();
    ~CSecurityPasswordDlg() override;

private:
    void Load() override;
    void Update() override;
    void OnOk();

    CtlHandle<Ctl2D::CCtlEdit> m_editPassword;
};

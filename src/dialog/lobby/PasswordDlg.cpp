/*
 * Stores the typed password only on OK or Enter and then closes; confirming an empty edit
 * therefore looks the same to the caller as giving up.
 */
#include "dialog/lobby/PasswordDlg.h"

#include "2DControl/controls/CtlEdit.h"
#include "dialog/lobby/LobbyDlgSetup.h"

using namespace Ctl2D;

CPasswordDlg::CPasswordDlg() : CDlgBase(SnappingDlg("StateCommunityHall\\PasswordDlg.xml", "btn_cancel")) {}

void CPasswordDlg::Load() {
    const auto edit = Find<CCtlEdit>("password");
    const auto onOk = [this, edit] {
        m_password = edit.GetText();
        Close();
    };
    OnClick("btn_OK", onOk);
    Listen(edit, &CCtlEdit::OnEnter, onOk);
    edit.Call(&CCtlEdit::SetFocus);
}

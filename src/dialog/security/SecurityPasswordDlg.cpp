#include "dialog/security/SecurityPasswordDlg.h"

#include "2DControl/QelUIMgr.h"
#include "base/Cipher.h"
#include "base/Log.h"
#include "data/security/SecurityPassword.h"
#include "system/render/UIPicMgr.h"

using Ctl2D::CCtlEdit;

namespace {

constexpr std::string_view kPictures = "SecurityPassword\\";

}  // namespace

CSecurityPasswordDlg::CSecurityPasswordDlg() : CDlgBase({.layer = UiLayer::Password}) {}

CSecurityPasswordDlg::~CSecurityPasswordDlg() {
    // A dialog that has replaced this one is using the pictures.
    const CDlgBase* successor = CQelUIMgr::Get().GetOwnedDialog(OwnedDialog::SecurityPassword);
    if (successor && successor != this) return;
    if (IsLoaded()) CUIPicMgr::Get().UnloadPics(kPictures);
    // However it went, a request that nobody can confirm any more must not go out on a later answer.
    CSecurityPassword::Get().Cancel();
}

void CSecurityPasswordDlg::Load() {
    CUIPicMgr::Get().LoadPics(kPictures);
    LoadDlgLayout("SecurityPassword\\SecurityPassword.xml");
    m_editPassword = Find<CCtlEdit>("SecPassword");
    Listen(m_editPassword, &CCtlEdit::OnEnter, [this] { OnOk(); });
    OnClick("OK", [this] { OnOk(); });
    SetCloseControl(OnClick("Cancel", [] { CSecurityPassword::Get().Cancel(); }));
    m_editPassword.Call(&CCtlEdit::SetFocus);
}

void CSecurityPasswordDlg::Update() {
    m_editPassword.Call(&CCtlEdit::SetFocus);
    CSecurityPassword& gate = CSecurityPassword::Get();
    // Hidden while the server checks the password, the dialog would hold the screen for good if no answer came.
    if (gate.HasCheckGivenUp()) {
        LogWarning("CSecurityPasswordDlg::Update", "the password went unanswered and is given up");
        TellNoAnswer(*this);
        gate.Cancel();
    }
    if (gate.IsIdle()) SetClosed();
}

void CSecurityPasswordDlg::OnOk() {
    CSecurityPassword::Get().SendPassword(MD5HexString(AsBytes(m_editPassword.GetText())));
    m_editPassword.SetText("");
    Find("SecurityPassword").SetActive(false);
}

/*
 * Runs a one-box text editor whose differences lie in a Setup: layout, edit box, pictures, first
 * text and what to do on sending. The base shows the window and fills the box, and the two dialogs
 * at the end supply their Setup with a function that builds the request. Saving hands the box's
 * text to that function and closes without waiting for a reply.
 */
#include "dialog/family/FamilyTextDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "data/family/FamilyMgr.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

// The base is initialised before m_setup, so the layout is copied out before setup is moved from.
CFamilyTextDlg::CFamilyTextDlg(Setup setup) : CDlgBase({.layout = setup.layout}), m_setup(std::move(setup)) {
    if (!m_setup.pictures.empty()) CUIPicMgr::Get().LoadPics(m_setup.pictures);
}

CFamilyTextDlg::~CFamilyTextDlg() {
    if (!m_setup.pictures.empty()) CUIPicMgr::Get().UnloadPics(m_setup.pictures);
}

void CFamilyTextDlg::Load() {
    ShowCtrl("WinMain");
    const auto edit = Find<CCtlEdit>(m_setup.edit);
    edit.With([this](CCtlEdit& box) {
        box.SetSingleLine(!m_setup.multiLine);
        box.SetText(m_setup.text);
        box.SetFocus();
    });
    // The handle is captured by value because the handler outlives Load; the text is read at the
    // click, and an empty one is sent too.
    OnClick("save", [this, edit] {
        m_setup.send(edit.GetText());
        Close();
    });
    OnClick("cancel", [this] { Close(); });
    for (const char* name : {"save", "cancel"}) {
        Find<CCtlButton>(name).With([](CCtlButton& button) {
            button.EnableHoverSound(true);
            button.EnableClickSound(false);
        });
    }
}

CAfficheAmendDlg::CAfficheAmendDlg()
    : CFamilyTextDlg({.layout = "AfficheAmend\\AfficheAmend.xml",
                      .edit = "amendaffiche",
                      .multiLine = true,
                      .text = CFamilyMgr::Get().m_ownFamily.notice,
                      .send = [](const std::string& notice) { Send(FamilyNoticeReq{notice}); }}) {}

CFamilyNickNameAmendDlg::CFamilyNickNameAmendDlg(std::string member)
    : CFamilyTextDlg({.layout = "FamilyNickNameAmend\\FamilyNickNameAmend.xml",
                      .edit = "amend",
                      .pictures = "FamilyNickNameAmend\\",
                      .send = [member = std::move(member)](const std::string& title) {
                          Send(FamilyTitleReq{member, title});
                      }}) {}

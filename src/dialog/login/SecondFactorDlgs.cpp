/*
 * Two login dialogs that send a typed code, built on one shared form. Each Load names its edit
 * boxes and supplies a function that turns the typed text into a message. BindForm ties the OK
 * button and Enter to one handler, which sends that message, closes the dialog and puts up the
 * waiting box.
 */
#include "dialog/login/SecondFactorDlgs.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "net/msg/Login.h"
#include "system/InstanceMgr.h"

using Ctl2D::CCtlEdit;
using Ctl2D::CCtlLabel;

namespace {

void Outline(Ctl2D::CCtlBase& control) {
    control.SetTextOutline({OutlineKind::Thin, 0xFF5400AA});
}

}  // namespace

// The base is initialised before m_strPrefix, so the prefix is still intact when the layout and
// button names are made from it.
CSecondFactorDlg::CSecondFactorDlg(std::string prefix)
    : CDlgBase({.layout = Format("logindlg\\%sDlg.xml", prefix),
                .effects = DlgEffect::Fade | DlgEffect::Scale,
                .closeButton = prefix + "-Cancel",
                .motion = {.fadeMs = 140, .scaleMs = 140, .startScale = {1.0f, 0.6f}}}),
      m_strPrefix(std::move(prefix)) {}

void CSecondFactorDlg::BindForm(const std::vector<std::string>& edits, std::function<CMsg(std::string)> makeRequest) {
    const auto onOk = [this, edits, makeRequest = std::move(makeRequest)] {
        // A second click or Enter while the dialog is closing would otherwise send the code again.
        if (IsClosing()) return;
        std::string typed;
        // The boxes are joined in order with nothing between them: 12, 34 and 56 become 123456.
        for (const std::string& edit : edits) typed += Find<CCtlEdit>(edit).GetText();
        Send(makeRequest(typed));
        Close();
        ShowWaiting(kLoggingInText);
    };
    OnClick(m_strPrefix + "-OK", onOk);
    for (const std::string& edit : edits) Listen(Find<CCtlEdit>(edit).With(Outline), &CCtlEdit::OnEnter, onOk);
    CQelUIMgr::Get().CloseMessageBox();
    Find<CCtlEdit>(edits.front()).Call(&CCtlEdit::SetFocus);
}

void CLingPaiDlg::Load() {
    BindForm({"EditLingPai"}, [](std::string token) { return TokenReq{std::move(token)}; });
}

void CJuZhenKaDlg::Load() {
    std::vector<std::string> edits;
    for (size_t cell = 0; cell < MatrixCardChallenge::kCells; ++cell) {
        // substr throws if the start lies past the end. The clamp gives the cells of a short
        // challenge an empty label: with names of 2 bytes and a challenge of 4, the third cell
        // starts at 4 and gets no text.
        const size_t start = std::min(cell * MatrixCardChallenge::kCellNameBytes, m_strChallenge.size());
        Find<CCtlLabel>(Format("LabelJuZhenKa%d", cell))
            .With(Outline)
            .SetText(m_strChallenge.substr(start, MatrixCardChallenge::kCellNameBytes));
        edits.push_back(Format("EditJuZhenKa%d", cell));
    }
    BindForm(edits, [this](std::string answer) { return MatrixCardReq{m_strChallenge, std::move(answer)}; });
}

#pragma once

#include "2DControl/dialog/DlgBase.h"

/// What the message box says until the server has answered a login.
constexpr std::string_view kLoggingInText = "登录中……";

/// Asks for a login's second factor and sends it. The login screen hears the answer.
class CSecondFactorDlg : public CDlgBase {
protected:
    /// `prefix` names the layout and its two buttons.
    explicit CSecondFactorDlg(std::string prefix);

    /// Binds the buttons, and Enter in the edit boxes, and gives the first of those the focus.
    void BindForm(const std::vector<std::string>& edits, std::function<CMsg(std::string typed)> makeRequest);

private:
    std::string m_strPrefix;
};

/// The code of the player's token.
class CLingPaiDlg final : public CSecondFactorDlg {
public:
    CLingPaiDlg() : CSecondFactorDlg("LingPai") {}

private:
    void Load() override;
};

/// Three cells of the player's security card.
class CJuZhenKaDlg final : public CSecondFactorDlg {
public:
    explicit CJuZhenKaDlg(std::string challenge) : CSecondFactorDlg("JuZhenKa"), m_strChallenge(std::move(challenge)) {}

private:
    void Load() override;

    std::string m_strChallenge;
};

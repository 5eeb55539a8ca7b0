#pragma once

#include "2DControl/dialog/DlgBase.h"

/// A dialog of one edit box that sends its text and closes at once; the owner hears the answer. Escape leaves it
/// open.
class CFamilyTextDlg : public CDlgBase {
protected:
    struct Setup {
        std::string layout;
        std::string edit;
        /// Loaded for as long as the dialog lives; empty for none.
        std::string pictures = {};
        bool multiLine = false;
        std::string text = {};
        std::function<void(const std::string& text)> send;
    };

    explicit CFamilyTextDlg(Setup setup);
    ~CFamilyTextDlg() override;

private:
    void Load() override;
    /// The text being written is not dropped by the escape key: only the buttons close the editor.
    void OnEscape() override {}

    Setup m_setup;
};

/// The family notice, for the head and the vice head.
class CAfficheAmendDlg final : public CFamilyTextDlg {
public:
    CAfficheAmendDlg();
};

/// A member's title in the family.
class CFamilyNickNameAmendDlg final : public CFamilyTextDlg {
public:
    explicit CFamilyNickNameAmendDlg(std::string member);
};

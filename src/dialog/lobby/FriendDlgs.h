#pragma once

#include "2DControl/dialog/DlgBase.h"

/// Names, one at a time, those who have added the player as a friend, and offers to add them in return.
class CFriendNoticeDlg final : public CDlgBase {
public:
    CFriendNoticeDlg();

    void OnEscape() override { OnConfirm(); }

private:
    void Load() override;
    void Update() override;
    void ShowFront(std::string_view deed);
    void OnNext();
    void OnConfirm();

    std::string m_strName;
};

/// Asks for a nickname and sends the request for friendship.
class CAddFriendDlg final : public CDlgBase {
public:
    CAddFriendDlg();

private:
    void Load() override;
};

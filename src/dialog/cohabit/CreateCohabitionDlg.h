#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The love-house button's choice: invite somebody to live together, or look for a roommate. It only records the
/// choice and closes; the community hall acts on it.
class CCreateCohabitionDlg final : public CDlgBase {
public:
    CCreateCohabitionDlg();

    bool IsInviteChosen() const { return m_bInvite; }
    bool IsSearchChosen() const { return m_bSearch; }

private:
    void Load() override;

    bool m_bInvite = false;
    bool m_bSearch = false;
};

#pragma once

#include "2DControl/dialog/DlgBase.h"

class CPlayerInfo;

/// Greets a player whose account has never danced and offers the tutorial. It closes either way; its owner reads the
/// choice and leaves for the tutorial.
class CNewPlayerDlg final : public CDlgBase {
public:
    CNewPlayerDlg();

    bool IsTutorialChosen() const { return m_bTutorial; }

private:
    void Load() override;

    bool m_bTutorial = false;
};

/// A new account: no experience yet, and no game won or lost.
bool IsNewAccount(const CPlayerInfo& own);

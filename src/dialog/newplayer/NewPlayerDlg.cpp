/*
 * Offers the tutorial and records in m_bTutorial whether it was taken.
 */
#include "dialog/newplayer/NewPlayerDlg.h"

#include "data/player/PlayerInfo.h"

CNewPlayerDlg::CNewPlayerDlg()
    : CDlgBase({.layout = "NewPlayerDlg\\NewPlayerDlg.xml",
                .effects = DlgEffect::Fade,
                .closeButton = "NewPlayerDlg_Btn_Later",
                .closeOnEscape = true}) {}

void CNewPlayerDlg::Load() {
    OnClick("NewPlayerDlg_Btn_Teaching", [this] {
        // Set before Close, so the choice is ready for the owner; leaving by the other button or
        // Escape keeps it false.
        m_bTutorial = true;
        Close();
    });
}

bool IsNewAccount(const CPlayerInfo& own) {
    return own.m_nExp == 0 && own.m_nWins == 0 && own.m_nLosses == 0;
}

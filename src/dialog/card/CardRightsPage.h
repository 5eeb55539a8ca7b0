#pragma once

#include "dialog/card/CardPanel.h"
#include "dialog/rights/RightsPanel.h"

/// The rights game on the card: the rights panel over `winRightGames`, on the card's own copy of the state. Its
/// button on the main window opens it, CloseBT gives the card back, and the server's status for the shown player
/// (63438) fills it; nothing counts down here, and opening it asks for nothing.
class CCardRightsPage final : public CCardPanel {
public:
    explicit CCardRightsPage(CPlayerInformationDlg& card);

    void Bind() override;

private:
    void OnOpenClick();
    void OnRightsCloseClick();
    void OnRightsStatus(const RightsStatusNotice& status);

    CRightsPanel m_panel{*this, {.countsDown = false}};
};

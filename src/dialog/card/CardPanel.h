#pragma once

#include "2DControl/dialog/UiScope.h"

class CPlayerInformationDlg;

/// One page or sub-window of the player card: its controls, bound by the card's Load in the order of
/// `CreateCardPages`, and its own messages. A page learns that the shown player's data has arrived from the card's
/// `OnRecordShown`, and is ticked after the card's own step.
class CCardPanel : public CUiComponent {
public:
    /// Finds and binds the page's controls, then sends the requests the page opens with.
    virtual void Bind() = 0;

protected:
    explicit CCardPanel(CPlayerInformationDlg& card);

    /// A sub-window of the card: `opener` shows `window` and disables `under` until `closer` hides it again, and runs
    /// `opened` once the window shows.
    void BindSubWindow(std::string_view opener, std::string_view window, std::string_view closer,
                       std::string_view under = "WinPlayerInfo", Action opened = {});

    CPlayerInformationDlg& m_card;
};

#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/DropDown.h"
#include "2DControl/dialog/RadioGroup.h"
#include "2DControl/dialog/ReplyWaitDlg.h"

/// Asks for a new room's name, password, game and house, and sends the request. The screen hears the answer. Until
/// the server has said whether there is a love house to play in, the dialog waits for it.
class CRoomCreateDlg final : public CReplyWaitDlg {
public:
    CRoomCreateDlg();

private:
    void RegisterReplies() override;
    void LoadLayout() override;
    void Update() override;
    void OnCohabitHouseInfo();
    /// Both boxes enabled, but the love house only if there is one; `loveHouse` is checked if it may be.
    void ShowHouses(bool loveHouse);
    void OnOk();

    CtlHandle<Ctl2D::CCtlEdit> m_editName, m_editPassword;
    CDropDown m_gameKind{*this};
    /// Nothing is chosen until the server has said whether there is a love house, or the list has been folded.
    CRadioGroup m_house{*this};
    bool m_bListOpen = false;
};

#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Lobby.h"

/// Shows a room and its players from outside, with a menu of what may be done about each of them.
class CRoomInFormationDlg final : public CDlgBase {
public:
    explicit CRoomInFormationDlg(uint8_t room);

    uint8_t GetRoomId() const { return m_byRoom; }
    /// It was closed in order to enter the room.
    bool IsFinished() const { return m_bEnter; }
    /// To whom the player wants to write, if it was closed for that.
    const std::optional<std::string>& GetMailRequest() const { return m_mailTo; }

    /// With the nickname; the dialog stays open.
    CDelegateList<const std::string&> OnWhisper;

private:
    void Load() override;
    void OnHide() override { m_menu.SetActive(false); }
    void OnRoomInfo(const RoomInfoRecord& room);
    void ShowPlayers(const RoomInfoRecord& room);
    void OpenMenu(const std::string& name);
    void OpenCard(const std::string& name);

    uint8_t m_byRoom;
    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CtlHandle<> m_menu;
    std::optional<std::string> m_mailTo;
    bool m_bEnter = false;
};

#pragma once

#include "data/chat/ChatBar.h"
#include "state/common/OwnPanel.h"
#include "state/common/PlayerLists.h"
#include "state/common/PlayerMenu.h"
#include "state/common/RoomJoin.h"
#include "state/common/RoomPage.h"

struct BagListAck;

/// A channel's rooms, its players, the chat and the own panel: what the match-free lobby and the community hall's
/// dance place both show.
class CRoomListView final : public CUiComponent {
public:
    explicit CRoomListView(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded. In the contest area rooms are neither created nor joined from the list.
    void Bind(ChatControls chat);
    /// Asks for the own record, the bag, the players, the rooms, the friends, the server configuration, the
    /// activities, the blacklist and the mail, and blocks the screen until the bag has come. While the options dialog
    /// opens with the screen (`optionsOpened`), the level reward is not asked for.
    void RequestLists(bool optionsOpened);

    /// The join or creation succeeded: the room data describes the room.
    CDelegateList<> OnEntered;
    /// The lists' first part has come; the screen takes its waiting box away.
    CDelegateList<> OnConnected;
    /// A bag list has come, before OnConnected for the first.
    CDelegateList<const BagListAck&> OnBagList;

    CRoomTable& Rooms() { return m_rooms; }
    CRoomJoin& Join() { return m_join; }
    CPlayerLists& Players() { return m_players; }
    CChatBar& Chat() { return m_chat; }
    /// After the bag or the pet has changed.
    void RefreshOwnFigure();

private:
    void BindRooms();

    CRoomTable m_rooms;
    CRoomPage m_page{*this, m_rooms};
    CRoomJoin m_join{*this, m_rooms};
    CPlayerLists m_players{*this};
    CPlayerMenu m_menu{*this};
    CChatBar m_chat{*this};
    COwnPanel m_ownPanel{*this, m_chat};
    bool m_bConnecting = false;
};

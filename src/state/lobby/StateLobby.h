#pragma once

#include "data/chat/ChatBar.h"
#include "state/common/CohabitExchange.h"
#include "state/common/CoupleExchange.h"
#include "state/common/OwnPanel.h"
#include "state/common/PlayerLists.h"
#include "state/common/PlayerMenu.h"
#include "state/common/PromoterExchange.h"
#include "state/common/RoomJoin.h"
#include "state/common/RoomPage.h"
#include "state/common/Screen.h"

/// A channel's rooms, players and chat.
class CStateLobby final : public CScreen {
private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnNetMsg(const CMsg& msg) override;
    void OnEscape() override { ReturnToSelection(); }

    void BindControls();
    void BindRooms();
    void EnterRoom();
    void RequestChannel();
    void Whisper(const std::string& name);
    void ReturnToSelection();

    CRoomTable m_rooms;
    CRoomPage m_page{*this, m_rooms};
    CRoomJoin m_join{*this, m_rooms};
    CPlayerLists m_players{*this};
    CPlayerMenu m_menu{*this};
    CCoupleExchange m_couples{*this};
    CPromoterExchange m_promoters{*this};
    CCohabitExchange m_cohabitation{*this, CohabitVenue::Hall};
    COwnPanel m_ownPanel{*this};
    CChatBar m_chat{*this};
    bool m_bConnecting = true;
};

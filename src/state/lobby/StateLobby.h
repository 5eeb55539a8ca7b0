#pragma once

#include "state/common/CohabitExchange.h"
#include "state/common/CoupleExchange.h"
#include "state/common/PromoterExchange.h"
#include "state/common/RoomListView.h"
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
    void ReturnToSelection();
    void ShowRadioButtons() const;

    CRoomListView m_view{*this};
    CCoupleExchange m_couples{*this};
    CPromoterExchange m_promoters{*this};
    CCohabitExchange m_cohabitation{*this, CohabitVenue::Hall};
};

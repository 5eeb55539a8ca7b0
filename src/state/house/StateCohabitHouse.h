#pragma once

#include <memory>

#include "dialog/common/NowPlayingCaption.h"
#include "state/common/CohabitExchange.h"
#include "state/common/CoupleExchange.h"
#include "state/common/PetOuting.h"
#include "state/common/PlaceMenus.h"
#include "state/common/Screen.h"
#include "state/common/StageInvitation.h"
#include "state/house/HouseGarden.h"
#include "state/house/HouseInvitations.h"
#include "state/house/HousePlayerMenu.h"
#include "state/house/HouseSeats.h"
#include "state/house/HouseToolbars.h"
#include "state/house/HouseWallPhoto.h"
#include "state/house/HouseWays.h"
#include "state/house/LoveHouseResidents.h"

class CCamera;
class CLight;
class CStageScene;

/// The love house that two players share: both figures walk, sit and play motions together, the six pots are tended
/// together, the toolbar opens the house's dialogs and the chat goes to the housemate. Its ways out lead through the
/// community hall.
class CStateCohabitHouse final : public CScreen {
public:
    CStateCohabitHouse();
    ~CStateCohabitHouse() override;

private:
    static constexpr uint32_t kLeaveFadeMs = 1000;

    void PreLoad() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override;
    void RenderScene() override;

    /// The scene of the house's type; none for a type that has none.
    void BuildScene();
    void BindShortcut();

    std::shared_ptr<CStageScene> m_pScene;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CLight> m_pLight;

    CHouseToolbars m_toolbars{*this};
    CPlaceMenus m_menus{*this};
    CLoveHouseResidents m_residents{*this};
    CHouseGarden m_garden{*this, PlantHouse::Love};
    CHouseSeats m_seats{*this, [this](uint8_t seat) { return m_residents.Actor(seat); }, m_garden};
    CHouseWallPhoto m_wallPhoto{*this};
    CHousePlayerMenu m_playerMenu{*this, m_residents};
    CHouseInvitations m_invitations{*this, m_residents};
    CStageInvitation m_stageInvitation{*this};
    CCoupleExchange m_couples{*this, {.explainsEveryRefusal = true, .quietDuringMiniGame = true}};
    CPetOuting m_petOuting{*this, {.addsMoney = true}};
    CNowPlayingCaption m_tuneName{*this, {.shadowed = true}};
};

#pragma once

#include "dialog/common/NowPlayingCaption.h"
#include "state/common/CoupleExchange.h"
#include "state/common/PetOuting.h"
#include "state/common/PlaceMenus.h"
#include "state/common/Screen.h"
#include "state/house/GrowPanel.h"
#include "state/house/HouseGarden.h"
#include "state/house/HouseResident.h"

class CStageScene;

/// The player's own house: the figure walks under its card, the toolbar opens the house's dialogs (wardrobe, bag,
/// music player, television, pet, wings), the pot's plant is tended and the grow panel lists the friends' visits.
/// Its ways out lead through the community hall; visitors are not offered.
class CStateMyHouse final : public CScreen {
public:
    CStateMyHouse();
    ~CStateMyHouse() override;

private:
    void PreLoad() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;

    std::shared_ptr<CStageScene> m_pScene;
    CHouseResident m_resident{*this};
    CHouseGarden m_garden{*this, PlantHouse::Single};
    CGrowPanel m_growPanel{*this, m_garden};
};

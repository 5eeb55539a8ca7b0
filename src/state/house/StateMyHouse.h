#pragma once

#include <memory>

#include "dialog/common/NowPlayingCaption.h"
#include "state/common/CohabitExchange.h"
#include "state/common/CoupleExchange.h"
#include "state/common/PetOuting.h"
#include "state/common/PlaceMenus.h"
#include "state/common/Screen.h"
#include "state/common/StageInvitation.h"
#include "state/house/GrowPanel.h"
#include "state/house/HouseGarden.h"
#include "state/house/HouseResident.h"
#include "state/house/HouseToolbars.h"
#include "state/house/HouseWays.h"

class CCamera;
class CLight;
class CStageScene;

/// The player's own house: the figure walks under its card, the toolbar opens the house's dialogs (wardrobe, bag,
/// music player, television, pet, wings), the pot's plant is tended and the grow panel lists the friends' visits.
/// Its ways out lead through the community hall; visitors are not offered.
class CStateMyHouse final : public CScreen {
public:
    CStateMyHouse();
    ~CStateMyHouse() override;

private:
    static constexpr uint32_t kLeaveFadeMs = 1000;

    void PreLoad() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override;
    bool TakesEscapeOver(const CDlgBase& dialog) const override;
    void RenderScene() override;

    void BuildScene();
    void BindControls();
    void BindToolbar();
    void BindReplies();
    void BindShortcut();

    // The ways out (HouseLeaving.cpp).
    /// Slides the toolbars out and leaves for the hall, which carries the player on by `way`.
    void LeaveBy(HouseWay way);
    void OpenMenu(PlaceMenu menu);
    void OnMenuEntry(PlaceEntry entry);
    /// The television has asked for a replay: its file decides which replay screen plays it.
    void StartReplay();
    void OnRoomEntered();
    /// The server has let the player into the love house.
    void EnterLoveHouse();

    // The dialogs (HouseDialogs.cpp).
    /// A toolbar button leaves its dialog open if it is.
    template <class Dialog>
    void OpenOnce();
    void OpenWardrobe();
    void OpenItemBag();
    void OpenPetInfo();
    void OpenTelevision();
    /// Whether one of the dialogs is open that a pet's finds wait for.
    bool IsBusyForFinds();

    std::shared_ptr<CStageScene> m_pScene;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CLight> m_pLight;

    CHouseToolbars m_toolbars{*this};
    CPlaceMenus m_menus{*this};
    CHouseResident m_resident{*this};
    CHouseGarden m_garden{*this, PlantHouse::Single};
    CGrowPanel m_growPanel{*this, m_garden};
    CStageInvitation m_stageInvitation{*this};
    CCoupleExchange m_couples{*this, {.explainsEveryRefusal = true, .quietDuringMiniGame = true}};
    CCohabitExchange m_cohabitation{*this, CohabitVenue::House};
    CPetOuting m_petOuting{*this, {.addsMoney = true, .busy = [this] { return IsBusyForFinds(); }}};
    CNowPlayingCaption m_tuneName{*this, {.shadowed = true}};
};

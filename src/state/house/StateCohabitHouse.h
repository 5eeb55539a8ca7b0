#pragma once

#include <memory>
#include <optional>

#include "data/chat/ChatBar.h"
#include "dialog/common/NowPlayingCaption.h"
#include "net/msg/LoveHouse.h"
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
#include "state/house/LoveHouseTaskMarker.h"

class CCamera;
class CLight;
class CStageScene;

/// The love house that two players share: both figures walk, sit and play motions together, the six pots are tended
/// together, the toolbar opens the house's dialogs and the chat goes to the housemate. Its ways out lead through the
/// community hall, once the server has let the player go.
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
    bool TakesEscapeOver(const CDlgBase& dialog) const override;
    void RenderScene() override;

    /// The scene of the house's type; none for a type that has none.
    void BuildScene();
    void BindShortcut();
    void BindControls();
    void ShowPlaceTexts();
    void BindChat();

    // The dialogs (LoveHouseDialogs.cpp).
    void BindToolbar();
    /// A toolbar button leaves its dialog open if it is.
    template <class Dialog>
    void OpenOnce();
    /// The wardrobe, the bag and the pet wait while the own figure sits or lies.
    bool IsOwnFigureSeated() const;
    void OpenWardrobe();
    void OpenItemBag();
    void OpenPetInfo();
    void OpenTelevision();
    /// The own house's facts; the player may disband the house there, or take the disbanding back.
    void OpenHouseInfo();

    // The ways out (LoveHouseLeaving.cpp).
    /// Asks the server to let the player out; the way is taken once it has.
    void RequestLeave(HouseWay way);
    void OnLeaveReply(const LoveHouseLeaveReply& reply);
    void OpenMenu(PlaceMenu menu);
    void OnMenuEntry(PlaceEntry entry);
    /// The television has asked for a replay: its file decides which replay screen plays it.
    void StartReplay();

    // The server's short answers (LoveHouseReplies.cpp).
    void BindReplies();
    /// Each costs or gives back the house, so the player confirms it first.
    void ConfirmDissolve();
    void ConfirmRestore();
    /// The house's wall and effect as the love-house data has them now.
    void ShowDecoration();
    /// The toolbar's mail button tells of unread mail.
    void ShowMailMark();

    std::shared_ptr<CStageScene> m_pScene;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CLight> m_pLight;
    /// The way out last asked for, until the server lets the player go by it.
    std::optional<HouseWay> m_pendingWay;

    CHouseToolbars m_toolbars{*this};
    CPlaceMenus m_menus{*this};
    CLoveHouseResidents m_residents{*this};
    CHouseGarden m_garden{*this, PlantHouse::Love};
    /// Before the seats: a pose that ends this frame frees the arrows in the same frame.
    CHouseInvitations m_invitations{*this, m_residents};
    CHouseSeats m_seats{*this, [this](uint8_t seat) { return m_residents.Actor(seat); }, m_garden,
                        m_invitations.PairMotion()};
    CHouseWallPhoto m_wallPhoto{*this};
    CHousePlayerMenu m_playerMenu{*this, m_residents};
    CLoveHouseTaskMarker m_taskMarker{*this};
    CChatBar m_chat{*this};
    CStageInvitation m_stageInvitation{*this};
    CCoupleExchange m_couples{*this, {.explainsEveryRefusal = true, .quietDuringMiniGame = true}};
    CPetOuting m_petOuting{*this, {.addsMoney = true, .busy = [this] { return IsBusyForFinds(); }}};
    CNowPlayingCaption m_tuneName{*this, {.shadowed = true}};

    /// Whether one of the dialogs is open that a pet's finds wait for.
    bool IsBusyForFinds();
};

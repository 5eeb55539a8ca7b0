#pragma once

#include <array>
#include <memory>

#include "dialog/common/NowPlayingCaption.h"
#include "state/common/CohabitExchange.h"
#include "state/common/CoupleExchange.h"
#include "state/common/MailButtons.h"
#include "state/common/PetOuting.h"
#include "state/common/PlaceMenus.h"
#include "state/common/PromoterExchange.h"
#include "state/common/RoomListView.h"
#include "state/common/Screen.h"
#include "state/hall/HallNotices.h"
#include "state/hall/HallTrips.h"

class CLight;
class CStageScene;
struct FamilyItemsAck;

/// The community hall: a 3D square whose buildings are the game's places. The player flies between them; the dance
/// place holds the channel's rooms, players and chat.
///
/// A trip: a destination code is stored (HandOver().hallDestination), its camera path flies once, the scene's hall
/// state moves to Arrived, and the code's arrival runs. Other screens send the player through the hall by setting
/// the hall redirect, which the arrival then follows.
class CStateCommunityHall final : public CScreen {
public:
    CStateCommunityHall();
    ~CStateCommunityHall() override;

private:
    static constexpr int kHaloCount = 8;

    enum class Halo { Hidden, FadingIn, Shown, FadingOut };

    void PreLoad() override;
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnNetMsg(const CMsg& msg) override;
    void OnEscape() override { GoBack(); }
    void RenderScene() override;

    // The 3D view.
    void BindHallControls();
    void BindPanels();
    void TakeScene();
    void SetPlaceCamera();
    void SetLeaveCamera();
    void PlaceCamera(const Vec3& eye, const Vec3& target);
    void SetView(HallView view);
    void StartTrip();
    void UpdateTrip();
    void UpdateArrival();
    void OnArrive();
    void ArriveThroughHall(int32_t code);
    void GoBack();
    void OnSceneHover(int x, int y);
    void OnHallObjectClick(int x, int y);
    void UpdateHalos();
    void UpdateHoverPanels();
    void ShowHalos(bool shown);
    /// The bar of the hall's buttons fades in and out.
    void ShowHallWindow();
    void HideHallWindow();
    void ShowTaskButtons();
    void HideTaskButtons();
    /// The bar, the task buttons and the family's props, on leaving the plain view.
    void HideHallButtons();
    void OnFamilyItemsAck(const FamilyItemsAck& ack);
    void ShowFamilyItems();
    void OpenDailyTask(int object);

    // Trips and panels.
    /// Leaves the 3D view for `code`; closes the current panel where the entry says so.
    void TravelTo(int32_t code, bool closePanel = false);
    void ClosePanel();
    void OpenShopPanel();
    void OpenWeddingPanel();
    /// One of the wedding hall's dialogs, in place of its panel; the dialog's way out is a trip (HallWedding.cpp).
    void OpenWedding(HallView area);
    /// A new account's first entry: the new-player dialog, which may lead to the tutorial.
    void OfferTutorial();
    /// `enterIfAsked`: into the love house instead, when the player has asked to go in. Until the server has told
    /// of the own house, a trip of the player's own offers the way in and one through the hall neither button.
    void OpenHousePanel(bool enterIfAsked, bool unknownOffersEntry = true);
    void EnterLoveHouse();
    /// The love-house button's choice, and the invitation or the roommate search that it leads to.
    void OpenCreateCohabitation();
    void OpenCohabitInvitation();
    /// At the rooms, the dance place's own entry is grey.
    void OpenVenueMenu();
    void OpenInfoMenu();
    void OnPlaceEntry(PlaceEntry entry);
    void OnPlaceEntryInRoomList(PlaceEntry entry);
    void OpenCarnival();
    void OpenEventEnquiry();
    /// The event dialog's mail button opens the mailbox in its place.
    void OpenMailForEvents();

    // The room-list view.
    void LoadLobbyInterface();
    void EnterRoomListView();
    void LeaveRoomListView();
    /// Slides the room-list panels out and flies towards `code`.
    void LeaveRoomList(int32_t code);
    /// The same, on through the hall to `next`.
    void LeaveRoomListFor(StateId next, int32_t code);
    void GoToFamilyCentre();
    void GoToShopFromRoomList();
    void ToPlainViewFromRoomList();
    void OnRoomListClosed();
    void UpdateRoomList();
    void OpenListPanel();
    void OpenPetInfo();
    void OpenItemBag();
    /// The team, or the founding of one for a player without.
    void OpenPartnerTeam();
    void OpenActivity();
    /// What the activity box asks for, in every view.
    void ServeActivityRequests();
    void OpenOptions();
    void RequestBossInfo();
    void OpenAvatarPanel();
    void OnRoomEntered();

    std::shared_ptr<CStageScene> m_pScene;
    std::unique_ptr<CLight> m_pLight;
    HallView m_view = HallView::Plain;
    int m_nWalkPending = 0;  ///< 1 while a trip is asked for or runs, 2 once its path has ended.
    bool m_bWalkStarted = false;
    bool m_bFadeThenArrive = false;
    bool m_bFadeThenHideRoomList = false;
    bool m_bRoomListEntered = false;  ///< During this visit.
    bool m_bRoomListFirstFrame = false;
    bool m_bPanelShown = false;        ///< The shop's or the house's panel has finished coming in.
    bool m_bOptionsRequested = false;  ///< The visit began by opening the options dialog.
    std::array<Halo, kHaloCount> m_halos{};
    int m_nHoverPlace = 0;
    int m_nHoverState = 0;  ///< 0 none, 1 to be started, 2 started.
    std::vector<int32_t> m_ownedProps;
    uint32_t m_nMailStamp = 0;

    CRoomListView m_roomList{*this};
    CCoupleExchange m_couples{*this};
    CPromoterExchange m_promoters{*this, CPromoterExchange::CardStudents::Refreshed};
    CCohabitExchange m_cohabitation{*this, CohabitVenue::Hall};
    CPlaceMenus m_menus{*this};
    CMailButtons m_mail{*this};
    CHallNotices m_notices{*this, m_view};
    CPetOuting m_petOuting{*this,
                           {.busy = [this] { return HoldsPetFinds(Dialogs()); },
                            .stillBusy = [this] { return KeepsPetFindsWaiting(Dialogs()); }}};
    CNowPlayingCaption m_tuneName{*this, {.oncePerTune = false, .marquee = false, .announceOnBind = false}};
};

/*
 * Takes the player between the hall's places, through their panels and two menus. A menu choice
 * goes to OnPlaceEntry, which turns the entry and the current view into a code for TravelTo; in
 * the room list OnPlaceEntryInRoomList takes over, because the panels there have to move out
 * first. Leaving the room list for another screen also stores a redirect, which OnRoomListClosed
 * checks. A request to enter the house is kept in CCohabitHouseData, so that it lasts through a
 * trip until OpenHousePanel uses it up.
 */
#include "state/hall/StateCommunityHall.h"

#include "data/house/CohabitHouseData.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/card/CardOpener.h"
#include "dialog/cohabit/CohabitInvitDlg.h"
#include "dialog/cohabit/CreateCohabitionDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/event/EventInquiresDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "net/msg/Item.h"
#include "state/hall/HallShared.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

using namespace Ctl2D;

// The places' panels and the menus that lead to them.

void CStateCommunityHall::ClosePanel() {
    // The shop and the house play a closing effect, while the wedding views have theirs reset and
    // their controls hidden at once. The view itself stays as it is; changing it is left to the
    // caller.
    switch (m_view) {
    case HallView::Shop: FindEffect("transhop2").Restart(); break;
    case HallView::House: FindEffect("tranhouse2").Restart(); break;
    case HallView::Wedding:
    case HallView::WeddingIntimate:
    case HallView::WeddingMerry:
        FindEffect("tranwedding1").Reset();
        FindEffect("tranwedding2").Reset();
        HideCtrl("weddingpanel");
        HideCtrl("weddingsign");
        break;
    default: break;
    }
    m_bPanelShown = false;
}

void CStateCommunityHall::OpenShopPanel() {
    ShowHallWindow();
    ShowCtrl("shoppanel");
    FindEffect("transhop1").Restart();
    // While this is false, OnPlaceEntry ignores the way from the shop to the dance rooms.
    m_bPanelShown = false;
    SetView(HallView::Shop);
}

void CStateCommunityHall::OpenWeddingPanel() {
    ShowHallWindow();
    ShowCtrl("weddingpanel");
    ShowCtrl("weddingsign");
    FindEffect("tranwedding1").Restart();
    FindEffect("tranwedding2").Restart();
    SetView(HallView::Wedding);
}

// A house id of -1 means not known yet, 0 means no house, and other values are a house. With 0
// only the create button shows, with 57 only the enter button; with -1 the enter button shows if
// `unknownOffersEntry` is set, and otherwise neither does.
void CStateCommunityHall::OpenHousePanel(bool enterIfAsked, bool unknownOffersEntry) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    if (enterIfAsked && house.m_bEntryRequested) {
        // Cleared before leaving, since the data outlives this visit and a request left behind
        // would send the player into the house at the next arrival.
        house.m_bEntryRequested = false;
        return LeaveTo(StateId::CohabitHouse, {.fadeMs = HallTiming::kFadeMs});
    }
    ShowHallWindow();
    ShowCtrl("housepanel");
    FindEffect("tranhouse1").Restart();
    m_bPanelShown = false;
    const bool known = house.m_nHouseId != -1;
    ShowCtrl("Createhouse", house.m_nHouseId == 0);
    ShowCtrl("Intohouse", house.m_nHouseId != 0 && (known || unknownOffersEntry));
    SetView(HallView::House);
}

// A dialog closed with neither choice made leads nowhere.
void CStateCommunityHall::OpenCreateCohabitation() {
    Open<CCreateCohabitionDlg>().Then([this](const CCreateCohabitionDlg& choice) {
        if (choice.IsInviteChosen()) OpenCohabitInvitation();
        else if (choice.IsSearchChosen()) Open<CSearchRoommateDlg>();
    });
}

void CStateCommunityHall::OpenCohabitInvitation() {
    Open<CCohabitInvitDlg>().Then([this](const CCohabitInvitDlg& invitation) {
        if (!invitation.IsCardRequested()) return;
        const std::string name = invitation.GetSelectedName();
        OpenPlayerCard(*this, name, KnownGenderOf(name));
    });
}

void CStateCommunityHall::EnterLoveHouse() {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    // Takes the request away first, so the direct ways below leave none behind; only the trip
    // through the hall sets it again.
    const bool asked = std::exchange(house.m_bEntryRequested, false);
    if (!asked || m_view == HallView::House) {
        return LeaveTo(StateId::CohabitHouse, {.fadeMs = HallTiming::kFadeMs});
    }
    // From the rooms the hall leaves for the house when the flight ends; from elsewhere the house's own arrival
    // goes in, and needs the request still set.
    if (m_view == HallView::RoomList) return LeaveRoomListFor(StateId::CohabitHouse, HallCode::kDanceToHouse);
    house.m_bEntryRequested = true;
    TravelTo(m_view == HallView::Shop ? HallCode::kShopToHouse : HallCode::kToHouse, true);
}

void CStateCommunityHall::OpenCarnival() {
    // Once the carnival's way has ended the player leaves the play zone.
    Open<CCarnieDlg>().Then([this] {
        OpenNextDialog(*this, ClosedDlg::Hub, [this] {
            if (m_view == HallView::PlayZone) TravelTo(HallCode::kPlayZoneBack);
        });
    });
}

// The leading colons call the free function; without them the name would be looked up as this
// method, which takes no arguments.
void CStateCommunityHall::OpenEventEnquiry() {
    ::OpenEventEnquiry(Dialogs());
}

void CStateCommunityHall::OpenMailForEvents() {
    auto* events = Dialogs().Find<CEventInquiresDlg>();
    if (!events || !events->IsMailRequested()) return;
    // Taking the request back before the dialog closes lets one request open the mail once,
    // however often this method is called.
    events->SetMailRequest(false);
    events->CloseAndUnload();
    CMailDlg::OpenFor(*this);
}

void CStateCommunityHall::OpenVenueMenu() {
    std::set<PlaceEntry> disabled;
    // Entry 0 leads to the dance rooms, so it is greyed out for a player who is in the room list
    // or whose stored hall area is the room list.
    if (m_view == HallView::RoomList || IScreens::Get().GetHallArea() == static_cast<int32_t>(HallView::RoomList)) {
        disabled.insert({PlaceMenu::Venue, 0});
    }
    m_menus.Open(PlaceMenu::Venue, disabled, [this](PlaceEntry entry) { OnPlaceEntry(entry); });
}

void CStateCommunityHall::OpenInfoMenu() {
    m_menus.Open(PlaceMenu::Info, {}, [this](PlaceEntry entry) { OnPlaceEntry(entry); });
}

void CStateCommunityHall::OnPlaceEntry(PlaceEntry entry) {
    if (m_view == HallView::RoomList) return OnPlaceEntryInRoomList(entry);
    using namespace HallCode;
    // The codes by the view that the trip starts from: wedding, shop, house, any other.
    struct Codes {
        int32_t wedding, shop, house, other;
    };
    // Picks the code for the current view. The second argument is true when the view has a way of
    // its own: from the wedding to the shop it is kWeddingToShop with true, while from the shop to
    // the shop it is kToShop, the same as `other`, with false.
    const auto travel = [this](const Codes& codes) {
        const int32_t code = IsWeddingView(m_view)       ? codes.wedding
                             : m_view == HallView::Shop  ? codes.shop
                             : m_view == HallView::House ? codes.house
                                                         : codes.other;
        TravelTo(code, code != codes.other);
    };
    if (entry.menu == PlaceMenu::Venue) {
        switch (entry.index) {
        case 0:
            // The way to the dance rooms stays closed until the shop's or the house's panel is
            // marked as shown; the other entries do not wait for it.
            if ((m_view == HallView::Shop || m_view == HallView::House) && !m_bPanelShown) return;
            return travel({kWeddingToDance, kShopToDance, kHouseToDance, kToDance});
        case 1: return travel({kWeddingToShop, kToShop, kHouseToShop, kToShop});
        case 2: return travel({kWeddingToHouse, kShopToHouse, kToHouse, kToHouse});
        default:
            // Only the plain view travels to the play zone; the other views open the carnival
            // dialog where they are.
            if (m_view == HallView::Plain) return TravelTo(kToPlayZone);
            return OpenCarnival();
        }
    }
    switch (entry.index) {
    case 0: return travel({kWeddingToFamily, kShopToFamily, kHouseToFamily, kToFamily});
    case 1: Open<CExchangeAwardDlg>(); return;
    // The item list is asked for before the trip starts, so its reply may come while the player is
    // still on the way.
    case 2: Send(ItemListReq{}); return travel({kToWedding, kShopToWedding, kHouseToWedding, kToWedding});
    case 3: return travel({kWeddingToRanking, kShopToRanking, kHouseToRanking, kToRanking});
    default: return OpenOptions();
    }
}

// Shop, house and wedding are reached with a code alone, while the family centre and the rankings
// are other screens and need a redirect too. Entry 0 does nothing, as the player is already there.
void CStateCommunityHall::OnPlaceEntryInRoomList(PlaceEntry entry) {
    if (entry.menu == PlaceMenu::Venue) {
        switch (entry.index) {
        case 0: return;
        case 1: return GoToShopFromRoomList();
        case 2: return LeaveRoomList(HallCode::kDanceToHouse);
        default: return OpenCarnival();
        }
    }
    switch (entry.index) {
    case 0: return GoToFamilyCentre();
    case 1: Open<CExchangeAwardDlg>(); return;
    case 2: Send(ItemListReq{}); return LeaveRoomList(HallCode::kDanceToWedding);
    case 3:
        CClientConfig::Get().Session().webPageKind = WebPage::kRankings;
        return LeaveRoomListFor(StateId::Web, HallCode::kDanceToRanking);
    default: return OpenOptions();
    }
}

void CStateCommunityHall::GoToFamilyCentre() {
    LeaveRoomListFor(StateId::FamilyCenter, HallCode::kDanceToFamily);
}

void CStateCommunityHall::GoToShopFromRoomList() {
    LeaveRoomList(HallCode::kDanceToShop);
}

// Both hand-over values have to be set before the panels start to move out: when they are gone,
// OnRoomListClosed looks at the redirect to decide whether the scene is put into its leaving
// state. EnterLoveHouse and the menu's house entry share the code kDanceToHouse and differ only in
// this redirect.
void CStateCommunityHall::LeaveRoomListFor(StateId next, int32_t code) {
    HallHandOver().hallRedirect = true;
    HallHandOver().redirectedTarget = next;
    LeaveRoomList(code);
}

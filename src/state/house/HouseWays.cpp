/*
 * Turns the buttons and menu entries of a house into trips to other screens by way of one table.
 * HouseMenuChoiceOf maps an entry to a way or to a dialog, and PrepareHouseWay looks the way up,
 * writes the hall's code into the shared hand-over state and returns the screen to leave for. The
 * remaining functions send the first requests of a visit, fill in the place labels and open the
 * carnival.
 */
#include "state/house/HouseWays.h"

#include <algorithm>
#include <array>

#include "2DControl/controls/CtlLabel.h"
#include "data/room/RoomData.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/angel/CarnieDlg.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/Player.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

namespace {

using namespace HallCode;

constexpr Color kPlaceColor = 0xFF1263A1;
/// The web pages' page of rankings.
constexpr uint8_t kRankingsPage = 4;

// Each HouseWay value needs its row here, because HouseWayOf dereferences the search result
// without testing for the end.
constexpr std::array<HouseWayRow, 6> kWays = {{
    {HouseWay::Hall, kHouseBack, StateId::CommunityHall},
    {HouseWay::Shop, kHouseToShop, StateId::CommunityHall},
    {HouseWay::Dance, kHouseToDance, StateId::CommunityHall},
    {HouseWay::FamilyCentre, kHouseToFamily, StateId::FamilyCenter},
    {HouseWay::Rankings, kHouseToRanking, StateId::Web},
    {HouseWay::Wedding, kHouseToWedding, StateId::CommunityHall},
}};

}  // namespace

const HouseWayRow& HouseWayOf(HouseWay way) {
    return *std::ranges::find(kWays, way, &HouseWayRow::way);
}

bool StartHouseVisit() {
    const StateId previous = IScreens::Get().GetPreviousId();
    const bool fromReplay = previous == StateId::Replay || previous == StateId::ReplayVQ;
    if (fromReplay || IsItemMall(previous)) CSoundEffectMgr::Get().RequestNewTune();
    Send(MailListReq{1});
    Send(OwnRecordReq{});
    Send(BagListReq{});
    return fromReplay;
}

void ShowHousePlace(CUiScope& screen) {
    using Ctl2D::CCtlLabel;
    const CRoomData& room = CRoomData::Get();
    screen.Find<CCtlLabel>("servername")
        .SetText(room.m_strAreaName)
        .Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kPlaceColor);
    screen.Find<CCtlLabel>("channelnum")
        .SetText(room.m_strServerName)
        .Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kPlaceColor);
}

void OpenHouseCarnival(CUiScope& screen) {
    // The screen is captured by reference, so it has to outlive the dialog.
    screen.Open<CCarnieDlg>().Then([&screen] {
        // The hub may also lead to the couple's certificate, which a house opens as it does after the bag.
        if (AngelDlgMgr().m_nNextDlg == NextDialog::kCoupleCertificate) return OpenNextDialog(screen, ClosedDlg::Other);
        OpenNextDialog(screen, ClosedDlg::Hub);
    });
}

// FamilyCentre, for example, stores kHouseToFamily, sets hallRedirect and returns FamilyCenter,
// while Dance stores kHouseToDance, leaves hallRedirect as it was and returns CommunityHall.
StateId PrepareHouseWay(HouseWay way) {
    const HouseWayRow& row = HouseWayOf(way);
    CHandOverState& handOver = IScreens::Get().HandOver();
    handOver.hallDestination = row.hallCode;
    if (row.target == StateId::Web) CClientConfig::Get().Session().webPageKind = kRankingsPage;
    if (row.target != StateId::CommunityHall) handOver.hallRedirect = true;
    return row.target;
}

HouseMenuChoice HouseMenuChoiceOf(PlaceEntry entry) {
    if (kHouseMenuDisabled.contains(entry)) return {};
    // An index has a meaning only within its menu: 3 is the carnival here and the rankings in the
    // other one. An unlisted index gives an empty choice, on which OnMenuEntry does nothing.
    if (entry.menu == PlaceMenu::Venue) {
        switch (entry.index) {
        case 0: return {.way = HouseWay::Dance};
        case 1: return {.way = HouseWay::Shop};
        case 3: return {.carnival = true};
        default: return {};
        }
    }
    switch (entry.index) {
    case 0: return {.way = HouseWay::FamilyCentre};
    case 1: return {.exchangeAward = true};
    case 2: return {.way = HouseWay::Wedding};
    case 3: return {.way = HouseWay::Rankings};
    default: return {};
    }
}

#include "state/house/HouseWays.h"

#include <algorithm>
#include <array>

#include "system/config/ClientConfig.h"

namespace {

using namespace HallCode;

/// The web pages' page of rankings.
constexpr uint8_t kRankingsPage = 4;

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

StateId PrepareHouseWay(HouseWay way) {
    const HouseWayRow& row = HouseWayOf(way);
    const bool passedOn = row.target != StateId::CommunityHall && IScreens::Get().HasScreen(row.target);
    ScreenHandOver& handOver = IScreens::Get().HandOver();
    handOver.hallDestination = row.hallCode;
    if (row.target == StateId::Web) CClientConfig::Get().Session().webPageKind = kRankingsPage;
    if (passedOn) handOver.hallRedirect = true;
    return passedOn ? row.target : StateId::CommunityHall;
}

HouseMenuChoice HouseMenuChoiceOf(PlaceEntry entry) {
    if (kHouseMenuDisabled.contains(entry)) return {};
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

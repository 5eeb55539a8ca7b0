#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "state/common/PlaceMenus.h"
#include "system/HallCodes.h"
#include "system/Screens.h"

/// Where a house's buttons and menus lead: each way out is a trip of the hall, and some go on from there.
enum class HouseWay { Hall, Shop, Dance, FamilyCentre, Rankings, Wedding };

struct HouseWayRow {
    HouseWay way;
    int32_t hallCode;
    /// The screen asked for; the hall carries the player on to it when it is not the hall.
    StateId target;
};

/// The way's row; every way has one.
const HouseWayRow& HouseWayOf(HouseWay way);

/// Tells the hall where the player goes by `way`, and gives the screen to leave for: the hall, or the place's own
/// screen, which the hall passes the player on to.
StateId PrepareHouseWay(HouseWay way);

/// A house's first requests: the mail list, the own record and the owned items, and a new tune after a replay or the
/// shop. True when the player comes back from a replay, whose television the house opens again.
bool StartHouseVisit();

/// The server's line and channel on a house's top bar.
void ShowHousePlace(CUiScope& screen);

/// The carnival of a house's venue menu, and where its ways lead once it has closed.
void OpenHouseCarnival(CUiScope& screen);

/// The newest replay layout that the houses' television plays; the key-sequence replays begin at 5.
constexpr int kLastHouseReplayVersion = 13;

/// What an entry of the two place menus does in a house.
struct HouseMenuChoice {
    std::optional<HouseWay> way = std::nullopt;
    bool exchangeAward = false;
    bool carnival = false;
};
HouseMenuChoice HouseMenuChoiceOf(PlaceEntry entry);

/// The entries that lead to where the player already is, or that a house does not offer.
inline const std::set<PlaceEntry> kHouseMenuDisabled = {{PlaceMenu::Venue, 2}, {PlaceMenu::Info, 4}};

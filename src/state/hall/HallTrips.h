#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"
#include "system/HallCodes.h"
#include "system/Screens.h"

/// What the community hall shows: the plain 3D view, or a place's panel.
enum class HallView : int32_t {
    Plain = -1,
    Ranking = 0,
    PlayZone = 1,
    Wedding = 2,
    Shop = 3,
    RoomList = 4,
    Family = 5,
    House = 6,
    Entered = 8,  ///< Just come from the channel selection, before the opening flight.
    WeddingIntimate = 9,
    WeddingMerry = 10,
};

constexpr bool IsWeddingView(HallView view) {
    return view == HallView::Wedding || view == HallView::WeddingIntimate || view == HallView::WeddingMerry;
}

/// The hall's places are its first seven props; the eighth is the way out.
namespace HallPlace {
constexpr int kRanking = 0, kPlayZone = 1, kWedding = 2, kShop = 3, kDance = 4, kFamily = 5, kHouse = 6;
constexpr int kCount = 7;
}  // namespace HallPlace

/// How a trip starts.
struct HallTrip {
    int cameraSet;
    std::optional<int> walkState = std::nullopt;  ///< HallState, where the trip sets one.
    bool fadeThenArrive = false;                  ///< Fades out on the way; the arrival waits for the fade.
    bool fadeThenHideRoomList = false;            ///< Leaves the room-list view behind a fade.
};

/// Nothing for a code that plays no camera path.
std::optional<HallTrip> TripOf(int32_t code);

/// The hall camera's eye and target; the view is where the hall stands once it is placed.
struct HallCameraPlacement {
    Vec3 eye, target;
    std::optional<HallView> view = std::nullopt;
};

/// Coming from a room or the lobby, or from the web pages with the room-list page, the hall opens at the dance place.
constexpr bool OpensAtRoomList(StateId previous, bool fromRoomListPage) {
    return previous == StateId::Room || previous == StateId::Lobby || (previous == StateId::Web && fromRoomListPage);
}
/// On entry.
HallCameraPlacement PlaceCameraFor(StateId previous, bool fromRoomListPage, int32_t code);
/// On leaving for `next`; nothing for a screen that places its own camera.
std::optional<HallCameraPlacement> LeaveCameraFor(StateId next);

/// What the hall does when a trip has ended, without the through-hall rules.
enum class HallArrival {
    None,
    WebPages,       ///< The rankings.
    Carnival,       ///< The play zone's dialog.
    WeddingRecord,  ///< Asks for the own record, then shows the wedding panel.
    WeddingPanel,
    ShopPanel,
    RoomList,
    FamilyCentre,
    House,       ///< The love house if the player has asked to go in, else the house panel.
    HousePanel,  ///< The panel, whatever was asked.
    Selection,   ///< Out to the channel selection.
};
HallArrival ArrivalOf(int32_t code);

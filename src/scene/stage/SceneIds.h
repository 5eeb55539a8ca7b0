#pragma once

#include <cstdint>

/// The scenes that code names. The others are dance stages, known by their numbers.
namespace SceneId {
constexpr int32_t kStadiumByDay = 12;
constexpr int32_t kStadiumByNight = 13;
constexpr int32_t kFirstLoveHouse = 39;    ///< To 41, by the kind of house.
constexpr int32_t kFirstWeddingRoom = 46;  ///< To 48.
constexpr int32_t kCommunityHall = 49;
constexpr int32_t kSingleHouse = 50;
constexpr int32_t kRoom = 52;
constexpr int32_t kWeddingStyleRoom = 53;
constexpr int32_t kFirstStarAgency = 55;  ///< To 59, by level.
}  // namespace SceneId

constexpr bool IsLoveHouseScene(int32_t scene) {
    return scene >= SceneId::kFirstLoveHouse && scene < SceneId::kFirstLoveHouse + 3;
}

constexpr bool IsWeddingRoomScene(int32_t scene) {
    return scene >= SceneId::kFirstWeddingRoom && scene < SceneId::kFirstWeddingRoom + 3;
}

/// The props of the community hall. Those below kExit are the places.
namespace HallProp {
constexpr int kExit = 7;
constexpr int kFirstBuilding = 8;  ///< The skyline, which glows under the mouse.
constexpr int kBuildingCount = 9;
constexpr int kWindow = 19;
constexpr int kFirstFigure = 32;
constexpr int kCount = 43;
}  // namespace HallProp

/// Where the player is on a trip through the community hall. The scene itself goes from Restart to Standing, from
/// Arriving to Arrived and from Leaving to Waiting; every other step is the screen's.
enum class HallState {
    Restart = 0,
    Standing = 1,
    Travelling = 2,
    Arriving = 3,
    AlmostThere = 4,
    Arrived = 5,
    ArrivalHandled = 6,
    Leaving = 8,
    Waiting = 9,
};

/// What a plant's badge can act out.
enum class PlantCue { Insects = 1, Other = 2, Fertilizing = 3, Watering = 4 };

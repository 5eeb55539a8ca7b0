#include "state/hall/HallTrips.h"

#include <algorithm>
#include <array>
#include <span>

#include "scene/stage/SceneIds.h"

namespace {

struct TripRow {
    int32_t code;
    HallTrip trip;
};

constexpr auto kLeaving = static_cast<int>(HallState::Leaving);
constexpr auto kTravelling = static_cast<int>(HallState::Travelling);
constexpr HallTrip kIntoDance(int set) {
    return {.cameraSet = set, .fadeThenArrive = true};
}
constexpr HallTrip kFromWedding(int set) {
    return {.cameraSet = set, .walkState = kTravelling};
}
constexpr HallTrip kOutOfDance(int set) {
    return {.cameraSet = set, .fadeThenHideRoomList = true};
}
constexpr HallTrip kBack(int set) {
    return {.cameraSet = set, .walkState = kLeaving};
}

// clang-format off
constexpr TripRow kTrips[] = {
    {1, {89}}, {2, {91}}, {3, {87}}, {4, {79}}, {5, kIntoDance(81)}, {6, {83}}, {7, {85}},
    {9, kBack(80)}, {10, kOutOfDance(82)}, {11, kBack(84)}, {12, {86}}, {13, kBack(88)}, {14, kBack(90)},
    {15, kBack(92)},
    {16, {95}}, {17, kIntoDance(93)}, {18, {94}}, {19, {96}}, {20, {97}},
    {21, {108}}, {22, kIntoDance(109)}, {23, {110}}, {24, {111}}, {25, {112}},
    {26, {118}}, {27, {122}}, {28, {120}}, {29, kIntoDance(119)}, {30, {121}},
    {31, {103}}, {32, {105}}, {33, {106}}, {34, kIntoDance(104)}, {35, {107}},
    {36, kFromWedding(113)}, {37, kFromWedding(116)}, {38, kFromWedding(115)},
    {39, {.cameraSet = 114, .walkState = kTravelling, .fadeThenArrive = true}}, {40, kFromWedding(117)},
    {41, kOutOfDance(98)}, {42, kOutOfDance(100)}, {43, kOutOfDance(99)}, {44, kOutOfDance(102)},
    {45, kOutOfDance(101)},
    {46, kBack(124)}, {47, {123}},
};
// clang-format on

struct Placement {
    std::span<const int32_t> codes;
    HallCameraPlacement camera;
};

constexpr Vec3 kDanceEye{-22, 258, -145}, kDanceTarget{5, 255, 7};
constexpr int32_t kShopCodes[] = {9, 16, 48}, kDanceCodes[] = {10, 41, 42}, kFamilyCodes[] = {11},
                  kHouseCodes[] = {12, 21}, kWeddingCodes[] = {13}, kRankingCodes[] = {14}, kPlayZoneCodes[] = {15};

const Placement kPlacements[] = {
    {kShopCodes, {{-107, 11, -82}, {-139, 38, 12}, HallView::Shop}},
    {kDanceCodes, {kDanceEye, kDanceTarget, HallView::RoomList}},
    {kFamilyCodes, {{170, 106, 105}, {237, 248, 135}, HallView::Family}},
    {kHouseCodes, {{61, 10, -208}, {178, 44, -103}, HallView::House}},
    {kWeddingCodes, {{-174, 31, -168}, {-226, 46, -86}, HallView::Wedding}},
    {kRankingCodes, {{45, 44, -9}, {114, 69, 133}, HallView::Ranking}},
    {kPlayZoneCodes, {{-112, 31, 78}, {-47, 57, 222}, HallView::PlayZone}},
};

struct ArrivalRow {
    std::array<int32_t, 6> codes;
    HallArrival arrival;
};

// Unused places in a row are 0, which no trip has.
constexpr ArrivalRow kArrivals[] = {
    {{1, 19, 24, 40}, HallArrival::WebPages},
    {{2}, HallArrival::Carnival},
    {{3}, HallArrival::WeddingRecord},
    {{20, 25, 30, 35, 44}, HallArrival::WeddingPanel},
    {{4, 21, 26, 31, 36, 41}, HallArrival::ShopPanel},
    {{5, 17, 22, 29, 34, 39}, HallArrival::RoomList},
    {{6, 18, 23, 38}, HallArrival::FamilyCentre},
    {{7, 16, 37}, HallArrival::House},
    {{42}, HallArrival::HousePanel},
    {{47}, HallArrival::Selection},
};

}  // namespace

std::optional<HallTrip> TripOf(int32_t code) {
    const auto row = std::ranges::find(kTrips, code, &TripRow::code);
    if (row == std::end(kTrips)) return std::nullopt;
    return row->trip;
}

HallCameraPlacement PlaceCameraFor(StateId previous, bool fromRoomListPage, int32_t code) {
    if (OpensAtRoomList(previous, fromRoomListPage)) return {kDanceEye, kDanceTarget};
    if (previous == StateId::LobbySel) return {{-193, 508, -674}, {-84, 274, -184}};
    for (const Placement& placement : kPlacements) {
        if (std::ranges::find(placement.codes, code) != placement.codes.end()) return placement.camera;
    }
    return {{-180, 254, -604}, {-98, 194, -237}, HallView::Plain};
}

std::optional<HallCameraPlacement> LeaveCameraFor(StateId next) {
    if (next == StateId::LobbySel) return HallCameraPlacement{{-146, 572, -599}, {-62, 358, -200}};
    if (next == StateId::FamilyCenter) return HallCameraPlacement{{170, 105, 106}, {237, 135, 248}};
    return std::nullopt;
}

HallArrival ArrivalOf(int32_t code) {
    if (code == HallCode::kNone) return HallArrival::None;
    for (const ArrivalRow& row : kArrivals) {
        if (std::ranges::find(row.codes, code) != row.codes.end()) return row.arrival;
    }
    return HallArrival::None;
}

/*
 * Constant tables describe the community hall's camera trips, and lookups read them; nothing here
 * keeps state or touches the scene. The trip code is the shared key: the same value decides where
 * the camera stands when the hall opens, which camera set flies the trip and what happens at its
 * end. The hall's screen asks at those moments and carries out the answers itself. A new code
 * needs a look at each table, because a code without a row quietly gets that lookup's fallback.
 */
#include "state/hall/HallTrips.h"

#include <algorithm>
#include <array>
#include <span>

#include "scene/stage/SceneIds.h"

namespace {

using namespace HallCode;

struct TripRow {
    int32_t code;
    HallTrip trip;
};

// HallTrip carries the state as a plain int, so the enum is cast here and StartTrip casts it back.
constexpr auto kLeaving = static_cast<int>(HallState::Leaving);
constexpr auto kTravelling = static_cast<int>(HallState::Travelling);
// The fade-out begins together with the flight, and UpdateArrival holds the arrival back until it
// is done.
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
    {kToRanking, {89}}, {kToPlayZone, {91}}, {kToWedding, {87}}, {kToShop, {79}}, {kToDance, kIntoDance(81)},
    {kToFamily, {83}}, {kToHouse, {85}},
    {kShopBack, kBack(80)}, {kDanceBack, kOutOfDance(82)}, {kFamilyBack, kBack(84)}, {kHouseBack, {86}},
    {kWeddingBack, kBack(88)}, {kRankingBack, kBack(90)}, {kPlayZoneBack, kBack(92)},
    {kShopToHouse, {95}}, {kShopToDance, kIntoDance(93)}, {kShopToFamily, {94}}, {kShopToRanking, {96}},
    {kShopToWedding, {97}},
    {kHouseToShop, {108}}, {kHouseToDance, kIntoDance(109)}, {kHouseToFamily, {110}}, {kHouseToRanking, {111}},
    {kHouseToWedding, {112}},
    {kRankingToShop, {118}}, {kRankingToHouse, {122}}, {kRankingToFamily, {120}}, {kRankingToDance, kIntoDance(119)},
    {kRankingToWedding, {121}},
    {kFamilyToShop, {103}}, {kFamilyToHouse, {105}}, {kFamilyToRanking, {106}}, {kFamilyToDance, kIntoDance(104)},
    {kFamilyToWedding, {107}},
    {kWeddingToShop, kFromWedding(113)}, {kWeddingToHouse, kFromWedding(116)}, {kWeddingToFamily, kFromWedding(115)},
    {kWeddingToDance, {.cameraSet = 114, .walkState = kTravelling, .fadeThenArrive = true}},
    {kWeddingToRanking, kFromWedding(117)},
    {kDanceToShop, kOutOfDance(98)}, {kDanceToHouse, kOutOfDance(100)}, {kDanceToFamily, kOutOfDance(99)},
    {kDanceToWedding, kOutOfDance(102)}, {kDanceToRanking, kOutOfDance(101)},
    {kFromFar, kBack(124)}, {kToFar, {123}},
};
// clang-format on

struct Placement {
    // Only a view of the codes: they need static storage, as the named arrays below have; a
    // temporary list would leave it dangling.
    std::span<const int32_t> codes;
    HallCameraPlacement camera;
};

constexpr Vec3 kDanceEye{-22, 258, -145}, kDanceTarget{5, 255, 7};
constexpr int32_t kShopCodes[] = {kShopBack, kShopToHouse, kShopDirect},
                  kDanceCodes[] = {kDanceBack, kDanceToShop, kDanceToHouse}, kFamilyCodes[] = {kFamilyBack},
                  kHouseCodes[] = {kHouseBack, kHouseToShop}, kWeddingCodes[] = {kWeddingBack},
                  kRankingCodes[] = {kRankingBack}, kPlayZoneCodes[] = {kPlayZoneBack};

// A place-to-place code stands under the place it starts from: kShopToHouse is a shop code,
// because that flight begins at the shop. Codes in no row get the plain view.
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

// Unused places in a row are kNone, which no trip has. The family screens' ways to the rankings and the house pass
// through the hall; while those screens are not there, the hall is where they end, and it arrives as for its own trips.
constexpr ArrivalRow kArrivals[] = {
    {{kToRanking, kShopToRanking, kHouseToRanking, kWeddingToRanking, kFamilyToRanking}, HallArrival::WebPages},
    {{kToPlayZone}, HallArrival::Carnival},
    {{kToWedding}, HallArrival::WeddingRecord},
    {{kShopToWedding, kHouseToWedding, kRankingToWedding, kFamilyToWedding, kDanceToWedding},
     HallArrival::WeddingPanel},
    {{kToShop, kHouseToShop, kRankingToShop, kFamilyToShop, kWeddingToShop, kDanceToShop}, HallArrival::ShopPanel},
    {{kToDance, kShopToDance, kHouseToDance, kRankingToDance, kFamilyToDance, kWeddingToDance}, HallArrival::RoomList},
    {{kToFamily, kShopToFamily, kHouseToFamily, kWeddingToFamily}, HallArrival::FamilyCentre},
    {{kToHouse, kShopToHouse, kWeddingToHouse, kFamilyToHouse}, HallArrival::House},
    {{kDanceToHouse}, HallArrival::HousePanel},
    {{kToFar}, HallArrival::Selection},
};

}  // namespace

std::optional<HallTrip> TripOf(int32_t code) {
    const auto row = std::ranges::find(kTrips, code, &TripRow::code);
    if (row == std::end(kTrips)) return std::nullopt;
    return row->trip;
}

HallCameraPlacement PlaceCameraFor(StateId previous, bool fromRoomListPage, int32_t code) {
    // The previous screen outranks the code: from a room the hall opens at the dance place even if
    // the code is kShopBack. No view is returned, as the caller sets it.
    if (OpensAtRoomList(previous, fromRoomListPage)) return {kDanceEye, kDanceTarget};
    if (previous == StateId::LobbySel) return {{-193, 508, -674}, {-84, 274, -184}};
    for (const Placement& placement : kPlacements) {
        if (std::ranges::find(placement.codes, code) != placement.codes.end()) return placement.camera;
    }
    return {{-180, 254, -604}, {-98, 194, -237}, HallView::Plain};
}

// An empty answer makes SetLeaveCamera return before it clears anything, so the cameras stay as
// they are.
std::optional<HallCameraPlacement> LeaveCameraFor(StateId next) {
    if (next == StateId::LobbySel) return HallCameraPlacement{{-146, 572, -599}, {-62, 358, -200}};
    if (next == StateId::FamilyCenter) return HallCameraPlacement{{170, 105, 106}, {237, 135, 248}};
    return std::nullopt;
}

HallArrival ArrivalOf(int32_t code) {
    // Must come before the search. The first row fills five of its six places, so its last one is
    // kNone, and kNone would otherwise be answered with WebPages.
    if (code == HallCode::kNone) return HallArrival::None;
    for (const ArrivalRow& row : kArrivals) {
        if (std::ranges::find(row.codes, code) != row.codes.end()) return row.arrival;
    }
    return HallArrival::None;
}

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Math.h"
#include "net/msg/RoomTypes.h"

// The family mode of the key-sequence game: two families of three take turns, a pair a bar; the bars of the same
// half-bar are a duel that the better grade wins, and the family with the higher total takes the other's emblem.
// These are its rules, as functions of their arguments.

/// The room's two lists of three seats, side A then side B; 255 where a turn has no dancer.
using FamilySides = std::array<std::array<uint8_t, 3>, 2>;

/// The family mode's turns when the room has none: the first dancer of each of the three turns is the next seat of
/// team 1 in seat order, the second dancer the next seat of team 2. The seats of the other teams (0 free, 3) then
/// fill the side with fewer dancers, side A on a tie, in seat order; a turn without a dancer holds 255, and a number
/// above 3 is an empty seat.
FamilySides FamilyTurnSlotsOf(std::span<const uint8_t> teamsBySeat);
/// Where the family mode's dancers face, in degrees, by seat: the three of each side turn towards the other side. A
/// seat on neither side keeps its facing.
std::array<std::optional<float>, kSeatCount> FamilyFacingsOf(const FamilySides& sides);

/// The side a seat dances for: 0 side A, 1 side B; nothing for a seat in neither list, and for what is no seat.
std::optional<size_t> FamilySideOf(const FamilySides& sides, uint8_t slot);

/// Where the families stand, member by member, and which way they face. The facings are kept as the tables have them.
struct FamilySpot {
    Vec3 position;
    float facing = 0;
};
/// A member's stand (0 to 2) of side 0 or 1; also its place at the start.
FamilySpot FamilyStandOf(size_t side, size_t member);
/// The spot in front where the dancer of the current turn meets the other side's.
FamilySpot FamilyDuelSpotOf(size_t side);

/// A judged bar other than a miss, which may meet the other side's on the same half-bar.
struct DuelEntry {
    uint32_t grade = 0;
    int16_t halfBar = 0;
    uint8_t slot = 0;
};
/// The first entry, in list order, that has a partner of the same half-bar, and the first such partner.
std::optional<std::pair<size_t, size_t>> FindDuelPair(std::span<const DuelEntry> entries);
/// The seat that lost a duel between two entries, the lower grade winning; nothing on equal grades.
std::optional<uint8_t> DuelLoserOf(const DuelEntry& a, const DuelEntry& b);

/// Who won on the totals: 2 side A, 1 a draw, 0 side B.
uint8_t FamilyWinSideOf(int32_t totalA, int32_t totalB);
/// Who takes the emblem: the winning side when the larger total is above 9999, else 255 (nobody).
uint8_t FamilyEmblemSideOf(int32_t totalA, int32_t totalB);
/// Whether the own side's victory banner shows at the end: its total is the higher and above 9999, or both are equal
/// and above 9999 and the own player dances.
bool ShowsFamilyWinBanner(int32_t totalA, int32_t totalB, std::optional<size_t> ownSide, bool ownDances);
/// Whether the own player won by the win side: a draw wins for every dancer.
bool IsFamilyWin(uint8_t winSide, std::optional<size_t> ownSide, bool ownDances);

/// The own place in the family standings, 1 or 2: the own side is first with the higher total; with equal totals the
/// own dancer's own placement (0 first) decides.
int FamilyOwnPlace(int32_t ownTotal, int32_t otherTotal, int ownPlacement);

/// A dancer of the family standings: its score, and its side if it dances for one.
struct FamilyStanding {
    int32_t score = 0;
    std::optional<size_t> side;
};
/// The rows of the ranking board in the family mode, by dancer (255 for none), and each side's place. Each side's
/// best dancer leads it (the earlier on equal scores); the side with the higher total comes first, side A on equal
/// totals, its lead in row 0 and the other side's in row 3. Under each lead its other two follow, the better first.
struct FamilyPlaces {
    std::vector<int> placement;
    std::array<int, 2> sidePlace{0, 1};
};
FamilyPlaces FamilyPlacesOf(std::span<const FamilyStanding> dancers, int32_t totalA, int32_t totalB);

/// Where the duel stands: which members are in front and which have just stepped back.
struct DuelPlacement {
    bool idle = true;
    size_t current = 0, previous = 0;  ///< Member indexes of each side.
};
/// `duelBar` is the family controller's duel position less one, `duelTurn` its turn count plus two.
DuelPlacement DuelPlacementOf(int32_t duelBar, int32_t duelLength, uint8_t duelTurn);

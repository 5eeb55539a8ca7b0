#include "note/keyseq/VQFamilyRules.h"

#include <algorithm>
#include <cmath>

namespace {

/// The stands of each side's three members and their facings; the duel spots in front.
constexpr Vec3 kStands[2][3] = {{{-70, 0, -25}, {-60, 0, 25}, {-50, 0, 75}}, {{70, 0, -25}, {60, 0, 25}, {50, 0, 75}}};
constexpr uint16_t kStandFacings[2][3] = {{65451, 65456, 65461}, {65261, 65256, 65251}};
constexpr Vec3 kDuelSpots[2] = {{-20, 0, 20}, {20, 0, 20}};
constexpr uint16_t kDuelFacings[2] = {65456, 65261};
/// A total must pass this for the emblem to change hands.
constexpr int32_t kEmblemTotal = 9999;

}  // namespace

std::optional<size_t> FamilySideOf(const FamilySides& sides, uint8_t slot) {
    // The lists hold 255 where a turn has no dancer, which is no seat.
    constexpr uint8_t kSeats = 6;
    if (slot >= kSeats) return std::nullopt;
    for (size_t side = 0; side < sides.size(); ++side) {
        if (std::ranges::find(sides[side], slot) != sides[side].end()) return side;
    }
    return std::nullopt;
}

FamilySpot FamilyStandOf(size_t side, size_t member) {
    side = std::min<size_t>(side, 1);
    member = std::min<size_t>(member, 2);
    return {kStands[side][member], static_cast<float>(kStandFacings[side][member])};
}

FamilySpot FamilyDuelSpotOf(size_t side) {
    side = std::min<size_t>(side, 1);
    return {kDuelSpots[side], static_cast<float>(kDuelFacings[side])};
}

std::optional<std::pair<size_t, size_t>> FindDuelPair(std::span<const DuelEntry> entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = 0; j < entries.size(); ++j) {
            if (j != i && entries[j].halfBar == entries[i].halfBar) return std::pair{i, j};
        }
    }
    return std::nullopt;
}

std::optional<uint8_t> DuelLoserOf(const DuelEntry& a, const DuelEntry& b) {
    if (a.grade == b.grade) return std::nullopt;
    return a.grade < b.grade ? b.slot : a.slot;
}

uint8_t FamilyWinSideOf(int32_t totalA, int32_t totalB) {
    return totalA > totalB ? 2 : totalA == totalB ? 1 : 0;
}

uint8_t FamilyEmblemSideOf(int32_t totalA, int32_t totalB) {
    return std::max(totalA, totalB) > kEmblemTotal ? FamilyWinSideOf(totalA, totalB) : 255;
}

bool ShowsFamilyWinBanner(int32_t totalA, int32_t totalB, std::optional<size_t> ownSide, bool ownDances) {
    if (totalA > totalB) return totalA > kEmblemTotal && ownSide == 0;
    if (totalB > totalA) return totalB > kEmblemTotal && ownSide == 1;
    return totalA > kEmblemTotal && ownDances;
}

bool IsFamilyWin(uint8_t winSide, std::optional<size_t> ownSide, bool ownDances) {
    switch (winSide) {
    case 2: return ownSide == 0;
    case 1: return ownDances;
    case 0: return ownSide == 1;
    default: return false;
    }
}

int FamilyOwnPlace(int32_t ownTotal, int32_t otherTotal, int ownPlacement) {
    if (ownTotal != otherTotal) return ownTotal > otherTotal ? 1 : 2;
    return ownPlacement + 1;
}

FamilyPlaces FamilyPlacesOf(std::span<const FamilyStanding> dancers, int32_t totalA, int32_t totalB) {
    constexpr int kNoRow = 255, kRowsOfSide = 3;
    FamilyPlaces places{.placement = std::vector<int>(dancers.size(), kNoRow)};
    std::array<std::vector<size_t>, 2> members;
    for (size_t i = 0; i < dancers.size(); ++i) {
        if (dancers[i].side && *dancers[i].side < members.size()) members[*dancers[i].side].push_back(i);
    }
    // The better first; equal scores keep the seat order, so that the earlier leads.
    for (auto& side : members) {
        std::ranges::stable_sort(side, std::greater{}, [&](size_t i) { return dancers[i].score; });
    }
    if (members[0].empty()) places.sidePlace = {1, 0};
    else if (!members[1].empty() && totalB > totalA) places.sidePlace = {1, 0};
    for (size_t side = 0; side < members.size(); ++side) {
        for (size_t rank = 0; rank < members[side].size() && rank < kRowsOfSide; ++rank)
            places.placement[members[side][rank]] = places.sidePlace[side] * kRowsOfSide + static_cast<int>(rank);
    }
    return places;
}

DuelPlacement DuelPlacementOf(int32_t duelBar, int32_t duelLength, uint8_t duelTurn) {
    if (duelBar <= -2 || duelBar == duelLength + 2) return {};
    const size_t current = duelTurn % 3;
    return {.idle = false, .current = current, .previous = (current + 2) % 3};
}

FamilySides FamilyTurnSlotsOf(std::span<const uint8_t> teamsBySeat) {
    constexpr uint8_t kTeamA = 1, kTeamB = 2, kLastTeam = 3;
    FamilySides turns{{{255, 255, 255}, {255, 255, 255}}};
    std::array<size_t, 2> filled{};
    const auto take = [&](size_t side, size_t seat) {
        if (filled[side] < 3) turns[side][filled[side]++] = static_cast<uint8_t>(seat);
    };
    for (size_t seat = 0; seat < teamsBySeat.size(); ++seat) {
        const uint8_t team = teamsBySeat[seat];
        if (team == kTeamA || team == kTeamB) take(team - kTeamA, seat);
    }
    // Whoever sits on neither family's side (a free player, or a third team's) dances too, for the side with fewer
    // dancers; otherwise no turn would be theirs and they would see no row all song.
    for (size_t seat = 0; seat < teamsBySeat.size(); ++seat) {
        const uint8_t team = teamsBySeat[seat];
        if (team == kTeamA || team == kTeamB || team > kLastTeam) continue;
        take(filled[1] < filled[0] ? 1 : 0, seat);
    }
    return turns;
}

std::array<std::optional<float>, kSeatCount> FamilyFacingsOf(const FamilySides& sides) {
    // The stands' facings are whole turns past 0; a dancer turned by them faces the same way as by their remainder.
    constexpr float kFullTurn = 360;
    std::array<std::optional<float>, kSeatCount> facings;
    for (size_t side = 0; side < 2; ++side) {
        for (size_t place = 0; place < 3; ++place) {
            const uint8_t seat = sides[side][place];
            if (seat < kSeatCount) facings[seat] = std::fmod(FamilyStandOf(side, place).facing, kFullTurn);
        }
    }
    return facings;
}

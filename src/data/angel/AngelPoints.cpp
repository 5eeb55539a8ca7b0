/*
 * Converts between angel ranks and the total points they need, using one ascending table in which
 * entry r is both the points to leave rank r and the points to reach rank r + 1.
 */
#include "data/angel/AngelPoints.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<uint32_t, kTopAngelRank> kPointsToLeave = {20,   80,    320,   960,   4800,
                                                                7680, 11520, 15360, 20160, 28800};

}  // namespace

std::optional<uint32_t> AngelPointsToLeave(uint8_t rank) {
    if (rank >= kTopAngelRank) return std::nullopt;
    return kPointsToLeave[rank];
}

uint32_t AngelPointsToReach(uint8_t rank) {
    // Rank 1 needs entry 0, 20 points; rank 12 is cut to 10 and needs 28800.
    return rank == 0 ? 0 : kPointsToLeave[std::min(rank, kTopAngelRank) - 1];
}

uint8_t AngelRankReachedBy(uint32_t points) {
    // With 100 points, 20 and 80 are passed and 320 is not, which gives rank 2.
    uint8_t rank = 0;
    while (rank < kTopAngelRank && points >= kPointsToLeave[rank]) ++rank;
    return rank;
}

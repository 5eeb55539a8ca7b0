#pragma once

#include <cstdint>
#include <optional>

constexpr uint8_t kTopAngelRank = 10;

/// The angel points that a player of `rank` must have gathered to be certified for the next one; nothing at the top.
std::optional<uint32_t> AngelPointsToLeave(uint8_t rank);
/// The angel points with which `rank` is reached: none for the first, and for a rank past the top the top's.
uint32_t AngelPointsToReach(uint8_t rank);
/// The highest rank that `points` have reached: the rank whose points to leave are not gathered yet.
uint8_t AngelRankReachedBy(uint32_t points);

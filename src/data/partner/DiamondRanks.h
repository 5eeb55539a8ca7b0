#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The ranks that a partner team exchanges its counters for: an angel and twelve diamonds in four colours and three
// steps. Each rank is the partner card whose code is kFirstPartnerCard plus its row.

struct DiamondRank {
    std::string_view name;
    std::string_view term;
    std::string_view teamLevel;  ///< That the team must reach; empty when it needs none.
    std::string_view firstCount, secondCount;
    std::string_view needsFirst;  ///< The rank that the team must hold first; empty for none.
};

/// In the order of their codes.
std::span<const DiamondRank> DiamondRanks();
/// Null for a code that is no partner card.
const DiamondRank* FindDiamondRank(int32_t code);
/// The effect that a rank's card shows off with: the angel's, then the diamonds' in the order of their codes. The
/// code must be a partner card's.
int DiamondRankEffect(int32_t code);

#pragma once

#include "data/player/PlayerInfo.h"
#include "net/msg/Partner.h"

constexpr int32_t kFirstPartnerCard = 100986;
constexpr size_t kPartnerCardCount = 13;

constexpr bool IsPartnerCard(int32_t code) {
    return code >= kFirstPartnerCard && code < kFirstPartnerCard + static_cast<int32_t>(kPartnerCardCount);
}

struct PartnerTeamInfo : PartnerTeamSummary {
    std::string firstMember;  ///< The captain.
    std::string secondMember;
    std::optional<CPlayerInfo> partner;  ///< The member who is not the own player, once asked for.
    std::bitset<kPartnerCardCount> ownedCards;
    std::array<uint16_t, 2> exchangeCounters{};  ///< What prizes are paid with.

    bool OwnsCard(int32_t code) const { return IsPartnerCard(code) && ownedCards[code - kFirstPartnerCard]; }
};

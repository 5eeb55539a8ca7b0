/*
 * Trades five badges of one number for one of the next. The player's badge list is changed only
 * after the number, the entry and its count have passed, in that order, and the answer names the
 * new badge.
 */
#include <algorithm>

#include "net/msg/Family.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kWrongData = 1, kNoRecord = 2, kTooFew = 3;
/// The badges of one number that make one of the next number; the last number makes none.
constexpr uint16_t kBadgesPerExchange = 5;
constexpr int32_t kLastBadge = 49;

std::vector<FamilyBadge>::iterator EntryOf(std::vector<FamilyBadge>& badges, int32_t badge) {
    return std::ranges::find(badges, badge, [](const FamilyBadge& held) { return int32_t{held.badge}; });
}

void Exchange(CSession& session, const BadgeExchangeReq& request) {
    // Accepts 0 to 48, so the next number is at most 49 and fits the byte.
    if (request.badge < 0 || request.badge >= kLastBadge) return session.Send(BadgeExchangeAck{kWrongData});
    std::vector<FamilyBadge>& badges = PlayerOf(session).familyBadges;
    const auto given = EntryOf(badges, request.badge);
    if (given == badges.end()) return session.Send(BadgeExchangeAck{kNoRecord});
    if (given->count < kBadgesPerExchange) return session.Send(BadgeExchangeAck{kTooFew});
    given->count -= kBadgesPerExchange;
    // Erasing invalidates iterators from here on, so the next badge is looked up only afterwards.
    // Seven of badge 3 become two, plus one of badge 4.
    if (given->count == 0) badges.erase(given);
    const auto next = static_cast<uint8_t>(request.badge + 1);
    if (const auto taken = EntryOf(badges, next); taken != badges.end()) ++taken->count;
    else badges.push_back({next, 1});
    session.Send(BadgeExchangeAck{.result = 0, .value = next});
}

}  // namespace

void ServeBadgeExchange(CStandIn& server) {
    server.On<BadgeExchangeReq>(Exchange);
}

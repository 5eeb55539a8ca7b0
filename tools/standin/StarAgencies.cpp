/*
 * Keeps one agency per owner name; Of creates and settles it, while Find does neither.
 */
#include "standin/StarAgencies.h"

#include "platform/Clock.h"
#include "standin/Players.h"

int32_t StandInCountdown::SecondsLeft(uint64_t nowMs) const {
    if (!IsRunning(nowMs)) return 0;
    // Adding 999 makes the division round up: 1 ms or 1000 ms left gives 1, 1001 ms gives 2.
    return static_cast<int32_t>((endsMs - nowMs + 999) / 1000);
}

StandInAgency& CStarAgencies::Of(StandInPlayer& player) {
    const auto [entry, made] = m_agencies.try_emplace(player.Name());
    if (made) MakeSampleAgency(player, entry->second);
    SettleStreet(player, entry->second, Clock::NowMicros() / 1000);
    return entry->second;
}

StandInAgency* CStarAgencies::Find(const std::string& owner) {
    const auto found = m_agencies.find(owner);
    return found == m_agencies.end() ? nullptr : &found->second;
}

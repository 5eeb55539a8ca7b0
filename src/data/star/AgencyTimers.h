#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/timer/TimerMgr.h"

// The star agency's countdowns in the timer manager. They mirror the server's clocks: when one runs out, the screen
// asks the server whether the work is done. They live while the agency's screen does.

namespace AgencyTimer {
// The upgrade of each facility: FacilityKind's value is the group.
constexpr int32_t kScoutUpgrade = 0;
constexpr int32_t kAcademyUpgrade = 1;
constexpr int32_t kResearchRoomUpgrade = 2;
/// The talent scout's rounds; its dialog listens to the group itself.
constexpr int32_t kScoutRounds = 3;
/// One countdown per studying star, keyed by the star's name.
constexpr int32_t kStudies = 4;
/// One countdown per production, keyed by `ProductionKey`.
constexpr int32_t kProductions = 5;
constexpr int32_t kResearch = 6;
/// The star list's refresh.
constexpr int32_t kRefresh = 7;
constexpr int32_t kGroups = 8;
}  // namespace AgencyTimer

/// The key of a production's countdown: the owner's name and the star's id. Keys sort by the owner's name, byte by
/// unsigned byte, and then by the id.
TimerKey ProductionKey(std::string_view owner, int32_t starId);
struct ProductionOf {
    std::string owner;
    int32_t starId = 0;
};
ProductionOf ParseProductionKey(const TimerKey& key);
bool ProductionKeyLess(const TimerKey& a, const TimerKey& b);

/// A request that starts a countdown on the server restarts its group's clock; when the reply comes, the countdown
/// it gives is shortened by half the wait, once the wait has reached 3 seconds. Never below 0.
void MarkRequestSent(int32_t group);
uint32_t LessReplyDelay(int32_t group, uint32_t seconds);

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/timer/TimerMgr.h"

/// The star agency's timer groups.
namespace AgencyTimer {
/// One countdown a star's production, under ProductionKey.
constexpr int32_t kProduction = 5;

/// The countdown of `owner`'s star `starId`.
TimerKey ProductionKey(std::string_view owner, int32_t starId);
/// Orders production keys by owner, then by star id.
bool ProductionKeyLess(const TimerKey& a, const TimerKey& b);
}  // namespace AgencyTimer

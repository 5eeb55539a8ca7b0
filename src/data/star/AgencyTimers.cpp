/*
 * Makes and reads the keys of production countdowns, and shortens a countdown by half the wait for
 * its reply. MarkRequestSent must come before LessReplyDelay for the same group, which reads the
 * clock it restarted.
 */
#include "data/star/AgencyTimers.h"

#include <charconv>

namespace {

constexpr uint32_t kShortestCountedDelay = 3;

}  // namespace

TimerKey ProductionKey(std::string_view owner, int32_t starId) {
    TimerKey key(owner);
    key += '\0';
    key += std::to_string(starId);
    return key;
}

ProductionOf ParseProductionKey(const TimerKey& key) {
    // The id has no zero byte, so the last one is the separator even if the owner's name contains
    // others.
    const size_t split = key.rfind('\0');
    if (split == TimerKey::npos) return {key, 0};
    ProductionOf production{key.substr(0, split), 0};
    std::from_chars(key.data() + split + 1, key.data() + key.size(), production.starId);
    return production;
}

bool ProductionKeyLess(const TimerKey& a, const TimerKey& b) {
    const ProductionOf first = ParseProductionKey(a), second = ParseProductionKey(b);
    // std::string compares its characters as unsigned bytes.
    if (first.owner != second.owner) return first.owner < second.owner;
    // Compared as numbers: star 9 comes before 10, which the digits as text would reverse.
    return first.starId < second.starId;
}

void MarkRequestSent(int32_t group) {
    CTimerMgr::Get().RestartGroup(group);
}

uint32_t LessReplyDelay(int32_t group, uint32_t seconds) {
    const uint32_t waited = CTimerMgr::Get().GetElapsedSeconds(group);
    // A wait of 2 seconds takes off nothing, one of 7 takes off 3.
    const uint32_t shift = waited < kShortestCountedDelay ? 0 : waited / 2;
    return seconds > shift ? seconds - shift : 0;
}

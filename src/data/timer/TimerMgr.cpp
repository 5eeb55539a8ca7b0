/*
 * Keeps countdowns as lengths in milliseconds measured from their group's start, so that nothing
 * has to tick: an update compares the lengths with the elapsed time, erases those that have run
 * out and tells the group's listeners. Whenever the start moves, the lengths have to shrink by the
 * same amount. A group must be added before it is given listeners or countdowns.
 */
#include "data/timer/TimerMgr.h"

#include <algorithm>

#include "base/Format.h"
#include "platform/Clock.h"

namespace {

constexpr uint64_t kMsPerSecond = 1000;

// Stops at 0, where the plain unsigned difference would wrap round to a huge length.
uint64_t Less(uint64_t length, uint64_t by) {
    return length - std::min(length, by);
}

}  // namespace

CTimerMgr::TimerGroup::TimerGroup(KeyOrder order) : start(Clock::Now()), lengths(std::move(order)) {}

uint32_t CTimerMgr::TimerGroup::Elapsed() const {
    return Clock::Now() - start;
}

void CTimerMgr::TimerGroup::Rebase() {
    // Read once, so that the lengths and the start move by the same amount: 10000 ms after 4000 ms
    // elapsed become 6000 ms from the new start.
    const uint32_t elapsed = Elapsed();
    for (auto& [key, length] : lengths) length = Less(length, elapsed);
    start += elapsed;
}

void CTimerMgr::TimerGroup::Update() {
    std::vector<TimerKey> due;
    for (const auto& [key, length] : lengths) {
        if (length <= Elapsed()) due.push_back(key);
    }
    // Erased first, so that a listener can start the countdown again.
    for (const TimerKey& key : due) {
        // Nothing is erased, and so nothing announced, when an earlier listener has removed this
        // countdown.
        if (lengths.erase(key) > 0) listeners.Invoke(key);
    }
}

void CTimerMgr::UpdateAll() {
    for (auto entry = m_groups.begin(); entry != m_groups.end();) {
        // The copied pointer keeps the group alive while its listeners run, and the id finds the
        // next group even if they changed the map.
        const auto [id, group] = *entry;
        group->Update();
        entry = m_groups.upper_bound(id);
    }
}

void CTimerMgr::AddGroupWith(int32_t id, KeyOrder order) {
    if (HasGroup(id)) RestartGroup(id);
    else m_groups[id] = std::make_shared<TimerGroup>(std::move(order));
}

void CTimerMgr::RestartGroup(int32_t id) {
    if (TimerGroup* group = Find(id)) group->Rebase();
}

void CTimerMgr::RemoveGroup(int32_t id, bool keepIfRunning) {
    TimerGroup* group = Find(id);
    if (!group || (keepIfRunning && !group->lengths.empty())) return;
    // An update under way may still hold the group; emptied, it announces no more of its due keys.
    group->lengths.clear();
    m_groups.erase(id);
}

void CTimerMgr::AddListener(int32_t id, const CLifetime& owner, CDelegate<const TimerKey&> listener) {
    if (TimerGroup* group = Find(id)) group->listeners.Add(owner, std::move(listener));
}

void CTimerMgr::SetCountdown(int32_t id, const TimerKey& key, uint32_t seconds) {
    if (TimerGroup* group = Find(id)) group->lengths[key] = seconds * kMsPerSecond;
}

void CTimerMgr::RestartCountdown(int32_t id, uint32_t seconds) {
    // Without this, 60 seconds set in a group that started 50 seconds ago would leave 10.
    RestartGroup(id);
    SetCountdown(id, {}, seconds);
}

void CTimerMgr::ReduceCountdown(int32_t id, uint32_t seconds, const TimerKey& key) {
    if (TimerGroup* group = Find(id)) group->lengths[key] = Less(group->lengths[key], seconds * kMsPerSecond);
}

void CTimerMgr::RemoveCountdown(int32_t id, const TimerKey& key) {
    if (TimerGroup* group = Find(id)) group->lengths.erase(key);
}

uint32_t CTimerMgr::GetElapsedSeconds(int32_t id) const {
    const TimerGroup* group = Find(id);
    return group ? static_cast<uint32_t>(group->Elapsed() / kMsPerSecond) : 0;
}

uint32_t CTimerMgr::GetRemainingSecondsOf(int32_t id, const TimerKey& key) const {
    const TimerGroup* group = Find(id);
    if (!group || !group->lengths.contains(key)) return 0;
    return static_cast<uint32_t>(Less(group->lengths.at(key), group->Elapsed()) / kMsPerSecond);
}

std::string CTimerMgr::FormatTime(uint32_t seconds) {
    return Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

CTimerMgr::TimerGroup* CTimerMgr::Find(int32_t id) const {
    const auto found = m_groups.find(id);
    return found == m_groups.end() ? nullptr : found->second.get();
}

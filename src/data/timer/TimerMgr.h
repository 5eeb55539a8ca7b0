#pragma once

#include <map>
#include <string>

#include "base/Delegate.h"
#include "base/Singleton.h"

/// The name of a countdown in its group; the empty one is the group's default countdown.
using TimerKey = std::string;

/// Groups of countdowns that run for hours, on the real clock and whatever screen is shown. An operation on a group
/// that does not exist does nothing and answers 0. Main thread.
class CTimerMgr final : public CSingleton<CTimerMgr> {
public:
    using KeyOrder = std::function<bool(const TimerKey&, const TimerKey&)>;

    /// Announces the countdowns that have run out, by group and then in key order. Listeners may change any timer.
    void UpdateAll();

    /// A group that exists is restarted instead.
    void AddGroup(int32_t id) { AddGroupWith(id, std::less<>()); }
    void AddGroupWith(int32_t id, KeyOrder order);
    bool HasGroup(int32_t id) const { return m_groups.contains(id); }
    /// Its elapsed time starts again; what is left of its countdowns stays.
    void RestartGroup(int32_t id);
    void RemoveGroup(int32_t id, bool keepIfRunning);
    void AddListener(int32_t id, const CLifetime& owner, CDelegate<const TimerKey&> listener);

    /// The length counts from the group's start.
    void SetCountdown(int32_t id, const TimerKey& key, uint32_t seconds);
    void RestartCountdown(int32_t id, uint32_t seconds);
    void ReduceCountdown(int32_t id, uint32_t seconds, const TimerKey& key);
    void RemoveCountdown(int32_t id, const TimerKey& key);
    void RemoveDefaultCountdown(int32_t id) { RemoveCountdown(id, {}); }

    uint32_t GetElapsedSeconds(int32_t id) const;
    uint32_t GetRemainingSeconds(int32_t id) const { return GetRemainingSecondsOf(id, {}); }
    uint32_t GetRemainingSecondsOf(int32_t id, const TimerKey& key) const;

    /// "02:01:05"
    static std::string FormatTime(uint32_t seconds);

private:
    struct TimerGroup {
        explicit TimerGroup(KeyOrder order);
        uint32_t Elapsed() const;
        void Rebase();
        void Update();

        uint32_t start;
        CDelegateList<const TimerKey&> listeners;
        std::map<TimerKey, uint64_t, KeyOrder> lengths;  ///< Milliseconds from the start.
    };

    TimerGroup* Find(int32_t id) const;

    /// Shared with an update that is under way, which a listener may remove the group from.
    std::map<int32_t, std::shared_ptr<TimerGroup>> m_groups;
};

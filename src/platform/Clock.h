#pragma once

#include <cstdint>
#include <memory>

/// The one source of time. It runs by itself, or only when stepped, so that a song can be tested in no time at all.
/// Stamps are milliseconds and wrap: compare them by subtracting. Any thread.
namespace Clock {

/// Every clock starts here, so that a stamp of 0 has always elapsed.
constexpr uint32_t kStartMs = 60 * 60 * 1000;

uint32_t Now();
/// The same clock, finer and without wrapping.
uint64_t NowMicros();
/// The processor time that the calling thread has used, on any clock; for measuring.
uint64_t ThreadCpuMicros();
/// Waits; a stepped clock only gives other threads a turn.
void Sleep(uint32_t ms);

/// From now on time stands at kStartMs and passes only through Advance.
void UseSteppedTime();
void UseRealTime();
bool IsStepped();
void Advance(uint32_t ms);

struct DateTime {
    int year, month, day;  ///< Month and day count from 1.
    int hour, minute, second;
    int weekday;  ///< 0 is Sunday.
};

/// Seconds since 1970. A stepped clock starts at a fixed date.
int64_t UnixTime();
DateTime ToLocalDateTime(int64_t unixTime);
inline DateTime LocalDateTime() {
    return ToLocalDateTime(UnixTime());
}

/// Whether the stamp `time` has come by `now`: wrapping, a stamp less than half the range ahead is still to come.
constexpr bool HasPassed(uint32_t now, uint32_t time) {
    return static_cast<int32_t>(now - time) >= 0;
}

}  // namespace Clock

/// The millisecond clock of game logic: it holds still through a frame. Any thread may read it.
class ILocalTime {
public:
    virtual ~ILocalTime() = default;

    virtual uint32_t Now() const = 0;
    /// The length of the last frame.
    virtual uint32_t GetDelta() const = 0;
    /// Adds the time that has passed since the last Update or SetTime.
    virtual void Update() = 0;
    /// With SetStep, replaces Update while frames must have a fixed length.
    virtual void SetTime(uint32_t now) = 0;
    virtual void SetStep(uint32_t delta) = 0;

    /// Whether at least `period` has passed since `stamp`; if so, `restamp` moves the stamp to now.
    bool CheckElapsed(uint32_t& stamp, uint32_t period, bool restamp) const {
        if (!HasElapsed(stamp, period)) return false;
        if (restamp) stamp = Now();
        return true;
    }
    bool HasElapsed(uint32_t stamp, uint32_t period) const { return Now() - stamp >= period; }
};

/// The frame clock, kept in step with the server's: start times in messages are values of it. Any thread may read it.
class INormalTimer {
public:
    virtual ~INormalTimer() = default;

    virtual uint32_t Now() const = 0;
    virtual void Update() = 0;
    /// Back to the time at which clocks start.
    virtual void Reset() = 0;
    /// Drops the time that has passed since the last Update, so that the next frame sees no long step.
    virtual void Resync() = 0;
    /// The server's clock read `serverTime` when Clock::Now() was `arrival`.
    virtual void FollowServer(uint32_t serverTime, uint32_t arrival) = 0;
};

std::unique_ptr<ILocalTime> CreateLocalTime();
std::unique_ptr<INormalTimer> CreateNormalTimer();

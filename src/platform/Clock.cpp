/*
 * Supplies time from one source, either the machine's steady clock or a counter moved by hand, and
 * builds two updatable clocks on it. Each of these adds the time since its last reading at Update,
 * so its Now stands still between updates. UseSteppedTime switches the source for all of them, and
 * for UnixTime and Sleep too.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

namespace {

constexpr int64_t kSteppedUnixTime = 1'718'452'800;  // 2024-06-15 12:00 UTC

std::atomic<bool> g_stepped = false;
std::atomic<uint64_t> g_steppedMs = 0;

uint64_t RealMicros() {
    static const auto start = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

/// Measures the time from one reading to the next.
class CLapTimer {
public:
    uint32_t Lap() {
        const uint32_t now = Clock::Now();
        // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
        return now - std::exchange(m_nLast, now);
    }
    uint32_t Last() const { return m_nLast; }

private:
    uint32_t m_nLast = Clock::Now();
};

class CLocalTime final : public ILocalTime {
public:
    uint32_t Now() const override { return m_nNow; }
    uint32_t GetDelta() const override { return m_nDelta; }
    void Update() override {
        m_nDelta = m_laps.Lap();
        m_nNow += m_nDelta;
    }
    void SetTime(uint32_t now) override {
        // The lap is thrown away, so the next Update adds only time that passes after this call.
        m_laps.Lap();
        m_nNow = now;
    }
    // Changes the reported delta alone; Now does not move, and the next Update overwrites the
    // value.
    void SetStep(uint32_t delta) override { m_nDelta = delta; }

private:
    CLapTimer m_laps;
    // Reads m_laps, which must therefore be declared first.
    std::atomic<uint32_t> m_nNow = m_laps.Last();
    std::atomic<uint32_t> m_nDelta = 0;
};

class CNormalTimer final : public INormalTimer {
public:
    uint32_t Now() const override { return m_nNow; }
    void Update() override { m_nNow += m_laps.Lap(); }
    void Reset() override {
        Resync();
        m_nNow = Clock::kStartMs;
    }
    void Resync() override { m_laps.Lap(); }
    void FollowServer(uint32_t serverTime, uint32_t arrival) override {
        // Small differences are the network's jitter; following them would make the clock stutter.
        constexpr int64_t kToleranceMs = 40;
        // Carries the server's time to the moment of the last Update. Server time 5000 that
        // arrived at 100, with the last update at 90, gives 4990. If this clock shows 4960 it is
        // left alone; at 4940 it is 50 ms off and jumps to 4990.
        const uint32_t atLastUpdate = serverTime + (m_laps.Last() - arrival);
        // The signed cast gives the shorter way round across a wrap, and the wider type lets abs
        // take INT32_MIN.
        if (std::abs(int64_t{static_cast<int32_t>(atLastUpdate - m_nNow)}) > kToleranceMs) m_nNow = atLastUpdate;
    }

private:
    CLapTimer m_laps;
    std::atomic<uint32_t> m_nNow = Clock::kStartMs;
};

}  // namespace

namespace Clock {

uint64_t NowMicros() {
    return uint64_t{kStartMs} * 1000 + (g_stepped ? g_steppedMs * 1000 : RealMicros());
}
uint32_t Now() {
    return static_cast<uint32_t>(NowMicros() / 1000);
}

uint64_t ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000 + static_cast<uint64_t>(now.tv_nsec) / 1000;
}

void Sleep(uint32_t ms) {
    // Stepped time moves only through Advance, so waiting would gain nothing; yielding lets other
    // threads run.
    if (g_stepped) std::this_thread::yield();
    else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseSteppedTime() {
    // Cleared before the flag is raised, so a thread that sees stepped time does not read an old
    // count.
    g_steppedMs = 0;
    g_stepped = true;
}

void UseRealTime() {
    g_stepped = false;
}
bool IsStepped() {
    return g_stepped;
}
void Advance(uint32_t ms) {
    g_steppedMs += ms;
}

int64_t UnixTime() {
    // Only whole seconds count: after 1999 ms of stepping, the time has moved by 1.
    return g_stepped ? kSteppedUnixTime + static_cast<int64_t>(g_steppedMs / 1000) : std::time(nullptr);
}

DateTime ToLocalDateTime(int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm tm{};
    localtime_r(&time, &tm);
    // The C library counts years from 1900 and months from 0; the weekday is passed on as it is,
    // with 0 for Sunday.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

}  // namespace Clock

std::unique_ptr<ILocalTime> CreateLocalTime() {
    return std::make_unique<CLocalTime>();
}
std::unique_ptr<INormalTimer> CreateNormalTimer() {
    return std::make_unique<CNormalTimer>();
}

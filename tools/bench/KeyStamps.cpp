#include <future>

#include "base/Error.h"
#include "bench/Figures.h"
#include "drive/VirtualDisplay.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace {

constexpr size_t kPresses = 120;
/// Shares no factor with the frame, so that presses fall all over it.
constexpr uint32_t kPressIntervalMs = 37;
constexpr uint32_t kPatienceMs = 15000;

struct Press {
    uint32_t stamp;
    uint32_t taken;  ///< When the frame got to see it.
};

/// Runs slow frames until that many presses have come.
std::vector<Press> CollectPresses(CWindow& window, CDevice& device, size_t count) {
    std::vector<Press> presses;
    std::vector<InputEvent> events;
    for (const uint32_t start = Clock::Now(); presses.size() < count;) {
        if (Clock::Now() - start > kPatienceMs)
            ThrowError("MeasureKeyStamps", "%d of %d keys came", presses.size(), count);
        SlowFrame(window, device, events);
        for (const InputEvent& event : events)
            if (event.kind == InputKind::KeyDown) presses.push_back({event.time, Clock::Now()});
    }
    return presses;
}

/// When each key was pressed, in microseconds.
std::vector<uint64_t> PressKeys(const CVirtualDisplay& display) {
    std::vector<uint64_t> times;
    while (times.size() < kPresses) {
        times.push_back(Clock::NowMicros());
        display.Do("key --delay 0 Left");
        Clock::Sleep(kPressIntervalMs);
    }
    return times;
}

}  // namespace

void SlowFrame(CWindow& window, CDevice& device, std::vector<InputEvent>& events) {
    device.ClearColor(kBlack);
    Clock::Sleep(kSlowFrameMs);
    device.Present();
    window.TakeEvents(events);
}

void MeasureKeyStamps() {
    Clock::UseRealTime();
    const CVirtualDisplay display;
    RunOnDesktop([&display] {
        CWindow window;
        CDevice device;
        display.Do("key space");
        CollectPresses(window, device, 1);

        auto robot = std::async(std::launch::async, PressKeys, std::cref(display));
        const std::vector<Press> presses = CollectPresses(window, device, kPresses);
        const std::vector<uint64_t> pressed = robot.get();
        std::vector<double> stampDelays, frameDelays;
        // Stamps are whole milliseconds of the same clock.
        const auto since = [](uint32_t stamp, uint64_t micros) {
            return static_cast<int32_t>(stamp - static_cast<uint32_t>(micros / 1000)) - (micros % 1000) / 1000.0;
        };
        for (size_t i = 0; i < kPresses; ++i) {
            stampDelays.push_back(since(presses[i].stamp, pressed[i]));
            frameDelays.push_back(since(presses[i].taken, pressed[i]));
        }
        // Both include the way through xdotool and the display server.
        ReportSpread("press to stamp", stampDelays, "ms");
        ReportSpread("press to the frame that takes it", frameDelays, "ms");
        PrintFigure("key_stamp_error_ms", Percentile99(stampDelays));
        MeasureJudgeError(display, window, device);
        return 0;
    });
}

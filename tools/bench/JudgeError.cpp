// How far the delta that a press is judged at lies from the true one, for real key presses in slow frames.

#include <cmath>
#include <future>

#include "base/Error.h"
#include "bench/Figures.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "drive/VirtualDisplay.h"
#include "note/NotesShow.h"
#include "note/chart/ChartLoader.h"
#include "note/script/JudgeScript.h"
#include "platform/Clock.h"
#include "platform/InputEvent.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SysMusic.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/input/KeyMapper.h"
#include "system/input/Lanes.h"

namespace {

constexpr float kBpm = 120;
constexpr double kTicksPerMs = kBpm * kTicksPerBeat / 60.0 / 1000;
constexpr int kFirstNote = 96, kNoteSpacing = 48;
constexpr int kPresses = 60;
/// Each press comes this far off its note, in ms: up to 40 either way, spread over the frame.
constexpr int kOffsetSpan = 81, kOffsetStride = 29, kLatestOffset = 40;
constexpr uint32_t kPatienceMs = 60'000;

/// Each note's grade is 100 + the delta that the script was handed.
constexpr int kGradeOfDeltaZero = 100;
constexpr std::string_view kDeltaScript = R"(
function IsAutoPlay() return false end
function ChoseJudgeResult(delta, lucky) return 100 + delta, lucky end
)";

/// One moment of the chart's clock, which runs in a straight line while the tempo holds.
struct ClockPoint {
    uint32_t ms = 0;
    double position = 0;

    double PositionAt(double ms) const { return position + (ms - this->ms) * kTicksPerMs; }
};

int NotePosition(int note) {
    return kFirstNote + note * kNoteSpacing;
}

CNoteChart MakeChart() {
    ChartHeader header;
    header.bpm = kBpm;
    header.measureCounts[0] = static_cast<uint32_t>(NotePosition(kPresses) / kTicksPerMeasure + 2);
    header.noteCounts[0] = kPresses;
    CNoteChart chart(header, 0, HighestNoteChannel(PlayMode::Normal));
    const int channel = Channel::OfLane(0);
    for (int note = 0; note < kPresses; ++note) {
        const int measure = NotePosition(note) / kTicksPerMeasure;
        if (!chart.GetPackage(measure, channel)) chart.Add({measure, channel, std::vector<NoteSlot>(kTicksPerMeasure)});
        chart.GetPackage(measure, channel)->slots[NotePosition(note) % kTicksPerMeasure] = {.event =
                                                                                                NoteEvent::Make(1)};
    }
    chart.IndexNotes(*chart.GetPackage(NotePosition(0) / kTicksPerMeasure, channel));
    return chart;
}

/// Presses Left once near each note, and gives the moment at which each was sent, in microseconds.
std::vector<uint64_t> PressNotes(const CVirtualDisplay& display, std::shared_future<ClockPoint> started) {
    const ClockPoint clock = started.get();
    std::vector<uint64_t> sent;
    for (int note = 0; note < kPresses; ++note) {
        const int offset = note * kOffsetStride % kOffsetSpan - kLatestOffset;
        const double due = clock.ms + (NotePosition(note) - clock.position) / kTicksPerMs + offset;
        while (static_cast<double>(Clock::NowMicros()) / 1000 < due) Clock::Sleep(1);
        sent.push_back(Clock::NowMicros());
        display.Do("key --delay 0 Left");
    }
    return sent;
}

/// Plays the chart in slow frames with the engine alone, and gives the delta of each judged press.
std::vector<int> PlayChart(CWindow& window, CDevice& device, std::promise<ClockPoint>& started) {
    CInstanceMgr instances;
    CSysMusic music;
    music.Initialize();
    CSoundEffectMgr sounds;
    CPlayerInfoMgr players;
    CRoomData room;
    CClientConfig config;
    CServerConfig server;
    server.SetJudgeScript(std::string(kDeltaScript));
    CKeyMapper keys;
    CJudgeScript scripts;

    CNotesShow show(nullptr);
    CNewNote& engine = show.Engine();
    engine.SetChart(MakeChart());
    std::vector<int> deltas;
    engine.Events().OnJudgeResult.Add([&](int& grade) {
        if (grade < kGradeOfDeltaZero) ThrowError("MeasureJudgeError", "Note %d was missed", deltas.size());
        deltas.push_back(grade - kGradeOfDeltaZero);
    });
    engine.Start();
    const double startPosition = engine.Play().clock.GetPosition();
    bool running = false;
    std::vector<InputEvent> events;
    for (const uint32_t start = Clock::Now(); std::ssize(deltas) < kPresses;) {
        if (Clock::Now() - start > kPatienceMs)
            ThrowError("MeasureJudgeError", "%d of %d presses were judged", deltas.size(), kPresses);
        SlowFrame(window, device, events);
        for (const InputEvent& event : events) {
            if (event.kind == InputKind::KeyDown || event.kind == InputKind::KeyUp)
                keys.GetEvents().push_back(
                    UIEvent::ForKey(event.kind == InputKind::KeyDown, kLaneCodes[0], 0, event.time));
        }
        LocalTime().Update();
        NormalTimer().Update();
        show.Update();
        if (!running && engine.Play().clock.GetPosition() != startPosition) {
            running = true;
            started.set_value({LocalTime().Now(), engine.Play().clock.GetPosition()});
        }
    }
    return deltas;
}

}  // namespace

void MeasureJudgeError(const CVirtualDisplay& display, CWindow& window, CDevice& device) {
    // The sound is mixed as for a sound card, which this machine may not have.
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::promise<ClockPoint> started;
    const std::shared_future<ClockPoint> clock = started.get_future().share();
    auto robot = std::async(std::launch::async, PressNotes, std::cref(display), clock);
    std::vector<int> deltas;
    try {
        deltas = PlayChart(window, device, started);
    } catch (...) {
        // The robot waits for the clock.
        if (clock.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            started.set_exception(std::current_exception());
        throw;
    }
    const std::vector<uint64_t> sent = robot.get();

    std::vector<double> errors, trueDeltas;
    for (int note = 0; note < kPresses; ++note) {
        const double pressed = clock.get().PositionAt(static_cast<double>(sent[note]) / 1000);
        const double trueDelta = std::abs(pressed - NotePosition(note));
        trueDeltas.push_back(trueDelta);
        errors.push_back(std::abs(deltas[note] - trueDelta));
    }
    ReportSpread("true delta of the presses", trueDeltas, "ticks");
    // Includes the way through xdotool and the display server, and the judging's cut to whole ticks.
    ReportSpread("judged delta less true delta", errors, "ticks");
    PrintFigure("judge_error_ticks", Percentile99(errors));
}

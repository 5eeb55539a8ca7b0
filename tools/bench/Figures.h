#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class CDevice;
class CHarness;
class CScript;
class CStandIn;
class CVirtualDisplay;
class CWindow;
enum class StateId : int32_t;
struct InputEvent;

/// A short run (`tarvio-bench --short`) measures only as much of each group as shows that it runs to its end: one
/// walk, a few frames, one start of each kind. It prints its figures, but they mean nothing.
void SetShortRun();
/// `full`, or `brief` in a short run: how many frames, walks or starts a group measures.
int CountFor(int full, int brief);
/// The frames that a short run measures of each screen.
constexpr int kShortRunFrames = 20;

/// Prints one measured value.
void ReportFigure(std::string_view name, double value, std::string_view unit);
/// These three take at least one sample.
double Mean(const std::vector<double>& samples);
double Median(std::vector<double> samples);
double Percentile99(std::vector<double> samples);

/// Prints one figure of the project's table of speed, as `name value`.
void PrintFigure(std::string_view name, double value);
/// Prints the median, the 99th percentile and the worst of the samples.
void ReportSpread(std::string_view name, std::vector<double> samples, std::string_view unit);

// One group of figures each, in a file of its own and listed in Main.cpp. They throw if they cannot measure.
void MeasureKeyStamps();
/// The keys group's frames take this long.
constexpr uint32_t kSlowFrameMs = 100;
/// Draws a frame that takes kSlowFrameMs, and gives the window's events that came meanwhile.
void SlowFrame(CWindow& window, CDevice& device, std::vector<InputEvent>& events);
/// Part of the keys group, on its display, window and device: the error of the delta that real presses are judged at.
void MeasureJudgeError(const CVirtualDisplay& display, CWindow& window, CDevice& device);
void MeasureDevice();
/// The built game, offscreen on the real clock, without frame pacing and without a sound card.
std::unique_ptr<CScript> RealClockScript();
/// Types the account's name and password into the login screen, and waits for the channel selection.
void TypeLogIn(CHarness& client, std::string_view account);
/// Everyone wears wings, a tail, and gloves and shoes with item effects; the account is made if it is not there.
void DressEveryone(CStandIn& server, std::string_view account);
/// The computer players take the free seats of the account's room, and the client sees all six.
void SeatComputerPlayers(CHarness& client, std::string_view account);
/// The computer housemate has come into the love house by this long after the player.
constexpr uint32_t kHousemateComesMs = 10'000;
/// Declines what the game asks now, if it asks anything: the housemate's hug or her care of a plant, say. Whether it
/// asked.
bool DeclineQuestion(CHarness& client);
/// Game time goes by in frames of `frameMs`, every one drawn, and every question asked meanwhile is declined.
void PassDeclining(CHarness& client, uint32_t ms, uint32_t frameMs);
/// Clicks the button as a player does, who first declines whatever is asked, until the screen is `to`. The game may ask
/// at any moment, also while the pointer is on its way.
void LeaveBy(CHarness& client, std::string_view button, StateId to);
/// Logs in, takes the first channel and waits until the hall's opening flight has landed and its greeting is closed.
void EnterHall(CHarness& client, std::string_view account);
/// Drawn frames of the client, each followed by the geometry floor: one frame, captured at the start, drawn again
/// bare (the same buffers, triangles and textures, one shader, no game and no state filtering) and presented as the
/// fill floor is. Between every few of them the client's device also draws a few frames of the fill floor: clear,
/// three blended quads over the whole frame, present, the least that a frame of the game does. Taking turns, all three
/// see the same load on the machine. Times in ms.
struct DrawnFrames {
    std::vector<double> frames;
    std::vector<double> fill;        ///< The fill floor's frames.
    std::vector<double> mainThread;  ///< The main thread's share of the frames.
    std::vector<double> bare;        ///< The captured frame, replayed.
    std::vector<double> bareMainThread;
    uint32_t drawCalls = 0;
    uint32_t triangles = 0;
    size_t capturedCalls = 0;
    /// KB a frame handed to the driver: written into device buffers, of draws from memory, into textures.
    std::vector<double> bufferKb, streamKb, textureKb;
};
/// `frame` steps the client once. Leaves the client drawing only the frames that are looked at. `what` names the
/// screen in the listing of ListCallCostsIfAsked.
DrawnFrames MeasureDrawnFrames(CHarness& client, std::string_view what, int count, const std::function<void()>& frame);
/// With TARVIO_BENCH_CALLS set, lists the dearest calls of the frame that the device has captured (as many as it
/// says, 40 if it is empty), each drawn bare and finished on its own: the time in the call and after it, its triangles
/// and vertices, the pixels that passed the depth test, those whose colour it changed and those of an opaque call that
/// no later opaque call drew over.
void ListCallCostsIfAsked(std::string_view what);
/// The spreads, the most calls and triangles, the uploads, and the captured frame's.
void ReportDrawnFrames(std::string_view what, const DrawnFrames& drawn);
/// `FRAME_frame_ms` (the median), `FRAME_frame_p99_ms`, `GEOMETRY_floor_ms` and `GEOMETRY_ratio`, the frame's median
/// over the floor's.
void PrintFrameFigures(std::string_view frameName, std::string_view geometryName, const DrawnFrames& drawn);
/// A screen's group: `count` frames of the client as it stands, measured against both floors, then the client
/// finishes. `what` names the screen in the report; its figures are `floor_frame_ms`, `NAME_frame_ms` and
/// `NAME_geometry_ratio`. `frame` steps the client once, by default.
void MeasureScreenFrames(CHarness& client, int count, std::string_view what, std::string_view name,
                         const std::function<void()>& frame = {});
/// The screenshot that TARVIO_BENCH_SHOT asks for, if it does.
void ShotIfAsked(CHarness& client);
void MeasureStart();
void MeasurePlayFigures();
void MeasureMemory();
void MeasureMall();
void MeasureLoveHouse();
void MeasureStarStreet();

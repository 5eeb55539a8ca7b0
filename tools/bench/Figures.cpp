#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "2DControl/CtlBase.h"
#include "base/Error.h"
#include "base/Format.h"
#include "bench/Drawing.h"
#include "drive/ScratchGame.h"
#include "drive/Script.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/PlatformIni.h"
#include "state/StateMgr.h"
#include "system/Screens.h"

namespace fs = std::filesystem;

namespace {

bool g_bShortRun = false;

}  // namespace

void SetShortRun() {
    g_bShortRun = true;
}

int CountFor(int full, int brief) {
    return g_bShortRun ? brief : full;
}

void ReportFigure(std::string_view name, double value, std::string_view unit) {
    std::puts(Format("  %-56s %10.2f %s", name, value, unit).c_str());
}

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double Percentile99(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[(samples.size() - 1) * 99 / 100];
}

void PrintFigure(std::string_view name, double value) {
    std::puts(Format("%s %.2f", name, value).c_str());
}

void ReportSpread(std::string_view name, std::vector<double> samples, std::string_view unit) {
    if (samples.empty()) ThrowError("ReportSpread", "No samples of %s", name);
    ReportFigure(Format("%s, median", name), Median(samples), unit);
    ReportFigure(Format("%s, 99th percentile", name), Percentile99(samples), unit);
    ReportFigure(Format("%s, worst", name), *std::max_element(samples.begin(), samples.end()), unit);
}

std::unique_ptr<CScript> RealClockScript() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto script = std::make_unique<CScript>(BuiltGame());
    script->Setup().realTime = true;
    script->Setup().prepare = [] { PlatformIni::Set("client.max_fps", "0"); };
    return script;
}

void EnterHall(CHarness& client, std::string_view account) {
    TypeLogIn(client, account);
    client.Click("server0");
    client.WaitState(StateId::CommunityHall);
    // The halos come on when the opening flight has landed.
    client.Expect(
        "the hall", [&] { return client.IsShown("guangyun0"); }, 30'000);
    // The world boss's notice greets the first entry of a run.
    if (client.WaitUntil([&] { return client.IsShown("TheBossDlg_Btn_OK"); }, 500)) client.Click("TheBossDlg_Btn_OK");
}

bool DeclineQuestion(CHarness& client) {
    constexpr uint32_t kClosingMs = 3000;
    if (!client.BoxText() || !client.IsShown("Dialog-No")) return false;
    client.Click("Dialog-No");
    // A box that is closing still shows for a while.
    if (!client.WaitUntil([&] { return !client.IsShown("Dialog-No"); }, kClosingMs))
        ThrowError("DeclineQuestion", "The box \"%s\" stays", client.BoxText().value_or(""));
    return true;
}

void PassDeclining(CHarness& client, uint32_t ms, uint32_t frameMs) {
    client.SetFrameLength(frameMs);
    for (const uint32_t start = Clock::Now(); Clock::Now() - start < ms;) {
        if (!DeclineQuestion(client)) client.Step();
    }
    client.SetFrameLength(10);
}

void LeaveBy(CHarness& client, std::string_view button, StateId to) {
    constexpr uint32_t kPatienceMs = 30'000, kLeavingMs = 2000;
    const CStateMgr& states = CStateMgr::Get();
    const auto gone = [&] { return states.IsLoading() || states.GetCurrentId() == to; };
    for (const uint32_t start = Clock::Now(); !gone(); client.Step()) {
        if (Clock::Now() - start >= kPatienceMs) ThrowError("LeaveBy", "%s did not lead to screen %d", button, to);
        if (DeclineQuestion(client) || !client.IsShown(button) || client.Control(button).IsDisabled()) continue;
        client.Click(button);
        client.WaitUntil(gone, kLeavingMs);
    }
    client.WaitState(to);
}

namespace {

/// The fill floor is drawn in turns of this many frames: before the client's measured frames, after every so many of
/// them, and after the last.
constexpr int kFillFrames = 10, kFramesBetweenFills = 20;

/// Clears the frame, draws three blended quads over it, presents it and waits for the driver: in ms.
double FillFrame(CDevice& device) {
    constexpr float kLeft = -0.5f, kTop = -0.5f, kRight = kScreenWidth - 0.5f, kBottom = kScreenHeight - 0.5f;
    const uint64_t start = Clock::NowMicros();
    device.ClearColor(kBlack);
    device.ClearDepth();
    for (const Color colour : {Color{0x80FF4040}, Color{0x8040FF40}, Color{0x804040FF}}) {
        const VertexPCT quad[] = {{kLeft, kTop, 0, colour, 0, 0},
                                  {kRight, kTop, 0, colour, 1, 0},
                                  {kLeft, kBottom, 0, colour, 0, 1},
                                  {kRight, kBottom, 0, colour, 1, 1}};
        device.Draw(Primitive::TriangleStrip, quad);
    }
    device.Present();
    device.Finish();
    return static_cast<double>(Clock::NowMicros() - start) / 1000;
}

/// A turn of the fill floor on the client's device, which then draws on with the states that it had.
void DrawFillFloor(CDevice& device, const TexturePtr& texture, std::vector<double>& into) {
    const RenderState state = device.State();
    const Matrix world = device.World(), view = device.View(), projection = device.Projection();
    const Viewport viewport = device.GetViewport();
    const TexturePtr target = device.GetRenderTarget(), bound = device.GetTexture();
    device.SetRenderTarget(nullptr);
    device.SetWorld({});
    device.SetView({});
    device.SetProjection(Matrix::OrthoOffCenter(0, kScreenWidth, kScreenHeight, 0, 0, 1));
    device.State() = kBlended2D;
    device.SetTexture(texture);
    for (int i = 0; i < kFillFrames; ++i) into.push_back(FillFrame(device));
    device.SetTexture(bound);
    device.State() = state;
    device.SetProjection(projection);
    device.SetView(view);
    device.SetWorld(world);
    device.SetRenderTarget(target);
    device.SetViewport(viewport);
}

/// Clears the frame, draws the capture bare and presents it, as the floor is drawn: in ms, the whole and the main
/// thread's share.
std::pair<double, double> ReplayBare(CDevice& device) {
    const uint64_t start = Clock::NowMicros(), startCpu = Clock::ThreadCpuMicros();
    device.ReplayCapture();
    device.Present();
    device.Finish();
    return {static_cast<double>(Clock::NowMicros() - start) / 1000,
            static_cast<double>(Clock::ThreadCpuMicros() - startCpu) / 1000};
}

}  // namespace

DrawnFrames MeasureDrawnFrames(CHarness& client, std::string_view what, int count, const std::function<void()>& frame) {
    constexpr int kWarmUp = 5;
    CDevice& device = CDevice::Get();
    client.SetDrawing(true);
    // The frame captured is drawn as the measured ones are, after one that was drawn: the device hands a frame to the
    // driver in parts by what the frame before it drew, and the replay is flushed where the frame was.
    frame();
    device.CaptureNextFrame();
    // A frame begins by presenting the one before, and is presented by the next.
    frame();
    frame();
    DrawnFrames drawn{.capturedCalls = device.CapturedDrawCalls()};
    if (drawn.capturedCalls == 0 || drawn.capturedCalls != device.LastFrameStats().drawCalls) {
        ThrowError("MeasureDrawnFrames", "Captured %zu calls of a frame of %u", drawn.capturedCalls,
                   device.LastFrameStats().drawCalls);
    }
    // The first replay hands the driver the copies.
    for (int i = 0; i < kWarmUp; ++i) ReplayBare(device);
    const TexturePtr fillTexture = CTexture::FromImage(Image::Filled(256, 256, 0x80FFFFFF));
    const auto fillFloor = [&] {
        DrawFillFloor(device, fillTexture, drawn.fill);
        // The device hands the next frame to the driver by what the floor's frame drew, so that one is not counted.
        frame();
        ReplayBare(device);
    };
    for (int i = 0; i < count; ++i) {
        if (i % kFramesBetweenFills == 0) fillFloor();
        frame();
        drawn.frames.push_back(static_cast<double>(client.LastFrame().micros) / 1000);
        drawn.mainThread.push_back(static_cast<double>(client.LastFrame().cpuMicros) / 1000);
        const auto [bare, bareMainThread] = ReplayBare(device);
        drawn.bare.push_back(bare);
        drawn.bareMainThread.push_back(bareMainThread);
        // The replay's present is the one that ends the client's frame, and counts it.
        drawn.drawCalls = std::max(drawn.drawCalls, device.LastFrameStats().drawCalls);
        drawn.triangles = std::max(drawn.triangles, device.LastFrameStats().triangles);
        const DeviceStats& stats = device.LastFrameStats();
        drawn.bufferKb.push_back(static_cast<double>(stats.bufferBytes) / 1024);
        drawn.streamKb.push_back(static_cast<double>(stats.streamBytes) / 1024);
        drawn.textureKb.push_back(static_cast<double>(stats.textureBytes) / 1024);
    }
    DrawFillFloor(device, fillTexture, drawn.fill);
    // Beside the group's own picture, to compare the bare frame with the game's.
    if (const char* shot = std::getenv("TARVIO_BENCH_SHOT")) {
        device.ReplayCapture();
        fs::path bare(shot);
        bare.replace_filename(bare.stem().native() + "-bare.png");
        if (!FileSystem::SavePath(fs::absolute(bare), EncodeImage(device.ReadFrame(), ImageType::Png)))
            ThrowError("MeasureDrawnFrames", "Cannot write %s", bare.native());
    }
    ListCallCostsIfAsked(what);
    device.DropCapture();
    client.SetDrawing(false);
    return drawn;
}

void ReportDrawnFrames(std::string_view what, const DrawnFrames& drawn) {
    ReportSpread(Format("%s: fill floor", what), drawn.fill, "ms");
    ReportSpread(Format("%s: frame", what), drawn.frames, "ms");
    ReportSpread(Format("%s: main thread of the drawn frames", what), drawn.mainThread, "ms");
    ReportFigure(Format("%s: most draw calls in a frame", what), drawn.drawCalls, "");
    ReportFigure(Format("%s: most triangles in a frame", what), drawn.triangles, "");
    const std::pair<const char*, const std::vector<double>*> uploads[] = {
        {"device buffers", &drawn.bufferKb}, {"draws from memory", &drawn.streamKb}, {"textures", &drawn.textureKb}};
    for (const auto& [into, kb] : uploads) {
        ReportFigure(Format("%s: uploads of a frame for %s, median", what, into), Median(*kb), "KB");
        ReportFigure(Format("%s: uploads of a frame for %s, most", what, into),
                     *std::max_element(kb->begin(), kb->end()), "KB");
    }
    ReportFigure(Format("%s: calls of the captured frame", what), static_cast<double>(drawn.capturedCalls), "");
    ReportSpread(Format("%s: geometry floor, the captured frame drawn bare", what), drawn.bare, "ms");
    ReportSpread(Format("%s: main thread of the geometry floor", what), drawn.bareMainThread, "ms");
}

void PrintFrameFigures(std::string_view frameName, std::string_view geometryName, const DrawnFrames& drawn) {
    const double frame = Median(drawn.frames), geometry = Median(drawn.bare);
    PrintFigure(Format("%s_frame_ms", frameName), frame);
    PrintFigure(Format("%s_frame_p99_ms", frameName), Percentile99(drawn.frames));
    PrintFigure(Format("%s_floor_ms", geometryName), geometry);
    PrintFigure(Format("%s_ratio", geometryName), frame / geometry);
}

void MeasureScreenFrames(CHarness& client, int count, std::string_view what, std::string_view name,
                         const std::function<void()>& frame) {
    const DrawnFrames drawn =
        MeasureDrawnFrames(client, what, count, frame ? frame : std::function<void()>([&] { client.Step(); }));
    client.Finish();

    ReportDrawnFrames(what, drawn);
    PrintFigure("floor_frame_ms", Median(drawn.fill));
    PrintFrameFigures(name, Format("%s_geometry", name), drawn);
}

void ShotIfAsked(CHarness& client) {
    if (const char* shot = std::getenv("TARVIO_BENCH_SHOT")) client.Shot(shot);
}

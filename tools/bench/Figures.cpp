#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "base/Error.h"
#include "base/Format.h"
#include "drive/ScratchGame.h"
#include "drive/Script.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/PlatformIni.h"

namespace fs = std::filesystem;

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

double MeasureGeometryFloor(CHarness& client, std::string_view what) {
    constexpr int kWarmUp = 5, kReplays = 300;
    CDevice& device = CDevice::Get();
    device.CaptureNextFrame();
    // The frame begins by presenting the one before, and is presented by the next.
    client.Step();
    client.Step();
    const size_t calls = device.CapturedDrawCalls();
    const uint32_t frameCalls = device.LastFrameStats().drawCalls;
    if (calls == 0 || calls != frameCalls)
        ThrowError("MeasureGeometryFloor", "Captured %zu calls of a frame of %u", calls, frameCalls);
    std::vector<double> frames;
    for (int i = 0; i < kWarmUp + kReplays; ++i) {
        const uint64_t start = Clock::NowMicros();
        device.ReplayCapture();
        device.Present();
        device.Finish();
        if (i >= kWarmUp) frames.push_back(static_cast<double>(Clock::NowMicros() - start) / 1000);
    }
    // Beside the group's own picture, to compare the bare frame with the game's.
    if (const char* shot = std::getenv("TARVIO_BENCH_SHOT")) {
        device.ReplayCapture();
        fs::path bare(shot);
        bare.replace_filename(bare.stem().native() + "-bare.png");
        if (!FileSystem::SavePath(fs::absolute(bare), EncodeImage(device.ReadFrame(), ImageType::Png)))
            ThrowError("MeasureGeometryFloor", "Cannot write %s", bare.native());
    }
    device.DropCapture();
    ReportFigure(Format("%s: the frame's calls, replayed bare", what), static_cast<double>(calls), "");
    ReportSpread(Format("%s: geometry floor", what), frames, "ms");
    return Median(frames);
}

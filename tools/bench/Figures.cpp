#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "base/Error.h"
#include "drive/ScratchGame.h"
#include "drive/Script.h"
#include "platform/PlatformIni.h"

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

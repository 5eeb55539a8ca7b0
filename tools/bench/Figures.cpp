#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>

#include "base/Error.h"

void ReportFigure(std::string_view name, double value, std::string_view unit) {
    std::puts(Format("  %-56s %10.2f %s", name, value, unit).c_str());
}

void PrintFigure(std::string_view name, double value) {
    std::puts(Format("%s %.2f", name, value).c_str());
}

void ReportSpread(std::string_view name, std::vector<double> samples, std::string_view unit) {
    if (samples.empty()) ThrowError("ReportSpread", "No samples of %s", name);
    std::sort(samples.begin(), samples.end());
    ReportFigure(Format("%s, median", name), samples[samples.size() / 2], unit);
    ReportFigure(Format("%s, 99th percentile", name), samples[(samples.size() - 1) * 99 / 100], unit);
    ReportFigure(Format("%s, worst", name), samples.back(), unit);
}

/*
 * Prints what the draw calls of the device's captured frame cost, when an environment variable
 * asks for it. The sums over all calls come first, then a table of the dearest. The costs come
 * from the device's capture, so this has to run before the capture is dropped; without costs it
 * prints nothing.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "base/Format.h"
#include "bench/Figures.h"
#include "platform/Device.h"

namespace {

constexpr int kRounds = 15;
constexpr size_t kListed = 40;

double Total(const CapturedCallCost& cost) {
    return cost.issueMicros + cost.drawMicros;
}

}  // namespace

void ListCallCostsIfAsked(std::string_view what) {
    const char* asked = std::getenv("TARVIO_BENCH_CALLS");
    if (!asked) return;
    const std::vector<CapturedCallCost> costs = CDevice::Get().CostCapture(kRounds);
    if (costs.empty()) return;

    CapturedCallCost sum;
    for (const CapturedCallCost& cost : costs) {
        sum.issueMicros += cost.issueMicros;
        sum.drawMicros += cost.drawMicros;
        sum.triangles += cost.triangles;
        sum.pixels += cost.pixels;
        sum.shownPixels += cost.shownPixels;
    }
    std::puts(
        Format("  %s: the captured frame's %d calls, each drawn bare and finished on its own, the median of %d: "
               "in the calls %.0f us, after them %.0f us, %d triangles, %d pixels passed, %d left of opaque calls",
               what, costs.size(), kRounds, sum.issueMicros, sum.drawMicros, sum.triangles, sum.pixels, sum.shownPixels)
            .c_str());

    std::vector<size_t> order(costs.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves each row its call's place in the capture, and equal costs stay in
    // that order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Total(costs[a]) > Total(costs[b]); });
    // Set but empty, the variable lists up to 40 calls; "5" lists five, and text without a leading
    // number counts as 0 and leaves only the headings. The minimum keeps the resize from adding
    // indices.
    order.resize(std::min(costs.size(), *asked ? std::strtoul(asked, nullptr, 10) : kListed));
    std::puts("     call  in us  after us  triangles  vertices   passed  changed    left  what");
    for (const size_t i : order) {
        const CapturedCallCost& cost = costs[i];
        std::puts(Format("  %7d %6.0f %9.0f %10d %9d %8d %8d %7d  %s", i, cost.issueMicros, cost.drawMicros,
                         cost.triangles, cost.vertices, cost.pixels, cost.changedPixels, cost.shownPixels, cost.what)
                      .c_str());
    }
    std::fflush(stdout);
}

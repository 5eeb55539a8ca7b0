/*
 * Builds lane maps and reshuffles the lanes of a parsed chart. The map functions know nothing of a
 * chart, while the two shuffles first find which measures must move together and then swap whole
 * packages within them. The number and order of Rand draws are part of the result, so even a swap
 * of a lane with itself must keep its draw.
 */
#include "note/chart/LaneArrangement.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "base/Random.h"
#include "note/chart/NoteChart.h"

namespace {

using HeldLanes = std::bitset<kLaneCount>;

/// A note this close to its measure's end ties the measure to the next.
constexpr int kTieDistance = 6;

LaneMap SwapAtRandom(LaneSpan span, int swaps) {
    const int lanes = static_cast<int>(span);
    LaneMap map = kUnchangedLanes;
    // One draw per swap, and the map stays a permutation. With four lanes, a first draw of 2 gives
    // {2, 1, 0, 3, 4, 5, 6}.
    for (int k = 0; k < swaps; ++k) std::swap(map[Rand() % lanes], map[k % lanes]);
    return map;
}

/// Calls visit(lane, index, slot) for every event on the measure's lanes.
template <class Visit>
void ForEachLaneEvent(CNoteChart& chart, int measure, Visit visit) {
    // Goes lane by lane and not in order of time across lanes, which is enough for tracking held
    // notes because each lane is tracked by itself.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        CNotePackage* package = chart.GetPackage(measure, Channel::OfLane(lane));
        for (int index = 0; package && index < package->GetCount(); ++index) {
            if (package->slots[index].event) visit(lane, index, package->slots[index]);
        }
    }
}

void TrackHeld(HeldLanes& held, int lane, NoteEvent event) {
    if (event.Kind() == NoteKind::LongStart) held.set(lane);
    if (event.Kind() == NoteKind::LongEnd) held.reset(lane);
}

std::vector<bool> FindLockedMeasures(CNoteChart& chart) {
    std::vector<bool> locked(chart.GetMeasureCount() + 1);
    HeldLanes held;
    for (int measure = 0; measure <= chart.GetMeasureCount(); ++measure) {
        const double fraction = chart.GetMeasureFraction(measure);
        // A fraction of 0 stands for a whole measure.
        const double length = fraction != 0 ? std::floor(fraction * kTicksPerMeasure + 0.5) : kTicksPerMeasure;
        ForEachLaneEvent(chart, measure, [&](int lane, int index, NoteSlot& slot) {
            // With a length of 100, slot 95 locks the measure (5 < 6) and slot 94 does not.
            if (length - index < kTieDistance) locked[measure] = true;
            // Must run before TrackHeld clears the lane, or every long-note end would look as if
            // it had no start.
            if (slot.event.Kind() == NoteKind::LongEnd && !held[lane]) slot.event = {};
            TrackHeld(held, lane, slot.event);
        });
        if (held.any()) locked[measure] = true;
    }
    // The measure that a run is tied to belongs to it, but does not tie the one after it.
    for (size_t measure = 1; measure < locked.size(); ++measure) {
        // {1, 0, 0, 0} becomes {1, 1, 0, 0}: the extra step skips the measure after the one just
        // locked. Without it, the lock would spread on to the end of the chart.
        if (locked[measure - 1] && !locked[measure]) locked[measure++] = true;
    }
    return locked;
}

}  // namespace

LaneMap MirroredLanes(LaneSpan span) {
    LaneMap map = kUnchangedLanes;
    // Four lanes give {3, 2, 1, 0, 4, 5, 6}.
    std::reverse(map.begin(), map.begin() + static_cast<int>(span));
    return map;
}

LaneMap RandomLanes(LaneSpan span) {
    return SwapAtRandom(span, span == LaneSpan::Seven ? 3 * kLaneCount : 4);
}

void ShuffleSegments(CNoteChart& chart) {
    constexpr int kMovingLanes = 6;
    HeldLanes held;
    int first = 0;
    for (int last = 0; last <= chart.GetMeasureCount(); ++last) {
        ForEachLaneEvent(chart, last, [&](int lane, int, NoteSlot& slot) { TrackHeld(held, lane, slot.event); });
        // A long note from measure 3 to 5 makes 3 to 5 one segment. If one is still held after the
        // last measure, the segment it lies in is not shuffled.
        if (held.any()) continue;
        for (int swap = 0; swap < kLaneCount; ++swap) {
            // Two separate statements fix which draw is a and which is b. Lane 6 never moves.
            const int a = Channel::OfLane(Rand() % kMovingLanes);
            const int b = Channel::OfLane(Rand() % kMovingLanes);
            for (int measure = first; measure <= last; ++measure) chart.SwapChannels(measure, a, b);
        }
        first = last + 1;
    }
}

void ShuffleMeasures(CNoteChart& chart, LaneSpan span) {
    const std::vector<bool> locked = FindLockedMeasures(chart);
    LaneMap map{};
    for (int measure = 0; measure <= chart.GetMeasureCount(); ++measure) {
        const bool continuesRun = measure > 0 && locked[measure - 1] && locked[measure];
        // A run draws once and repeats the same swaps in all its measures, which keeps a held note
        // on one lane.
        if (!continuesRun) map = SwapAtRandom(span, static_cast<int>(span));
        for (int lane = 0; lane < kLaneCount; ++lane) {
            // The map is used as a list of swaps made one after another, not as each lane's
            // target: {1, 0, 2, 3, 4, 5, 6} swaps lanes 0 and 1 twice and leaves them where they
            // were.
            chart.SwapChannels(measure, Channel::OfLane(lane), Channel::OfLane(map[lane]));
        }
    }
    chart.FindFirstEvents();
}

#pragma once

#include <array>
#include <cstdint>

#include "note/chart/NoteEvent.h"

class CNoteChart;

/// The values of a room's ring option that arrange lanes; any other leaves them alone.
enum class LaneOption : uint32_t { None = 0, Mirror = 1, Random = 16, SecondRandom = 256 };

/// Which lanes take part.
enum class LaneSpan { Four = 4, Seven = kLaneCount };

/// Notes written for lane i are played on lane map[i].
using LaneMap = std::array<int, kLaneCount>;
constexpr LaneMap kUnchangedLanes = {0, 1, 2, 3, 4, 5, 6};

LaneMap MirroredLanes(LaneSpan span);

// These draw from the calling thread's Rand. Replays and spectators draw from the same seed, so the order of the draws
// matters. A long note never changes lanes while it is held.

LaneMap RandomLanes(LaneSpan span);
/// Shuffles the first six lanes anew after every measure that ends with no long note held.
void ShuffleSegments(CNoteChart& chart);
/// Shuffles every measure by itself, but keeps together those that a long note or a note at the very end ties.
/// Drops the long-note ends that have no start.
void ShuffleMeasures(CNoteChart& chart, LaneSpan span);

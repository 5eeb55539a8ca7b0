#pragma once

#include <optional>

#include "base/Bytes.h"
#include "note/chart/LaneArrangement.h"
#include "note/chart/NoteChart.h"

/// How a play mode reads the events of its note channels.
enum class ChartRewrite {
    None,
    MoveUp,  ///< No long notes; only measures with a move-up line have notes, and only before it.
    Drum,    ///< The sample number names the pad.
};

struct ChartParseRules {
    int difficulty = 0;
    int highestNoteChannel = Channel::kLastLane;
    uint32_t maxMeasures = 500;
    LaneMap lanes = kUnchangedLanes;
    ChartRewrite rewrite = ChartRewrite::None;
};

/// Whether a deciphered payload is a chart at all.
bool HasChartTag(ByteView payload);

/// Throws CBadInput if the payload is unsound. Packages outside the stated measures and events that make no sense (a
/// drum pad that does not exist, a tempo that is not positive) are left out.
CNoteChart ParseChart(ByteView payload, const ChartParseRules& rules);

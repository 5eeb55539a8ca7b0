#pragma once

#include <optional>

#include "avatar/motion/MotionTable.h"

/// The frames of an entry that are to be played.
struct PatternClip {
    const MotionEntry* entry;
    float from, to;
    float speed;        ///< Frames per millisecond.
    bool plays = true;  ///< False for an entry passed over once the time has run out: only its speed counts.
};

/// Goes through the entries of a dance move within a budget of seconds. The entry in which the budget runs out is cut
/// short, and those after it are passed over.
struct PatternCursor {
    bool HasEntriesLeft() const { return group && index < group->entries.size(); }
    std::optional<PatternClip> Step();
    /// Joins the move `seconds` after its start.
    std::optional<PatternClip> Seek(float seconds);

    const MotionGroup* group = nullptr;
    size_t index = 0;
    float budget = 0;
};

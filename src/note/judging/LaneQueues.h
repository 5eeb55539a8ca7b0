#pragma once

#include <array>
#include <optional>
#include <vector>

#include "note/chart/NotePackage.h"

/// A note within reach of a press.
struct QueuedNote {
    int position;
    int lane;        ///< Where the chart has it, whichever queue holds it.
    NoteSlot* slot;  ///< In the chart.

    NoteKind Kind() const { return slot->event.Kind(); }
};

/// The notes within reach, in chart order: a queue for each lane, or for each pad of the drum.
class CLaneQueues {
public:
    void Add(int queue, const QueuedNote& note) { m_queues.at(queue).push_back(note); }
    bool IsEmpty(int queue) const { return m_queues.at(queue).empty(); }
    /// The nearest note, the earlier of two; nothing if that is the end of a long note.
    std::optional<QueuedNote> FindNearestQueued(int queue, double position) const;
    /// The same, and it leaves the queue unless it starts a drum roll.
    std::optional<QueuedNote> TakeNearest(int queue, double position);
    /// A note of this lane that lies at or before the position, from whichever queue.
    std::optional<QueuedNote> TakePassed(int lane, int position);

private:
    std::array<std::vector<QueuedNote>, kLaneCount> m_queues;
};

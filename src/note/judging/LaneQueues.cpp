/*
 * Holds the notes that a press can reach and gives them out by nearness or once they have passed.
 * Queues are searched in the order notes were added, and entries point to slots in the chart,
 * which must outlive them.
 */
#include "note/judging/LaneQueues.h"

#include <algorithm>
#include <cmath>

std::optional<QueuedNote> CLaneQueues::FindNearestQueued(int queue, double position) const {
    const auto& notes = m_queues.at(queue);
    // Of two equally near notes the first in the queue wins: with notes at 100 and 110, a press at
    // 105 finds 100.
    const auto nearest = std::min_element(notes.begin(), notes.end(), [&](const QueuedNote& a, const QueuedNote& b) {
        return std::abs(position - a.position) < std::abs(position - b.position);
    });
    if (nearest == notes.end() || nearest->Kind() == NoteKind::LongEnd) return std::nullopt;
    return *nearest;
}

std::optional<QueuedNote> CLaneQueues::TakeNearest(int queue, double position) {
    const auto nearest = FindNearestQueued(queue, position);
    if (nearest && !nearest->slot->roll)
        std::erase_if(m_queues[queue], [&](const QueuedNote& note) { return note.slot == nearest->slot; });
    return nearest;
}

std::optional<QueuedNote> CLaneQueues::TakePassed(int lane, int position) {
    for (auto& notes : m_queues) {
        // Looks at the front of each queue alone and returns one note a call, from the first queue
        // that fits, which need not be the earliest note.
        if (notes.empty() || notes.front().lane != lane || notes.front().position > position) continue;
        const QueuedNote passed = notes.front();
        notes.erase(notes.begin());
        return passed;
    }
    return std::nullopt;
}

#pragma once

#include <vector>

#include "note/chart/NoteEvent.h"

/// What the special marks of a room put on a note; it travels with the note's grade.
struct NoteMarkValues {
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};

/// An event and everything that is kept about it.
struct NoteSlot {
    static constexpr int kBothPads = 2;

    NoteEvent event;
    int32_t noteIndex = 0;  ///< Of a note: below CNoteChart::GetIndexedNoteCount.
    int32_t pad = 0;        ///< Drum: 0, 1 or kBothPads.
    bool roll = false;      ///< Drum: this long note is a roll.
    NoteMarkValues marks;
    int32_t laneState = 0;  ///< The grade that the judging gave it.
};

/// The events of one channel in one measure, evenly spaced. It has from 1 to kTicksPerMeasure slots.
struct CNotePackage {
    int measure = 0;
    int channel = 0;
    std::vector<NoteSlot> slots;

    int GetCount() const { return static_cast<int>(slots.size()); }
    /// Ticks from one slot to the next. If the count does not divide the measure, the last slot is longer.
    int GetSpacing() const { return kTicksPerMeasure / GetCount(); }
    int TickOf(int index) const { return index * GetSpacing(); }

    /// Null unless an event lies exactly on this tick of the measure.
    const NoteSlot* EventAt(int tick) const {
        const int index = tick / GetSpacing();
        if (tick < 0 || tick != TickOf(index) || index >= GetCount()) return nullptr;
        return slots[index].event ? &slots[index] : nullptr;
    }
};

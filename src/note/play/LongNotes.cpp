/*
 * Keeps the list of long notes that are in play. Admit walks the chart forward as the window
 * moves, pairs each start with its end and appends a record; Retire erases records by state, time
 * and position. Both can move the records in memory, so a pointer from FindByStart or FindByEnd
 * holds only until the next call of either.
 */
#include "note/play/LongNotes.h"

#include <algorithm>
#include <optional>

#include "note/NoteSetup.h"
#include "note/chart/NoteChart.h"
#include "note/play/ScrollSpeed.h"

namespace {

/// Nothing if the lane has no end for it.
std::optional<LongNoteRecord> MeasureLongNote(const CNoteChart& chart, int start, int lane, const NoteSlot& head) {
    int length = 0;
    bool shortened = false;
    for (int position = start + 1; position < chart.GetEndTick(); ++position) {
        // Ticks past a shortened measure's cut are left out of the length, but the lane is still
        // searched there for the end.
        const float fraction = chart.GetMeasureFraction(position / kTicksPerMeasure);
        if (fraction != 0 && static_cast<float>(position % kTicksPerMeasure) >= fraction * kTicksPerMeasure)
            shortened = true;
        else ++length;
        const NoteSlot* slot = chart.EventAt(position, Channel::OfLane(lane));
        if (!slot || slot->event.Kind() != NoteKind::LongEnd) continue;
        // One tick is added in all if any were left out, since the clock still plays the tick that
        // lies exactly on a cut.
        return LongNoteRecord{.lane = lane,
                              .keyEvent = head.event,
                              .start = start,
                              .end = position,
                              .length = length + shortened,
                              .pad = head.pad,
                              .roll = head.roll};
    }
    return std::nullopt;
}

}  // namespace

void CLongNotes::Admit(const CNoteChart& chart, const NoteWindow& window) {
    // The tick counter outlives the call, so each start is looked at once: a retired note never
    // returns, and the records stay in order of start.
    for (; m_nNextTick < std::min(window.last, chart.GetEndTick()); ++m_nNextTick) {
        for (int lane = 0; chart.IsNoteChannel(Channel::OfLane(lane)); ++lane) {
            const NoteSlot* slot = chart.EventAt(m_nNextTick, Channel::OfLane(lane));
            if (!slot || slot->event.Kind() != NoteKind::LongStart) continue;
            if (const auto record = MeasureLongNote(chart, m_nNextTick, lane, *slot)) m_records.push_back(*record);
        }
    }
}

void CLongNotes::Retire(const NoteSetup& setup, const NoteWindow& window, int tick) {
    std::erase_if(m_records, [&](const LongNoteRecord& note) {
        // With a reach of 20, a note that ends at 1000 stays up to tick 1021. After that a held
        // one goes at once, the others when their end has scrolled more than the plane's height
        // past the judge line.
        if (note.state == LongNoteState::Completed || note.state == LongNoteState::Ended) return true;
        // However fast it scrolls away, a note stays for as long as it can be judged.
        if (tick <= note.end + setup.Thresholds().reach + 1) return false;
        return note.state == LongNoteState::Held || setup.JudgeLineY() - window.OffsetOf(note.end) > kNotePlaneHeight;
    });
}

LongNoteRecord* CLongNotes::FindByStart(int lane, int start, bool roll) {
    for (LongNoteRecord& note : m_records) {
        if (note.lane == lane && note.start == start && note.roll == roll) return &note;
    }
    return nullptr;
}

LongNoteRecord* CLongNotes::FindByEnd(int lane, int end) {
    for (LongNoteRecord& note : m_records) {
        // Rolls are passed over, so they can be found by their start only.
        if (note.lane == lane && note.end == end && !note.roll) return &note;
    }
    return nullptr;
}

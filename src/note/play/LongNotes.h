#pragma once

#include <vector>

#include "note/chart/NoteEvent.h"

class CNoteChart;
struct NoteSetup;
struct NoteWindow;

enum class LongNoteState { Waiting = 0, Completed = 1, Held = 2, Dropped = 3, Failed = 4, Ended = 5 };

/// A long note that is on the board.
struct LongNoteRecord {
    int lane = 0;
    NoteEvent keyEvent;
    int start = 0, end = 0;  ///< Chart positions.
    int length = 0;          ///< In ticks as played: without what shortened measures lack.
    LongNoteState state = LongNoteState::Waiting;
    int pad = 0;
    bool roll = false;
    int rollHits = 0;
};

/// The long notes on the board, in the order of their starts.
class CLongNotes {
public:
    /// Adds those that have come into view.
    void Admit(const CNoteChart& chart, const NoteWindow& window);
    /// Removes those that are done with, or out of both sight and reach.
    void Retire(const NoteSetup& setup, const NoteWindow& window, int tick);

    const std::vector<LongNoteRecord>& Records() const { return m_records; }
    std::vector<LongNoteRecord>& Records() { return m_records; }
    /// Null if there is none.
    LongNoteRecord* FindByStart(int lane, int start, bool roll = false);
    LongNoteRecord* FindByEnd(int lane, int end);

private:
    std::vector<LongNoteRecord> m_records;
    int m_nNextTick = 0;
};

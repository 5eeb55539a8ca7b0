#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CNoteChart;
struct NoteSetup;

/// The special roles of one note.
struct NoteMark {
    bool random = false;  ///< An item has marked it; it cannot be missed.
    bool randomUsed = false;
    std::array<bool, 3> item{};  ///< Of the kinds A, B and C.
    bool event = false;
    uint8_t prizeKind = 0;  ///< Gem battle: 1 to 3, or 4 for a bomb.
    bool swapped = false;   ///< A chain note, which is played on the mirrored lane.

    bool HasItem() const { return item[0] || item[1] || item[2]; }
};

/// A note that a partner chain takes.
struct ChainNote {
    int position = 0;
    int channel = 0;
    int noteIndex = 0;
};

/// Gives some notes of a chart the roles that the room asks for. The numbers that travel with a note's grade go into
/// its NoteSlot::marks.
class CSpecialMarks {
public:
    /// Both seed and draw from the calling thread's Rand. `now` seeds the marks that every player has elsewhere.
    void Place(CNoteChart& chart, const NoteSetup& setup, uint32_t now);
    /// Only the partner chains.
    void PlaceForTutorial(CNoteChart& chart, const NoteSetup& setup);
    /// No marks at all.
    void Reset(const CNoteChart& chart);

    /// By NoteSlot::noteIndex, of a note of the chart.
    const NoteMark& Of(int noteIndex) const { return m_marks.at(noteIndex); }
    NoteMark& Of(int noteIndex) { return m_marks.at(noteIndex); }

    const std::vector<ChainNote>& GetChain() const { return m_chain; }
    /// Replaces the chain with another player's, of which as many entries count as the chart's difficulty gives a
    /// chain; 0 stands for none, and a repeated note counts once. False, and the own chain kept, once the chain has
    /// started or if an entry names a note that no chain of this chart may take.
    bool SetChain(std::span<const uint16_t> noteIndices);
    /// From now on the chain's notes are swapped; once a song.
    void StartChain();

    /// Marks about half of the notes from this one to the last but one.
    void MarkRandomNotes(int firstIndex);
    void ClearNoteMarks(int firstIndex);

private:
    void PlacePrizes(CNoteChart& chart, uint32_t seed);
    void PlaceChain(const CNoteChart& chart);
    void PlaceItemNotes(CNoteChart& chart, size_t kind, int count);
    void PlaceEventMark(CNoteChart& chart);

    std::vector<NoteMark> m_marks;
    std::vector<ChainNote> m_candidates;
    std::vector<ChainNote> m_chain;
    size_t m_nChainLength = 0;  ///< The most notes that the chain takes.
    bool m_bChainStarted = false;
};

/*
 * Chooses which notes of a chart carry prizes, items, event marks or a lane swap. Place resets the
 * marks and runs the steps that suit the room and play mode; the drawn notes get a value in their
 * chart slot, a record in m_marks, or both. The order counts: the chain comes before the items,
 * which keep clear of it, and the items before the event mark, which avoids notes that have one.
 * Prizes draw from the room's seed, later placements that use Rand from the clock's.
 */
#include "note/play/SpecialMarks.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/Random.h"
#include "note/NoteSetup.h"
#include "note/chart/NoteChart.h"
#include "note/play/GemRows.h"

namespace {

constexpr int kSegmentSlots = 8 * Channel::kCount;
constexpr int kEventMarkValue = 2;
constexpr int kChainLanes = 4;

using NoteChoice = std::function<NoteSlot*(CNotePackage&)>;

template <class Accepts>
NoteSlot* FirstPlainNote(CNotePackage& package, Accepts accepts) {
    for (NoteSlot& slot : package.slots) {
        if (slot.event.IsPlainNote() && accepts(slot)) return &slot;
    }
    return nullptr;
}

NoteSlot* AnyPlainNote(CNotePackage& package) {
    return FirstPlainNote(package, [](const NoteSlot&) { return true; });
}

/// The choice from a note package drawn among those in a range of the table that have one to offer; null if none has.
NoteSlot* DrawNote(CNoteChart& chart, int firstSlot, int endSlot, const NoteChoice& choose) {
    // Each package offers at most one note, so the draw is even among packages, not among notes.
    // Without an offer no random number is used up.
    std::vector<NoteSlot*> offered;
    for (int slot = firstSlot; slot < std::min(endSlot, chart.GetSlotCount()); ++slot) {
        CNotePackage* package = chart.GetPackageAtSlot(slot);
        if (!package || !chart.IsNoteChannel(package->channel)) continue;
        if (NoteSlot* note = choose(*package)) offered.push_back(note);
    }
    return offered.empty() ? nullptr : offered[Rand() % offered.size()];
}

void PlaceSegments(CNoteChart& chart, int count) {
    for (int segment = 0; segment < count; ++segment) {
        // A segment with no plain note, or one past the end of the table, simply gets no mark.
        NoteSlot* note = DrawNote(chart, segment * kSegmentSlots, (segment + 1) * kSegmentSlots, AnyPlainNote);
        if (note) note->marks.a = segment + 1;
    }
}

void PlaceNumberedMarks(CNoteChart& chart, int count) {
    for (int number = 1; number <= std::min(count, chart.GetIndexedNoteCount()); ++number) {
        if (NoteSlot* note = DrawNote(chart, 0, chart.GetSlotCount(), AnyPlainNote)) note->marks.a = number;
    }
}

/// One of the kinds that have been placed least often.
uint8_t DrawPrizeKind(std::array<int, 3>& placed) {
    // With {1, 0, 1} placed, only index 1 is at the minimum, so the result is 2. Any three draws
    // in a row from an even start give each kind once.
    const int least = *std::min_element(placed.begin(), placed.end());
    int kind = Rand() % 3;
    while (placed[kind] != least) kind = Rand() % 3;
    ++placed[kind];
    return static_cast<uint8_t>(kind + 1);
}

/// A chord's code is the product of its channels. A note may join a chain if its mirrored lane is free.
bool CanBeSwapped(int64_t code, int channel) {
    constexpr int kOuterPair = 2 * 5, kInnerPair = 3 * 4, kLargestPair = 4 * 5;
    // Lanes mirror as 2 with 5 and 3 with 4, so both pairs and the full chord of 120 leave no free
    // mirror.
    if (code == kOuterPair || code == kInnerPair || code == kOuterPair * kInnerPair) return false;
    // Codes up to 20 are then single notes or pairs whose mirrors are free. Of three notes only
    // the one outside the mirrored pair fits: 2 * 3 * 4 = 24 is divisible by 12, which leaves
    // channel 2, and 2 * 3 * 5 = 30 leaves 30 / 10 = 3.
    return code <= kLargestPair || channel == code / (code % kInnerPair == 0 ? kInnerPair : kOuterPair);
}

std::vector<ChainNote> FindChainCandidates(const CNoteChart& chart) {
    std::vector<ChainNote> candidates;
    std::array<bool, kChainLanes> open{};
    for (int position = 0; position < chart.GetEndTick(); ++position) {
        std::array<const NoteSlot*, kChainLanes> chord{};
        int64_t code = 1;
        for (int lane = 0; lane < kChainLanes; ++lane) {
            const NoteSlot* slot = chord[lane] = chart.EventAt(position, Channel::OfLane(lane));
            // A lane inside a long note counts as taken although it has no event here. The flag
            // changes only afterwards, so the tick of the end still counts as well.
            if (slot || open[lane]) code *= Channel::OfLane(lane);
            if (slot && !slot->event.IsPlainNote()) open[lane] = slot->event.Kind() == NoteKind::LongStart;
        }
        for (int lane = 0; lane < kChainLanes; ++lane) {
            const NoteSlot* slot = chord[lane];
            // Index 0 stands for no note in the list that the players exchange.
            if (!slot || !slot->event.IsPlainNote() || slot->noteIndex == 0) continue;
            if (CanBeSwapped(code, Channel::OfLane(lane)))
                candidates.push_back({position, Channel::OfLane(lane), slot->noteIndex});
        }
    }
    return candidates;
}

}  // namespace

void CSpecialMarks::Reset(const CNoteChart& chart) {
    *this = {};
    // There is at least one entry, so index 0 exists even for a chart without indexed notes.
    m_marks.resize(std::max(chart.GetIndexedNoteCount(), 1));
}

void CSpecialMarks::PlaceForTutorial(CNoteChart& chart, const NoteSetup& setup) {
    Reset(chart);
    if (setup.playMode == PlayMode::Reverse) PlaceChain(chart);
}

void CSpecialMarks::Place(CNoteChart& chart, const NoteSetup& setup, uint32_t now) {
    PlaceForTutorial(chart, setup);
    if (setup.roomKind == RoomMode::GemBattle) PlacePrizes(chart, setup.roomSeed);
    // Ends the sequence shared through the room seed. A draw placed before PlacePrizes seeds would
    // not disturb it, but one added inside would change the prizes.
    SeedRand(now);
    if (setup.roomKind == RoomMode::Battle) PlaceSegments(chart, setup.events.battleItemNotes);
    if (setup.roomKind == RoomMode::PetDance) PlaceNumberedMarks(chart, setup.events.petNotes);
    if (setup.playMode != PlayMode::MoveUp && setup.playMode != PlayMode::Drum) {
        const auto& counts = setup.events.itemNoteCounts;
        for (size_t kind = 0; kind < counts.size(); ++kind) PlaceItemNotes(chart, kind, counts[kind]);
    }
    const bool eventRoom = setup.IsPlainRoom() || setup.roomKind == RoomMode::Partner;
    if (setup.markedNoteEvent && setup.events.eventMark && eventRoom) PlaceEventMark(chart);
}

void CSpecialMarks::PlacePrizes(CNoteChart& chart, uint32_t seed) {
    // Every client draws from the room's seed, so the order of draws matters.
    SeedRand(seed);
    // At difficulty 1 a prize falls on every 12th plain note. With a note count of 480, quarter is
    // 480 / 12 / 4 = 10, so every tenth prize is a bomb.
    const uint32_t step = 6u << chart.GetDifficulty();
    const uint32_t quarter = chart.GetNoteCount() / step / 4;
    const uint32_t phase = Rand() % step;
    std::array<int, 3> placed{};
    uint32_t notes = 0, prizes = 0;
    for (int index = 0; index < chart.GetSlotCount(); ++index) {
        CNotePackage* package = chart.GetPackageAtSlot(index);
        if (!package || !chart.IsNoteChannel(package->channel)) continue;
        for (NoteSlot& slot : package->slots) {
            // The counter moves for plain notes only, because the test before it stops the
            // expression.
            if (!slot.event.IsPlainNote() || ++notes % step != phase) continue;
            // Below four steps' worth of notes quarter is 0: there are no bombs, and the check
            // also prevents a division by zero.
            const bool bomb = quarter != 0 && ++prizes % quarter == 0;
            slot.marks.a = Of(slot.noteIndex).prizeKind = bomb ? CGemRows::kBombKind : DrawPrizeKind(placed);
        }
    }
}

void CSpecialMarks::PlaceChain(const CNoteChart& chart) {
    m_nChainLength = 20 * static_cast<size_t>(chart.GetDifficulty() + 1);
    m_candidates = FindChainCandidates(chart);
    // Draws without repeats from a copy: the last candidate fills the gap of the drawn one and is
    // then dropped. m_candidates stays complete for SetChain, and with too few candidates the
    // chain is shorter.
    for (auto left = m_candidates; !left.empty() && m_chain.size() < m_nChainLength; left.pop_back()) {
        ChainNote& drawn = left[SharedRandom() % left.size()];
        m_chain.push_back(drawn);
        drawn = left.back();
    }
}

bool CSpecialMarks::SetChain(std::span<const uint16_t> noteIndices) {
    // The notes already swapped on the board stay as they are.
    if (m_bChainStarted) return false;
    std::vector<ChainNote> chain;
    // Entries past the chain length are ignored, zeros and repeats are skipped, but an index that
    // is no candidate rejects the whole list. The new chain is built aside, so a rejection leaves
    // the old one as it was.
    for (const uint16_t index : noteIndices.first(std::min(noteIndices.size(), m_nChainLength))) {
        if (index == 0 || std::ranges::find(chain, index, &ChainNote::noteIndex) != chain.end()) continue;
        const auto candidate = std::ranges::find(m_candidates, index, &ChainNote::noteIndex);
        if (candidate == m_candidates.end()) return false;
        chain.push_back(*candidate);
    }
    m_chain = std::move(chain);
    return true;
}

void CSpecialMarks::StartChain() {
    // Only the first call swaps notes; from then on SetChain refuses any change.
    if (std::exchange(m_bChainStarted, true)) return;
    for (const ChainNote& note : m_chain) Of(note.noteIndex).swapped = true;
}

void CSpecialMarks::PlaceItemNotes(CNoteChart& chart, size_t kind, int count) {
    // The kind, 0 to 2, selects the mark that takes the number.
    constexpr std::array kValues = {&NoteMarkValues::b, &NoteMarkValues::c, &NoteMarkValues::d};
    const auto choose = [&](CNotePackage& package) -> NoteSlot* {
        for (const ChainNote& note : m_chain) {
            // A package is refused if a chain note shares its channel and measure.
            if (note.channel == package.channel && note.position / kTicksPerMeasure == package.measure) return nullptr;
        }
        return FirstPlainNote(package, [&](const NoteSlot& slot) { return !Of(slot.noteIndex).HasItem(); });
    };
    for (int number = 1; number <= count; ++number) {
        NoteSlot* note = DrawNote(chart, 0, chart.GetSlotCount(), choose);
        // Placed items only reduce the offers, so after one failed draw the rest would fail too.
        if (!note) return;
        note->marks.*kValues[kind] = number;
        Of(note->noteIndex).item[kind] = true;
    }
}

void CSpecialMarks::PlaceEventMark(CNoteChart& chart) {
    NoteSlot* note = DrawNote(chart, 0, chart.GetSlotCount(), [&](CNotePackage& package) {
        // Unlike the items, this mark may fall next to a chain note.
        return FirstPlainNote(package, [&](const NoteSlot& slot) { return !Of(slot.noteIndex).HasItem(); });
    });
    if (!note) return;
    note->marks.f = kEventMarkValue;
    Of(note->noteIndex).event = true;
}

void CSpecialMarks::MarkRandomNotes(int firstIndex) {
    // The last entry is never marked. Each other one from firstIndex on has an even chance, and
    // marks already set remain.
    for (size_t index = firstIndex; index + 1 < m_marks.size(); ++index) {
        if (SharedRandom() % 100 < 50) m_marks[index].random = true;
    }
}

void CSpecialMarks::ClearNoteMarks(int firstIndex) {
    for (size_t index = firstIndex; index < m_marks.size(); ++index) m_marks[index].random = false;
}

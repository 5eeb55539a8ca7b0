/*
 * Keeps a chart's packages in one flat table, row by row by measure, and gathers facts about them
 * as they are added. Look-ups check their arguments and give null, whereas changes use at() and
 * throw if the slot lies outside the table. What Add notes is not taken back when a package is
 * replaced, removed or moved; only the first events can be found afresh.
 */
#include "note/chart/NoteChart.h"

#include <algorithm>
#include <utility>

namespace {

size_t SlotOf(int measure, int channel) {
    return static_cast<size_t>(measure) * Channel::kCount + channel;
}

}  // namespace

// The table's size comes from GetMeasureCount, which reads m_header and m_nDifficulty, so both
// must stay declared before m_table. The extra row is for the last measure, whose number is the
// count itself.
CNoteChart::CNoteChart(ChartHeader header, int difficulty, int highestNoteChannel)
    : m_header(std::move(header)),
      m_nDifficulty(difficulty),
      m_nHighestNoteChannel(highestNoteChannel),
      m_table(SlotOf(GetMeasureCount() + 1, 0)) {}

const CNotePackage* CNoteChart::GetPackage(int measure, int channel) const {
    if (measure < 0 || measure > GetMeasureCount() || channel < 0 || channel >= Channel::kCount) return nullptr;
    return m_table[SlotOf(measure, channel)].get();
}

CNotePackage* CNoteChart::GetPackage(int measure, int channel) {
    return const_cast<CNotePackage*>(std::as_const(*this).GetPackage(measure, channel));
}

const NoteSlot* CNoteChart::EventAt(int position, int channel) const {
    const CNotePackage* package = GetPackage(position / kTicksPerMeasure, channel);
    // The sign must be tested here: -1 / kTicksPerMeasure is 0, so a position just before the
    // chart would find measure 0's package.
    return package && position >= 0 ? package->EventAt(position % kTicksPerMeasure) : nullptr;
}

NoteSlot* CNoteChart::EventAt(int position, int channel) {
    return const_cast<NoteSlot*>(std::as_const(*this).EventAt(position, channel));
}

float CNoteChart::GetMeasureFraction(int measure) const {
    const CNotePackage* package = GetPackage(measure, Channel::kMeasureFraction);
    // Relies on packages having at least one slot, which ParseChart ensures by skipping empty
    // ones.
    return package ? package->slots.front().event.Value() : 0;
}

void CNoteChart::Add(CNotePackage package) {
    // The first package added decides, even if a later one has a lower measure.
    if (m_nFirstMeasure < 0) m_nFirstMeasure = package.measure;
    m_nHighestChannel = std::max(m_nHighestChannel, package.channel);
    if (Channel::IsLane(package.channel)) NoteFirstEvent(package);
    if (package.channel >= Channel::kFirstBackground) MarkUsedSamples(package);
    auto& place = m_table.at(SlotOf(package.measure, package.channel));
    // Comes last, because the move empties the package that the lines above still read.
    place = std::make_unique<CNotePackage>(std::move(package));
}

void CNoteChart::Remove(int measure, int channel) {
    m_table.at(SlotOf(measure, channel)).reset();
}

void CNoteChart::SwapChannels(int measure, int channelA, int channelB) {
    m_table.at(SlotOf(measure, channelA)).swap(m_table.at(SlotOf(measure, channelB)));
    for (const int channel : {channelA, channelB}) {
        CNotePackage* package = GetPackage(measure, channel);
        if (!package) continue;
        package->channel = channel;
        m_nHighestChannel = std::max(m_nHighestChannel, channel);
    }
}

void CNoteChart::IndexNotes(CNotePackage& package) {
    for (NoteSlot& slot : package.slots) {
        // Long-note ends count as events too and take an index of their own.
        if (slot.event) slot.noteIndex = m_nIndexedNotes++;
    }
}

void CNoteChart::FindFirstEvents() {
    // Must be emptied first, since NoteFirstEvent fills only lanes that have none. The table runs
    // by measure, so the earliest event wins here, while during Add it is the one read first.
    m_firstEvents = {};
    for (const auto& package : m_table) {
        if (package && Channel::IsLane(package->channel)) NoteFirstEvent(*package);
    }
}

void CNoteChart::NoteFirstEvent(const CNotePackage& package) {
    NoteEvent& first = m_firstEvents[package.channel - Channel::kFirstLane];
    for (const NoteSlot& slot : package.slots) {
        if (!first) first = slot.event;
    }
}

void CNoteChart::MarkUsedSamples(const CNotePackage& package) {
    for (const NoteSlot& slot : package.slots) {
        const uint32_t sample = slot.event.Sample();
        // Sample 1 sets bit 0 and sample 1000 sets bit 999, matching the bank's ids from 0. Sample
        // 0 and numbers above the set's size are ignored.
        if (slot.event.IsSecondFamily() && sample >= 1 && sample <= m_usedSamples.size()) m_usedSamples.set(sample - 1);
    }
}

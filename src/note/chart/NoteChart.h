#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "note/chart/NotePackage.h"
#include "system/config/ChartHeader.h"

/// For each sample of a music bank's second family, whether a chart's background plays it.
using UsedSamples = std::bitset<1000>;

/// One difficulty of a chart, as a table of packages by measure and channel. Every look-up takes constant time and any
/// argument. note/chart/ChartLoader.h makes one. Any thread, one at a time.
class CNoteChart {
public:
    /// An empty table for a header that has been checked.
    CNoteChart(ChartHeader header, int difficulty, int highestNoteChannel);

    const ChartHeader& GetHeader() const { return m_header; }
    int GetDifficulty() const { return m_nDifficulty; }
    /// As the header states them. The measure count is the number of the last measure.
    uint32_t GetNoteCount() const { return m_header.noteCounts[m_nDifficulty]; }
    int GetMeasureCount() const { return static_cast<int>(m_header.measureCounts[m_nDifficulty]); }
    int GetDuration() const { return m_header.durations[m_nDifficulty]; }
    int GetEndTick() const { return (GetMeasureCount() + 1) * kTicksPerMeasure; }

    /// Notes lie on the channels from Channel::kFirstLane to the highest note channel; those above it are background.
    bool IsNoteChannel(int channel) const { return channel >= Channel::kFirstLane && channel <= m_nHighestNoteChannel; }
    int GetHighestChannel() const { return m_nHighestChannel; }
    /// Of the package that was read first; -1 if there is none.
    int GetFirstMeasure() const { return m_nFirstMeasure; }
    /// How many note indices were given out: the size for records kept by note, whatever the header says.
    int GetIndexedNoteCount() const { return m_nIndexedNotes; }
    /// The lane's first event: its key sound until a note is judged there.
    NoteEvent GetFirstEvent(int lane) const { return m_firstEvents.at(lane); }
    const UsedSamples& GetUsedSamples() const { return m_usedSamples; }

    /// Null where there is none.
    CNotePackage* GetPackage(int measure, int channel);
    const CNotePackage* GetPackage(int measure, int channel) const;
    /// The same table by slot, which is measure * Channel::kCount + channel.
    int GetSlotCount() const { return static_cast<int>(m_table.size()); }
    CNotePackage* GetPackageAtSlot(int slot) { return GetPackage(slot / Channel::kCount, slot % Channel::kCount); }

    /// Null unless the channel has an event at exactly this chart position.
    NoteSlot* EventAt(int position, int channel);
    const NoteSlot* EventAt(int position, int channel) const;
    /// The first event of the measure's fraction channel; 0 for a whole measure.
    float GetMeasureFraction(int measure) const;

    // For loading.

    /// The package must lie inside the table; it replaces what was there.
    void Add(CNotePackage package);
    void Remove(int measure, int channel);
    void SwapChannels(int measure, int channelA, int channelB);
    /// Gives the package's events the next note indices.
    void IndexNotes(CNotePackage& package);
    /// Finds the lanes' first events afresh, after packages have moved.
    void FindFirstEvents();

private:
    void NoteFirstEvent(const CNotePackage& package);
    void MarkUsedSamples(const CNotePackage& package);

    ChartHeader m_header;
    int m_nDifficulty;
    int m_nHighestNoteChannel;
    std::vector<std::unique_ptr<CNotePackage>> m_table;
    int m_nHighestChannel = 0;
    int m_nFirstMeasure = -1;
    int m_nIndexedNotes = 0;
    std::array<NoteEvent, kLaneCount> m_firstEvents{};
    UsedSamples m_usedSamples;
};

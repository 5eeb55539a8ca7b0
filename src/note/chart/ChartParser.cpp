/*
 * Reads one difficulty of a deciphered payload into a CNoteChart. ParseChart checks the header,
 * seeks to the difficulty's packages and hands them to AddPackage, which filters, rewrites and
 * numbers the events and picks the lane before the package enters the table. Unsound structure
 * throws, while a senseless event or a stray package is dropped and parsing goes on. Move-up
 * charts need a second pass, because whether a measure counts is known only once its packages are
 * all in.
 */
#include "note/chart/ChartParser.h"

#include <cmath>

#include "base/FieldIo.h"
#include "base/Gbk.h"

namespace {

constexpr float kSlowestBpm = 1;
constexpr float kFastestBpm = 10000;
constexpr int kMoveUpLineChannel = Channel::kLastLane;
constexpr int kMoveUpLineTick = kTicksPerMeasure * 3 / 4;

CNotePackage ReadPackage(CByteReader& reader) {
    CNotePackage package;
    package.measure = reader.I32();
    package.channel = reader.U16();
    const int count = reader.U16();
    Require(package.channel < Channel::kCount, "a channel is out of range");
    // Checked before the resize, so the count from the file cannot ask for more slots than a
    // measure has ticks.
    Require(count <= kTicksPerMeasure, "a package has more events than its measure has ticks");
    package.slots.resize(count);
    for (NoteSlot& slot : package.slots) slot.event = {reader.U32()};
    return package;
}

void DropSenselessValues(CNotePackage& package) {
    for (NoteSlot& slot : package.slots) {
        // The finite test is needed beside the comparison: NaN <= 0 is false, so a NaN would
        // otherwise stay.
        if (!std::isfinite(slot.event.Value()) || slot.event.Value() <= 0) slot.event = {};
    }
}

void FindDrumPad(NoteSlot& slot) {
    constexpr uint32_t kSampleGroup = 500;
    constexpr uint32_t kFirstRollSample = 507;
    const NoteEvent event = slot.event;
    if (!event || event.Kind() == NoteKind::LongEnd) return;
    // Sample 508 is a roll on pad 0 (508 % 500 - 8). Samples 4 and 5 are no rolls and give 0 and
    // 1, and the 1 is folded into pad 0.
    if (event.Kind() == NoteKind::LongStart) {
        slot.roll = event.Sample() >= kFirstRollSample;
        slot.pad = static_cast<int>(event.Sample() % kSampleGroup) - (slot.roll ? 8 : 4);
        if (!slot.roll && slot.pad == 1) slot.pad = 0;
    } else {
        slot.pad = static_cast<int>(event.bits % kSampleGroup) - 1;
    }
    // An emptied slot gets no note index, which is why the pads are found before IndexNotes runs.
    if (slot.pad < 0 || slot.pad > NoteSlot::kBothPads) slot = {};
}

void RewriteForMoveUp(CNotePackage& package) {
    constexpr uint32_t kWithoutKindAndFamily = 0xFFFFFF;
    for (int index = 0; index < package.GetCount(); ++index) {
        // Slots divide the measure evenly. Of four slots, 0 to 2 lie before the line and slot 3
        // lies on it, so slot 3 is emptied unless this is the line's own channel.
        const bool beforeLine = index * kTicksPerMeasure / package.GetCount() < kMoveUpLineTick;
        package.slots[index].event.bits &=
            beforeLine || package.channel == kMoveUpLineChannel ? kWithoutKindAndFamily : 0;
    }
}

void KeepMoveUpMeasures(CNoteChart& chart) {
    for (int measure = 0; measure <= chart.GetMeasureCount(); ++measure) {
        const CNotePackage* line = chart.GetPackage(measure, kMoveUpLineChannel);
        // The slot at three quarters of the package: slot 3 of 4, or slot 6 of 8. Packages are
        // never empty here, as ParseChart skips those.
        const bool keep = line && line->slots[line->GetCount() * 3 / 4].event;
        for (int channel = Channel::kFirstLane; chart.IsNoteChannel(channel); ++channel) {
            // Move-up notes are numbered here and not in AddPackage, so that removed measures use
            // up no indices.
            if (!keep) chart.Remove(measure, channel);
            else if (CNotePackage* package = chart.GetPackage(measure, channel)) chart.IndexNotes(*package);
        }
    }
}

void AddPackage(CNoteChart& chart, CNotePackage package, const ChartParseRules& rules) {
    if (package.channel < Channel::kFirstLane) DropSenselessValues(package);
    if (rules.rewrite == ChartRewrite::Drum && package.channel == Channel::kFirstLane) {
        for (NoteSlot& slot : package.slots) FindDrumPad(slot);
    }
    // The channel is tested as the file has it, before the lane map applies. Notes numbered here
    // therefore keep the same indices under every lane arrangement.
    if (chart.IsNoteChannel(package.channel)) {
        if (rules.rewrite == ChartRewrite::MoveUp) RewriteForMoveUp(package);
        else chart.IndexNotes(package);
    }
    if (Channel::IsLane(package.channel)) {
        package.channel = Channel::OfLane(rules.lanes[package.channel - Channel::kFirstLane]);
    }
    chart.Add(std::move(package));
}

}  // namespace

bool HasChartTag(ByteView payload) {
    // A payload too short for a header is turned away before the record is read.
    if (payload.size() < ChartHeader::kSize) return false;
    CByteReader reader(payload);
    return Gbk::EqualNoCase(ReadRecord<ChartHeader>(reader).tag, "gn");
}

CNoteChart ParseChart(ByteView payload, const ChartParseRules& rules) {
    Require(HasChartTag(payload), "not a chart");
    const int difficulty = rules.difficulty;
    Require(difficulty >= 0 && difficulty < static_cast<int>(kDifficultyCount), "no such difficulty");
    CByteReader reader(payload);
    const auto header = ReadRecord<ChartHeader>(reader);
    // This bounds the table, which has a row for each measure from 0 up to and including the
    // count.
    Require(header.measureCounts[difficulty] <= rules.maxMeasures, "too many measures");
    // A NaN tempo fails both comparisons and is refused too.
    Require(header.bpm >= kSlowestBpm && header.bpm <= kFastestBpm, "the tempo is out of range");

    CNoteChart chart(header, difficulty, rules.highestNoteChannel);
    reader.Seek(header.noteOffsets[difficulty]);
    for (uint32_t i = 0; i < header.packageCounts[difficulty]; ++i) {
        CNotePackage package = ReadPackage(reader);
        // The package has been read in full by now, so skipping it leaves the reader at the next
        // one. A count of 10 admits measures 0 to 10.
        if (package.slots.empty() || package.measure < 0 || package.measure > chart.GetMeasureCount()) continue;
        AddPackage(chart, std::move(package), rules);
    }
    if (rules.rewrite == ChartRewrite::MoveUp) KeepMoveUpMeasures(chart);
    return chart;
}

/*
 * Builds small charts in memory, seals and saves them, then loads them back to check events,
 * lanes, samples and errors. Load goes through LoadNote, and LoadWithBank through LoadChartFile
 * with a bank beside the chart. Both take their header from m_header, so a test that changes it
 * changes its later loads too. Each load seals its payload afresh, because decoding uses up the
 * key block.
 */
#include <functional>

#include "note/chart/ChartLoader.h"
#include "note/chart/KeySamples.h"
#include "platform/PlatformIni.h"
#include "sample/Keys.h"
#include "sample/music/ChartWriter.h"
#include "sound/bank/AudioCodec.h"
#include "support/LogCapture.h"
#include "support/SoundFixture.h"

namespace {

constexpr NoteEvent kNone{};

constexpr NoteEvent Note(uint32_t sample) {
    return NoteEvent::Make(sample);
}
constexpr NoteEvent Start(uint32_t sample) {
    return NoteEvent::Make(sample, NoteKind::LongStart);
}
constexpr NoteEvent End(uint32_t sample) {
    return NoteEvent::Make(sample, NoteKind::LongEnd);
}
// The third argument sends the event to the bank's second set of samples, which plays from slot
// 1000 up.
constexpr NoteEvent Second(uint32_t sample) {
    return NoteEvent::Make(sample, NoteKind::Plain, true);
}

/// A note on every lane, with the lane's number plus 1 as its sample.
ChartPackages FullMeasures(int count) {
    // Packages lie in order of measure, then channel, so a package's index is measure * 7 +
    // channel - 2. SecondRandomNeverBreaksALongNote relies on this to replace single entries.
    ChartPackages packages;
    for (int measure = 0; measure < count; ++measure) {
        for (uint16_t channel = 2; channel <= 8; ++channel) packages.push_back({measure, channel, {Note(channel - 1)}});
    }
    return packages;
}

// One character for each of channels 2 to 8: the sample of the package's first slot, or a dash
// without a package of that channel. On FullMeasures charts each digit tells which lane the notes
// came from, so "4321567" means that the first four lanes are mirrored.
std::string Lanes(const CNoteChart& chart, int measure) {
    std::string lanes;
    for (int channel = 2; channel <= 8; ++channel) {
        const CNotePackage* package = chart.GetPackage(measure, channel);
        lanes += package && package->channel == channel ? std::to_string(package->slots[0].event.Sample()) : "-";
    }
    return lanes;
}

// An empty string means that nothing was thrown; exceptions of other types pass through and fail
// the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const CQelException& error) {
        return error.what();
    }
    return "";
}

class Chart : public CSoundTest {
protected:
    Chart() { PlatformIni::Set("content.scramble_multiplier", std::to_string(kScrambleMultiplier)); }

    Bytes Payload(const ChartPackages& packages) { return WriteChart(m_header, {packages, {}, {}}); }

    // The returned key block belongs to this one saved file, and callers keep it in a variable
    // because the loaders take it by reference and use it up.
    static KeyBlockBytes Save(std::string_view name, Bytes payload) {
        const SealedPayload sealed = Seal(std::move(payload));
        FileSystem::Save(name, sealed.GameContainer());
        return sealed.keyBlock;
    }

    // From MoveUp on, the file is saved as a.newGn while LoadNote is still asked for a.gn, so the
    // loader has to change the extension itself.
    std::optional<CNoteChart> Load(const ChartPackages& packages, const ChartOptions& options = {}) {
        KeyBlockBytes key = Save(options.playMode >= PlayMode::MoveUp ? "a.newGn" : "a.gn", Payload(packages));
        return LoadNote("a.gn", key, options);
    }

    std::optional<CNoteChart> LoadWithBank(const ChartPackages& packages, Bytes bank, uint32_t ringOption = 0) {
        KeyBlockBytes chartKey = Save("a.gn", Payload(packages));
        KeyBlockBytes bankKey = Save("a.gm", std::move(bank));
        return LoadChartFile("a.gn", chartKey, bankKey, {PlayMode::Kelpo, 0, ringOption, 1});
    }

    // One count for each difficulty. With a count of 5, measure 5 is still loaded and measure 6 is
    // left out.
    ChartHeader m_header{.tag = "GN", .bpm = 120, .measureCounts = {5, 5, 5}};
};

TEST_F(Chart, AContainerSaysWhatIsDamaged) {
    const SealedPayload sealed = Seal({1, 2, 3});
    const struct {
        std::function<void(KeyBlockBytes&, Bytes&)> damage;
        std::string_view error;
    } kCases[] = {
        {[](auto&, auto& file) { file.push_back(0); }, "Note文件破损[0]!"},
        {[](auto&, auto& file) { file.resize(10); }, "Note文件破损[0]!"},
        {[](auto& key, auto&) { key[4] = 2; }, "Note文件破损[0]!"},
        {[](auto& key, auto&) { key[63] ^= 1; }, "Note文件破损[1]!"},
        {[](auto&, auto& file) { file.back() ^= 1; }, "Note文件破损[2]!"},
    };
    // Error 0 answers a wrong file size or a changed key byte 4, error 1 a flipped bit in key byte
    // 63, and error 2 one in the file's last byte. Every case damages fresh copies, so no damage
    // carries over.
    for (const auto& test : kCases) {
        KeyBlockBytes key = sealed.keyBlock;
        Bytes file = sealed.GameContainer();
        test.damage(key, file);
        FileSystem::Save("a.gn", file);
        EXPECT_TRUE(ErrorOf([&] { DecodeKPN("a.gn", key); }).find(test.error) != std::string::npos) << test.error;
    }

    KeyBlockBytes key = Save("a.gn", {1, 2, 3});
    // A missing file gives nothing and leaves the key block unused, since the same key still opens
    // a.gn on the next line.
    EXPECT_FALSE(DecodeKPN("missing.gn", key));
    EXPECT_EQ(DecodeKPN("a.gn", key), (Bytes{1, 2, 3}));
    EXPECT_THROW(DecodeKPN("a.gn", key), CQelException) << "a key block serves once";

    // The tutorial's container is refused without a fatal error, but the log says why.
    const Bytes tutorial = sealed.TutorialContainer();
    FileSystem::Save("t.gn", tutorial);
    EXPECT_EQ(OpenTutorialContainer("t.gn"), (Bytes{1, 2, 3}));
    const std::pair<std::function<void(Bytes&)>, const char*> damages[] = {
        {[](Bytes& file) { file.back() ^= 1; }, "t.gn: its chart fails its checksum"},
        {[](Bytes& file) { file[40] ^= 1; }, "t.gn: its key block fails its checksum"},
        {[](Bytes& file) { file.push_back(0); }, "t.gn: its size, mark or version is wrong"},
        {[](Bytes& file) { file.resize(83); }, "t.gn: it is shorter than its key block"}};
    for (const auto& [damage, logged] : damages) {
        // The texts are declared before the logger, so they outlive the capture that writes into
        // them. Comparing the whole vector also checks that each damage logs exactly one message.
        std::vector<std::string> texts;
        CLogger logger;
        logger.AddTarget(std::make_unique<CLogCapture>(texts, LogLevel::Easy));
        Bytes damaged = tutorial;
        damage(damaged);
        FileSystem::Save("t.gn", damaged);
        EXPECT_FALSE(OpenTutorialContainer("t.gn"));
        EXPECT_EQ(texts, std::vector<std::string>{logged});
    }
}

TEST_F(Chart, EventsLieOnTheirTicksAndNotesAreIndexed) {
    const auto chart = Load({{2, 3, {kNone, Note(7), Note(8)}},
                             {2, 6, {Note(9)}},
                             {1, 2, {Note(1), Note(2), Note(3), Note(4), Note(5)}},
                             {1, 0, {NoteEvent::OfValue(0.75f)}}})
                           .value();
    // A measure has 192 ticks, and slots are spaced by whole ticks: five slots give 192 / 5 = 38,
    // so the second lies on 38 and the fifth on 4 * 38 = 152. Ticks 1 and 190 fall on no slot.
    for (const auto& [tick, sample] : {std::pair{0, 1u}, {38, 2u}, {152, 5u}, {1, 0u}, {190, 0u}}) {
        const NoteSlot* slot = chart.EventAt(192 + tick, 2);
        EXPECT_EQ(slot ? slot->event.Sample() : 0, sample) << tick;
    }
    EXPECT_FALSE(chart.EventAt(2 * 192, 3));
    EXPECT_FALSE(chart.EventAt(-1, 2));
    // Three slots lie 64 ticks apart, so Note(8) is on tick 128. Its index is 1 although channel 2
    // has five earlier notes, so indices count within a channel here.
    EXPECT_EQ(chart.EventAt(2 * 192 + 128, 3)->noteIndex, 1);
    EXPECT_EQ(chart.GetIndexedNoteCount(), 7) << "channel 6 is background with four lanes";
    EXPECT_EQ(chart.GetFirstEvent(1), Note(7));
    EXPECT_EQ(chart.GetFirstMeasure(), 2);
    EXPECT_EQ(chart.GetHighestChannel(), 6);
    EXPECT_EQ(chart.GetMeasureFraction(1), 0.75f);
}

TEST_F(Chart, UnsoundChartsFailAndSenselessEntriesAreLeftOut) {
    // Each of these fails the whole load: channel 34, 193 slots for a measure of 192 ticks,
    // difficulty 3 where the header has counts for 0 to 2, and a payload one byte short.
    EXPECT_FALSE(Load({{0, 34, {Note(1)}}}));
    EXPECT_FALSE(Load({{0, 2, std::vector(193, Note(1))}}));
    EXPECT_FALSE(Load({}, {.difficulty = 3}));
    Bytes cut = Payload({{0, 2, {Note(1)}}});
    cut.pop_back();
    KeyBlockBytes key = Save("a.gn", cut);
    EXPECT_FALSE(LoadNote("a.gn", key, {}));

    // These load, but without the senseless parts: measures -1 and 6 and the empty package add no
    // notes, and of the three tempo values at ticks 0, 64 and 128 only the 90 stays.
    const auto chart = Load({{-1, 2, {Note(1)}},
                             {6, 2, {Note(1)}},
                             {0, 2, {}},
                             {0, 9, {Second(4095)}},
                             {0, 1, {NoteEvent::OfValue(-3), NoteEvent::OfValue(NAN), NoteEvent::OfValue(90)}}})
                           .value();
    EXPECT_EQ(chart.GetIndexedNoteCount(), 0);
    EXPECT_FALSE(chart.EventAt(0, 1) || chart.EventAt(64, 1));
    EXPECT_EQ(chart.EventAt(128, 1)->event.Value(), 90);

    // LoadNote accepts up to 500 measures, LoadChartFile only 300, so 301 passes the first and
    // fails the second.
    for (const uint32_t measures : {300, 301, 500, 501}) {
        m_header.measureCounts[0] = measures;
        EXPECT_EQ(Load({}).has_value(), measures <= 500);
        EXPECT_EQ(LoadWithBank({}, WriteBank({}, {})).has_value(), measures <= 300);
    }
    m_header = {.tag = "gn", .bpm = 0};
    EXPECT_FALSE(Load({}));
    // An unknown tag throws, whereas the zero tempo above only returned nothing.
    m_header.tag = "xx";
    EXPECT_NE(ErrorOf([&] { Load({}); }).find("音乐文件读取错误!"), std::string::npos);
}

TEST_F(Chart, DrumSamplesNamePads) {
    // Samples 501 to 503 name pads 0 to 2. Of the long starts only 510 becomes a roll, and 504
    // leaves an empty slot, so seven of the eight events are indexed.
    const std::vector events = {Note(501),  Note(502),  Note(503), Start(505),
                                Start(506), Start(510), End(510),  Note(504)};
    const auto chart = Load({{0, 2, events}}, {.playMode = PlayMode::Drum, .ringOption = 1}).value();
    std::string pads;
    for (const NoteSlot& slot : chart.GetPackage(0, 2)->slots) {
        pads += slot.event ? Format("%d%s ", slot.pad, slot.roll ? "r" : "") : "-";
    }
    EXPECT_EQ(pads, "0 1 2 0 2 2r 0 -");
    EXPECT_EQ(chart.GetIndexedNoteCount(), 7);
}

TEST_F(Chart, MoveUpKeepsOnlyNotesBeforeALine) {
    // Four slots lie 48 ticks apart, so the line, End(4) on channel 8, is at tick 144. Start(1)
    // and Second(2) at 0 and 96 come before it and stay as plain notes; Note(3) at 144 does not.
    const std::vector notes = {Start(1), kNone, Second(2), Note(3)};
    const auto chart = Load({{1, 8, {kNone, kNone, kNone, End(4)}},
                             {1, 2, notes},
                             {2, 2, notes},
                             {3, 2, notes},
                             {3, 8, {Note(1), kNone}}},
                            {.playMode = PlayMode::MoveUp})
                           .value();
    EXPECT_EQ(chart.EventAt(192, 2)->event, Note(1));
    EXPECT_EQ(chart.EventAt(192 + 96, 2)->event, Note(2));
    EXPECT_FALSE(chart.EventAt(192 + 144, 2));
    // The line is numbered after the two notes kept on channel 2, so the index runs across
    // channels in this mode.
    EXPECT_EQ(chart.EventAt(192 + 144, 8)->noteIndex, 2);
    // Measure 2 has no line, and measure 3 has only a plain note at its very start, so both come
    // out empty, channel 8 included.
    EXPECT_EQ(Lanes(chart, 2) + Lanes(chart, 3), std::string(14, '-'));
}

// Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, ...
TEST_F(Chart, LaneOptionsArrangeLanesByTheSeed) {
    // Option 1 mirrors and 16 shuffles. Normal mode moves only the first four lanes, so 5, 6 and 7
    // keep their places; Kelpo moves all seven.
    const struct {
        PlayMode mode;
        uint32_t option;
        std::string_view lanes;
    } kCases[] = {{PlayMode::Normal, 1, "4321567"},
                  {PlayMode::Kelpo, 1, "7654321"},
                  {PlayMode::Normal, 17, "1234567"},
                  {PlayMode::Normal, 16, "1432567"},
                  {PlayMode::Kelpo, 16, "3625471"}};
    for (const auto& test : kCases) {
        EXPECT_EQ(Lanes(Load(FullMeasures(1), {test.mode, 0, test.option, 1}).value(), 0), test.lanes);
    }
    EXPECT_EQ(Lanes(LoadWithBank(FullMeasures(1), WriteBank({}, {}), 0x10001).value(), 0), "7654321");
}

TEST_F(Chart, SecondRandomNeverBreaksALongNote) {
    ChartPackages packages = FullMeasures(6);
    // By the index rule of FullMeasures, 7 and 14 are the first lane in measures 1 and 2, which
    // makes a long note across that bar line. Index 36 is the second lane of measure 5, where the
    // end at tick 96 has no start.
    packages[7].events = {Start(1)};
    packages[14].events = {End(1)};
    packages[36].events = {Note(2), End(2)};
    int marked = 0;
    const auto shuffled = Load(packages, {PlayMode::Kelpo, 0, 256, 1, [&](CNoteChart&) { ++marked; }}).value();
    const auto segmented = LoadWithBank(packages, WriteBank({}, {}), 256).value();
    // Lanes are rearranged from measure to measure, except that 1 and 2 must share an arrangement,
    // or the long note would end on another lane than it began on.
    for (const CNoteChart* chart : {&shuffled, &segmented}) {
        EXPECT_EQ(Lanes(*chart, 1), Lanes(*chart, 2));
        EXPECT_NE(Lanes(*chart, 2), Lanes(*chart, 3));
        EXPECT_NE(Lanes(*chart, 0), Lanes(*chart, 1));
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(Lanes(segmented, 4).back(), '7');
    EXPECT_FALSE(shuffled.EventAt(5 * 192 + 96, Channel::OfLane(Lanes(shuffled, 5).find('2'))))
        << "an end with no start";
    EXPECT_EQ(shuffled.GetFirstEvent(Lanes(shuffled, 0).find('3')), Note(3));
}

TEST_F(Chart, ABankFillsTheSlotsThatEventsPlay) {
    const Wave wave = SteadyWave(0.5f, 500);
    const Bytes ogg = CVorbisCodec().Encode(wave).value();
    ASSERT_TRUE(LoadWithBank({{0, 9, {Second(2)}}, {0, 2, {Second(1)}}}, WriteBank({wave, wave}, {ogg, ogg})));
    EXPECT_FALSE(m_sounds->PlayKeySound(1000, 16, 8)) << "no background event uses it";

    CKeySamplePlayer player;
    int sounds = 0, controls = 0;
    player.OnKeySound.Add([&] { ++sounds; });
    player.OnControlSample.Add([&] { ++controls; });
    EXPECT_FALSE(player.PlayNoteSample(kNone));
    // Note(2) plays slot 1 and Second(2) slot 1001, as the stops below show. Slot 0 has nothing
    // left to stop once End(1) has followed Start(1).
    for (const NoteEvent event : {Start(1), Note(2), Second(2), End(1), Note(998), Second(1000)}) {
        EXPECT_TRUE(player.PlayNoteSample(event));
    }
    EXPECT_FALSE(m_sounds->StopKeySound(0));
    EXPECT_TRUE(m_sounds->StopKeySound(1));
    EXPECT_TRUE(m_sounds->StopKeySound(1001));
    EXPECT_EQ(sounds, 5);
    EXPECT_EQ(controls, 1);
    EXPECT_FALSE(player.TakeStartSignal());
    // Note(1000) raises the start signal only the first time; playing it again after the signal
    // was taken does not raise it anew.
    for (const bool first : {true, false}) {
        player.PlayNoteSample(Note(1000));
        EXPECT_EQ(player.TakeStartSignal(), first);
    }

    EXPECT_FALSE(LoadWithBank({}, WriteBank({{WaveFormat{}, {1, 2}}}, {})));
    EXPECT_FALSE(LoadWithBank({}, {1, 2, 3, 4, 5}));
}

}  // namespace

/*
 * Loads the sample songs' charts, key sounds and music files through the real loaders and checks
 * them against the song lists and tables that describe them. Charts are read with a key block
 * chosen by family, song and variant, then checked for note counts and well-formed long notes.
 * Sound files are opened as streaming voices and judged by their length.
 */
#include "note/chart/ChartLoader.h"
#include "platform/audio/Voice.h"
#include "sample/music/Catalogue.h"
#include "sound/EffectFiles.h"
#include "support/SampleContent.h"
#include "support/SoundFixture.h"
#include "system/config/SongInfo.h"

namespace {

class SampleMusic : public CSoundTest {
protected:
    static KeyBlockBytes Key(ChartFamily family, int32_t song, KeyBlockOf what) {
        return CByteReader(FileSystem::Read(StandInKeyFile(family, song, what)).value()).Read<KeyBlockBytes>();
    }

    // A file that can't be opened counts as 0 ms, so the length checks also fail when a file is
    // missing.
    static uint32_t LengthOf(std::string_view name) {
        const auto voice = CVoice::FromFile(name, CVoice::Loading::Stream);
        return voice ? voice->GetLengthMs() : 0;
    }

    // Steps through each lane in half beats, so only notes on that grid are seen. Besides
    // counting, it checks pairing: once a start sets held, the next note found in that lane must
    // be an end, and an end without a start fails.
    static int CountLongNotes(const CNoteChart& chart) {
        int count = 0;
        for (int channel = Channel::kFirstLane; chart.IsNoteChannel(channel); ++channel) {
            bool held = false;
            for (int position = 0; position < chart.GetEndTick(); position += kTicksPerBeat / 2) {
                const NoteSlot* slot = chart.EventAt(position, channel);
                if (!slot) continue;
                EXPECT_EQ(held, slot->event.Kind() == NoteKind::LongEnd) << position;
                held = slot->event.Kind() == NoteKind::LongStart;
                // Adds one for a start and nothing for other kinds.
                count += held;
            }
        }
        return count;
    }

    CSampleContent m_content;
};

TEST_F(SampleMusic, EveryListedChartLoadsWithItsStandInKey) {
    const std::pair<ChartFamily, PlayMode> kModes[] = {
        {ChartFamily::Normal, PlayMode::Normal}, {ChartFamily::MoveUp, PlayMode::MoveUp},
        {ChartFamily::Drum, PlayMode::Drum},     {ChartFamily::SixKey, PlayMode::SixKey},
        {ChartFamily::Kelpo, PlayMode::Kelpo},   {ChartFamily::NewLean, PlayMode::Arrow}};
    for (const auto& [family, mode] : kModes) {
        const std::string folder(FolderOf(family));
        const Bytes list = FileSystem::Read(folder + "Songlist.dat").value();
        CByteReader reader(list);
        std::vector<CSongInfo> songs;
        CFieldIo(reader).List<uint16_t>(songs);
        // A list may hold more entries than there are sample songs, but not fewer.
        EXPECT_GE(songs.size(), kSampleSongs.size());
        for (const CSongInfo& song : songs) {
            SCOPED_TRACE(folder + song.fileName);
            const bool keyboard = song.variant == CSongInfo::kKeyboardVariant;
            int easierCount = 0;
            for (int difficulty = 0; difficulty < 3; ++difficulty) {
                // Read again for each difficulty, so every load gets its own copy of the block.
                auto key = Key(family, song.GetCode(), keyboard ? KeyBlockOf::KeyboardChart : KeyBlockOf::MatChart);
                const CNoteChart chart = LoadNote(folder + song.fileName, key, {mode, difficulty}).value();
                EXPECT_EQ(chart.GetIndexedNoteCount(), static_cast<int>(song.header.noteCounts[difficulty]));
                // exchange stores this count and returns the previous one, so counts must rise
                // strictly. With 100, 180 and 260 notes the checks are 100 > 0, 180 > 100 and 260
                // > 180.
                EXPECT_GT(chart.GetIndexedNoteCount(), std::exchange(easierCount, chart.GetIndexedNoteCount()));
                // Holds both ways: MoveUp charts must have no long notes, and charts of the other
                // modes at least one.
                EXPECT_EQ(CountLongNotes(chart) > 0, mode != PlayMode::MoveUp);
                EXPECT_EQ(chart.EventAt(0, Channel::kFirstBackground)->event.Sample(), NoteEvent::kStartSample);
            }
        }
    }
}

TEST_F(SampleMusic, BankAndTutorialChartsLoad) {
    auto chartKey = Key(ChartFamily::Kelpo, 1, KeyBlockOf::KeyboardChart);
    auto bankKey = Key(ChartFamily::Kelpo, 1, KeyBlockOf::Bank);
    EXPECT_TRUE(LoadChartFile("Music\\Kelpo\\sunriseK.gn", chartKey, bankKey, {PlayMode::Kelpo}));
    // Played after the load that was given the bank key, so that call has to stay first.
    EXPECT_TRUE(m_sounds->PlayKeySound(0, 16, 8));
    EXPECT_TRUE(m_sounds->PlayKeySound(1000, 16, 8));
    EXPECT_TRUE(LoadTutorialNote("Music\\Teaching\\sunriseK.gn", {}));
}

TEST_F(SampleMusic, EverySoundIsThere) {
    for (const SampleSong& song : kSampleSongs) {
        EXPECT_EQ(static_cast<int>(LengthOf(Format("music\\%s.ogg", song.stem))), song.LengthMs());
        // The clip under exper must last exactly four of the song's measures.
        EXPECT_EQ(static_cast<int>(LengthOf(Format("music\\exper\\%s.ogg", song.stem))), 4 * song.MeasureMs());
    }
    // Tunes have no listed length here, so each only has to run longer than 30 seconds.
    for (int tune = 0; tune < kTuneCount; ++tune) EXPECT_GT(LengthOf(TuneFile(tune)), 30000u) << tune;
    for (const std::string_view file : kEffectFiles) EXPECT_GT(LengthOf(Format("SE\\%s", file)), 0u) << file;
}

}  // namespace

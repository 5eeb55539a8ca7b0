/*
 * Plays small charts through the engine and compares grades, combos, items and prizes with
 * expected lists. A test sets up the room, calls Begin or Load and then presses keys at given
 * ticks, so the distance between a press and its note decides the grade. An exact press is
 * expected to give 4, and a 1 counts as a miss. The sound tests time captured audio against key
 * presses and the chart's clock, and the last tests need no board.
 */
#include "EngineFixture.h"
#include "note/SkinChoice.h"
#include "platform/PlatformIni.h"
#include "sample/Keys.h"
#include "sample/music/ChartWriter.h"
#include "sample/music/Synth.h"

namespace {

using Grades = std::vector<int>;
constexpr NoteKind kStart = NoteKind::LongStart, kEnd = NoteKind::LongEnd;

// Seven presses meet eight notes. In the first three rows 48 is exact and gives 4, 150 is 6 ticks
// late for 144 and gives 3, 228 is 12 early for 240 and gives 2, and 354 is 18 late for 336 and
// gives 1. The note at 520 gets no press, hence the second 1, and the last three are exact.
TEST_F(CEngineTest, GradesEveryLaneFamilyAcrossATempoChangeAndAShortMeasure) {
    const struct {
        PlayMode mode;
        bool mat;
        int lane;
        Grades grades;
        // Three grades of 4 follow the last miss, yet the combo is 2: the first of them does not
        // add to it.
        int combo;
    } cases[] = {
        {PlayMode::Normal, false, 3, {4, 3, 2, 1, 1, 4, 4, 4}, 2},
        {PlayMode::Tilt, false, 0, {4, 3, 2, 1, 1, 4, 4, 4}, 2},
        {PlayMode::SixKey, false, 5, {4, 3, 2, 1, 1, 4, 4, 4}, 2},
        {PlayMode::Normal, true, 1, {4, 4, 3, 2, 1, 4, 4, 4}, 2},
        {PlayMode::Kelpo, false, 6, {4, 4, 3, 3, 1, 4, 4, 4}, 2},
        {PlayMode::Drum, false, 0, {4, 3, 3, 2, 1, 4, 4, 4}, 2},
    };
    for (const auto& c : cases) {
        m_room.m_playMode = c.mode;
        m_room.m_byMatchMode = c.mode == PlayMode::Kelpo ? 2 : 0;
        m_room.m_byDevice = c.mat ? InputDeviceMode::DanceMat : InputDeviceMode::Keyboard;
        // From tick 192 on, a tick takes 5 ms. Measure 2 starts at 384 and keeps 0.75 * 192 = 144
        // ticks, so the note at 520, 136 ticks in, still belongs to it.
        std::vector<ChartEntry> chart = {{192, Channel::kTempo, NoteEvent::OfValue(250)},
                                         {384, Channel::kMeasureFraction, NoteEvent::OfValue(0.75f)}};
        for (const int position : {48, 144, 240, 336, 520, 594, 672, 720}) chart.push_back(Tap(position, c.lane));
        Begin(chart);
        for (const int tick : {48, 150, 228, 354, 594, 672, 720}) Hit(tick, c.lane);
        RunTo(900);
        EXPECT_EQ(m_grades, c.grades) << static_cast<int>(c.mode);
        EXPECT_EQ(Engine().GetCombo(), c.combo);
        EXPECT_EQ(Play().tally.misses, std::count(c.grades.begin(), c.grades.end(), 1));
    }
}

TEST_F(CEngineTest, EitherRingWordArrangesTheLanesOfABankChart) {
    PlatformIni::Set("content.scramble_multiplier", std::to_string(kScrambleMultiplier));
    const auto save = [](std::string_view name, Bytes payload) {
        const SealedPayload sealed = Seal(std::move(payload));
        FileSystem::Save(name, sealed.GameContainer());
        return sealed.keyBlock;
    };
    ChartHeader header{.tag = "GN", .bpm = 120, .measureCounts = {1, 1, 1}};
    ChartPackages packages;
    // Each note's sample equals its channel, so after loading it tells which channel the note came
    // from.
    for (uint16_t channel = 2; channel <= 8; ++channel) packages.push_back({0, channel, {NoteEvent::Make(channel)}});
    m_room.m_playMode = PlayMode::Kelpo;
    m_room.m_byMatchMode = 2;
    // With no options channel 2 keeps its sample 2. A 1 in the first word, or 0x10001 in the
    // second, puts the note of channel 8 there, from the other end of the lanes.
    for (const auto& [first, second, lane0] : {std::tuple{0u, 0u, 2u}, {1u, 0u, 8u}, {0u, 0x10001u, 8u}}) {
        KeyBlockBytes chartKey = save("a.gn", WriteChart(header, {packages, {}, {}}));
        KeyBlockBytes bankKey = save("a.gm", WriteBank({}, {}));
        m_show.emplace(nullptr);
        Engine().SetRingOptions(first, second);
        ASSERT_TRUE(Engine().LoadChartFile("a.gn", chartKey, bankKey));
        EXPECT_EQ(Play().chart->GetPackage(0, 2)->slots[0].event.Sample(), lane0) << second;
    }
}

TEST_F(CEngineTest, TheClockFollowsTempoAndSkipsWhatAMeasureLacks) {
    Begin({{0, Channel::kMeasureFraction, NoteEvent::OfValue(0.5f)}, {192, Channel::kTempo, NoteEvent::OfValue(250)}},
          2);
    const uint32_t start = Clock::Now();
    RunTo(INT_MAX);
    // The lead-in of 192 ticks takes 1920 ms, and the halved first measure 96 * 10 = 960 ms. The
    // second measure runs at 250 beats a minute and takes 192 * 5 = 960 ms, and the clock goes on
    // for as long again before play ends.
    EXPECT_NEAR(Clock::Now() - start, 1920 + 960 + 2 * 960, 25);
}

TEST_F(CEngineTest, JudgesLongNotesAtBothEndsAtAnySpeed) {
    for (const unsigned speed : {0, 8}) {
        std::vector<ChartEntry> chart;
        for (const int start : {0, 192, 384, 576})
            chart.insert(chart.end(), {Tap(start, 0, kStart), Tap(start + 96, 0, kEnd)});
        Begin(chart);
        Engine().SetSpeed(speed);
        Key(0, 0, true);
        Key(96, 0, false);
        Key(192, 0, true);
        Key(230, 0, false);
        Hit(395, 0);
        RunTo(900);
        // Each long note gives two grades. The first is exact at both ends. The second is let go
        // at 230, 58 ticks before its end, for a 1. The third is pressed 11 ticks late for a 2 and
        // let go at once for a 1. The fourth is never pressed and gives 1 twice.
        EXPECT_EQ(m_grades, (Grades{4, 4, 4, 1, 2, 1, 1, 1})) << speed;
        EXPECT_TRUE(Play().longNotes.Records().empty());
    }
}

TEST_F(CEngineTest, AKelpoRunOfSixteenEarnsABubbleThatSavesABadPress) {
    m_room.m_playMode = PlayMode::Kelpo;
    m_room.m_byMatchMode = 2;
    std::vector<ChartEntry> chart;
    for (int note = 0; note < 18; ++note) chart.push_back(Tap(48 * note, 0));
    Begin(chart);
    for (int note = 0; note < 16; ++note) Hit(48 * note, 0);
    EXPECT_EQ(Play().bubbles, 1);
    // Both presses come 22 ticks late. The first is graded 4 at the cost of the bubble, and the
    // second keeps its own grade of 2.
    for (const int note : {16, 17}) Hit(48 * note + 22, 0);
    Grades expected(17, 4);
    expected.push_back(2);
    EXPECT_EQ(m_grades, expected) << "a bad press is saved by the bubble, the next one is not";
    EXPECT_EQ(Play().bubbles, 0);
}

TEST_F(CEngineTest, ShowTimePlaysByItself) {
    Begin({Tap(0, 0), Tap(48, 1, kStart), Tap(96, 1, kEnd), Tap(192, 0)});
    m_show->StartShowTime();
    // Up to tick 150 the tap and both ends of the long note are played without a key. Show time is
    // over before 192, so that note has become a 1 by tick 250.
    RunTo(150);
    m_show->EndShowTime();
    RunTo(250);
    EXPECT_EQ(m_grades, (Grades{4, 4, 4, 1}));
}

TEST_F(CEngineTest, ChainNotesArePlayedOnTheMirroredLane) {
    m_room.m_playMode = PlayMode::Reverse;
    Begin({Tap(0, 0), Tap(96, 0), Tap(192, 1), Tap(192, 2)});
    ASSERT_EQ(Play().marks.GetChain().size(), 1u);
    Hit(0, 0);
    Hit(96, 3);
    Hit(192, 1);
    EXPECT_EQ(m_grades, (Grades{4, 4, 4}));
}

TEST_F(CEngineTest, AnotherPlayersChainTakesThePlaceOfTheOwnUntilTheChartIsReady) {
    m_room.m_playMode = PlayMode::Reverse;
    // Notes 1 and 2 may be mirrored; 3 and 4 are a chord that mirrors onto itself; note 0 cannot be named.
    Load({Tap(0, 0), Tap(96, 0), Tap(144, 3), Tap(192, 1), Tap(192, 2)});
    const auto chain = [this] {
        std::vector<int> notes;
        for (const ChainNote& note : Play().marks.GetChain()) notes.push_back(note.noteIndex);
        return notes;
    };
    ASSERT_EQ(chain().size(), 2u);
    // As the server sends them: 60 entries, of which a chart of the first difficulty reads 20.
    const auto given = [](std::vector<uint16_t> notes) {
        notes.resize(60);
        return notes;
    };
    std::vector<uint16_t> beyondTheChain(20);
    beyondTheChain.push_back(3);
    const struct {
        std::vector<uint16_t> notes;
        bool taken;
        std::vector<int> chain;
    } kCases[] = {
        {given({}), true, {}},         {given({2, 0, 2}), true, {2}},     {given({1, 3}), false, {2}},
        {given({1, 999}), false, {2}}, {given(beyondTheChain), true, {}}, {given({1, 2}), true, {1, 2}},
    };
    // The cases build on each other: a refused list leaves the chain of the case before, so {1, 3}
    // and {1, 999} still show {2}. One bad entry refuses the whole list, the valid 1 included.
    // Zeros name no note, and the repeated 2 counts once.
    for (const auto& [notes, taken, expected] : kCases) {
        EXPECT_EQ(Engine().Marks().SetChain(notes), taken) << ::testing::PrintToString(notes);
        EXPECT_EQ(chain(), expected) << ::testing::PrintToString(notes);
    }
    ASSERT_TRUE(Engine().Marks().SetChain(given({1})));
    // The chain is marked with the chart's ready, which a match's round picture holds back.
    Engine().Start();
    EXPECT_TRUE(Engine().Marks().SetChain(given({2})));
    for (int introFrames = 0; introFrames < 3; ++introFrames) Frame(10);
    EXPECT_FALSE(Engine().Marks().SetChain(given({1}))) << "a playing chart keeps its chain";
    Hit(0, 0);
    Hit(96, 0);
    Hit(144, 0);
    EXPECT_EQ(m_grades, (Grades{4, 4, 4})) << "note 2 is played on the mirrored lane, note 1 on its own";
}

TEST_F(CEngineTest, AMoveUpMistakeFailsOnlyItsBlock) {
    m_room.m_playMode = PlayMode::MoveUp;
    m_room.m_bMoveUpNoMiss = true;
    Begin({Tap(48, 3), Tap(144, 6), Tap(240, 0), Tap(336, 6), Tap(528, 6)});
    Grades lines;
    // The handler is added after Begin, because there is no engine before it.
    Engine().Events().OnMoveUpLine.Add([&](int, int grade) { lines.push_back(grade); });
    for (const auto& [tick, lane] : {std::pair{60, 3}, {144, 6}, {240, 0}, {336, 6}, {528, 6}}) Hit(tick, lane);
    EXPECT_EQ(m_grades, (Grades{2, 4}));
    // The notes on lane 6 give these line grades, and the other two notes give m_grades. The press
    // at 60 is 12 ticks late and gets a 2, which makes the line at 144 a 1 although its key is on
    // time. The blocks after it get 5.
    EXPECT_EQ(lines, (Grades{1, 5, 5}));
    EXPECT_EQ(Play().tally.misses, 2);
    EXPECT_EQ(Engine().GetCombo(), 1);
}

TEST_F(CEngineTest, TheDrumTakesBothPadsAndRolls) {
    m_room.m_playMode = PlayMode::Drum;
    Begin({{0, 2, NoteEvent::Make(1), 2},
           {96, 2, NoteEvent::Make(1, kStart), 0, true},
           {288, 2, NoteEvent::Make(1, kEnd), 0, true}});
    // Lane 0 stays down while lane 1 is struck, so both are down at once for the note with pad 2.
    // Together they give one grade.
    Key(0, 0, true);
    Hit(0, 1);
    Key(0, 0, false);
    // Sixty hits, from tick 130 to 248, fall inside the roll from 96 to 288. They add no grades of
    // their own.
    for (int tick = 130; tick < 250; tick += 2) Hit(tick, 0);
    EXPECT_EQ(m_grades, Grades{4});
    EXPECT_EQ(Engine().GetCombo(), 50);
}

TEST_F(CEngineTest, OneRoomSeedGivesTheSamePrizes) {
    m_room.m_roomKind = RoomMode::GemBattle;
    m_room.m_noteEvents.itemNoteCounts = {200, 200, 200};
    std::vector<ChartEntry> chart;
    for (int note = 0; note < 120; ++note) chart.push_back(Tap(note * 12, note % 4));
    const auto prizes = [&](uint32_t seed) {
        // The seed has to be in the room before Begin, because the prizes are read straight after
        // it.
        m_room.m_nRoomSeed = seed;
        Begin(chart);
        Grades kinds;
        for (int note = 0; note < 120; ++note) kinds.push_back(Play().marks.Of(note).prizeKind);
        return kinds;
    };
    const Grades kinds = prizes(7);
    EXPECT_EQ(prizes(7), kinds);
    EXPECT_NE(prizes(8), kinds);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 0), 100);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 4), 4);
}

TEST_F(CEngineTest, ABattleItemIsPickedUpAndExpiresUndrawn) {
    m_room.m_roomKind = RoomMode::Battle;
    m_room.m_noteEvents.battleItemNotes = 3;
    m_room.m_aItemTable[0] = {1, {64 + 5}};
    // The item lasts 20 seconds and a measure 1920 ms. The default 8 measures would be over after
    // 15.36 seconds, so this chart gets 20.
    Begin({Tap(0, 0)}, 20);
    Engine().EnableItemSlot(1, true);
    // The picked value is 64 + 5 = 69, while the slot holds kind 5. This check runs only if the
    // mark event is raised; the filled slot checked below shows that the item arrived.
    Engine().Events().OnMark(NoteMarkKind::A).Add([&](int column) { EXPECT_EQ(Engine().PickItem(0, column), 69); });
    Hit(0, 0);
    EXPECT_EQ(Engine().PickItem(0, 0), 0);
    Frame(19'999);
    EXPECT_EQ(Play().items.Slots()[1].kind, 5);
    Frame(1);
    EXPECT_EQ(Engine().TakeItem(1), 0);
}

TEST_F(CEngineTest, TheLeanBoardIsPlayedOnlyOnItsTargetPanel) {
    m_room.m_playMode = PlayMode::Arrow;
    m_room.m_specialMode = RoomSpecialMode::Colour;
    Begin({Tap(192, 0), Tap(576, 0)});
    m_show->OnLeanKey(kKeyLeftShift);
    // The press is exact and on the right lane, but the lean has the wrong panel on target, so it
    // gives 1.
    Hit(192, 0);
    EXPECT_EQ(Play().lean.State().panelX, (std::array<float, 3>{2183, 243, 2528}));
    m_show->OnLeanKey(kKeyRightShift);
    Hit(576, 0);
    EXPECT_EQ(m_grades, (Grades{1, 4}));
}

TEST_F(CEngineTest, AKeySoundStartsWithin20MsOfItsPress) {
    constexpr uint32_t kFrameMs = 10;
    constexpr float kHeard = 0.01f;
    CAudioCapture capture;
    m_sounds->Initialize();
    Begin({Tap(0, 0)});
    m_sounds->LoadKeySound(0, SteadyWave(0.5f, 100));
    RunTo(0);
    // A key comes at any moment between two frames, and the next frame takes it.
    for (const uint32_t arrival : {0u, 1u, 5u, 9u}) {
        SCOPED_TRACE(arrival);
        Frame(kFrameMs);
        EXPECT_LT(capture.Take().back().left, kHeard) << "the last one has died away";
        Wait(arrival);
        m_keys.GetEvents().push_back(UIEvent::ForKey(true, kLaneCodes[0], 0, LocalTime().Now()));
        Frame(kFrameMs - arrival);
        m_keys.GetEvents().push_back(UIEvent::ForKey(false, kLaneCodes[0], 0, LocalTime().Now()));
        for (int frame = 0; frame < 3; ++frame) Frame(kFrameMs);
        const std::vector<CAudioCapture::Frame> heard = capture.Take();
        const auto onset = std::ranges::find_if(heard, [&](const auto& sound) { return sound.left > kHeard; });
        ASSERT_NE(onset, heard.end()) << "no key sound";
        // The capture was emptied when the frame began, arrival ms before the press. An onset at
        // 15 ms with an arrival of 5 therefore means a delay of 10 ms.
        const double ms = 1000.0 * static_cast<double>(onset - heard.begin()) / CAudioCapture::kRate - arrival;
        EXPECT_GE(ms, 0);
        EXPECT_LE(ms, 20);
        for (int frame = 0; frame < 12; ++frame) Frame(kFrameMs);
        capture.Take();
    }
}

TEST_F(CEngineTest, TheChartKeepsTimeThroughAThreeMinuteSong) {
    // At 137 beats a minute a tick takes about 9.12 ms, so rounding to whole ticks or milliseconds
    // would add up over 18,000 frames. They average 10 ms and make 180 seconds, within the 120
    // measures.
    Begin({}, 120, 137);
    for (int frame = 0; frame < 18'000; ++frame) Frame(frame % 2 ? 7 : 13);
    EXPECT_NEAR(Play().clock.GetPosition(), -192 + 3 * 137 * 48, 0.01);
}

TEST_F(CEngineTest, MusicAndChartStayTogetherThroughAThreeMinuteSong) {
    constexpr uint32_t kSecondClickMs = 180'000;
    constexpr double kTicksPerMs = 120 * 48 / 60'000.0;
    // Silent music with a click at its start and another three minutes later.
    Wave music = SteadyWave(0, 0);
    // Two bytes a sample, with a second to spare after the last click. The cast keeps the product
    // out of 32 bits: at 44,100 samples a second it is nearly 16 billion.
    music.data.resize(2 * static_cast<size_t>(kSecondClickMs + 1000) * CAudioCapture::kRate / 1000);
    for (const uint32_t at : {0u, kSecondClickMs}) {
        const size_t first = 2 * static_cast<size_t>(at) * CAudioCapture::kRate / 1000;
        for (size_t byte = first; byte < first + 2 * 441; byte += 2) music.data[byte + 1] = 0x40;
    }
    FileSystem::Save("song.ogg", ToWavFile(music));
    CAudioCapture capture;
    m_sounds->Initialize();
    m_sounds->SetMusicVolume(kMaxVolume);
    m_sounds->LoadGameMusic("song.ogg");
    Begin({}, 100, 120);
    capture.Take();
    m_sounds->StartGameMusic();

    // Where the chart stood when each click was heard, from the frame's start and end.
    std::vector<double> clicks;
    bool loud = false;
    for (int frame = 0; frame < 20'000 && clicks.size() < 2; ++frame) {
        const double before = Play().clock.GetPosition();
        Frame(frame % 2 ? 7 : 13);
        const double after = Play().clock.GetPosition();
        const std::vector<CAudioCapture::Frame> heard = capture.Take();
        for (size_t i = 0; i < heard.size(); ++i) {
            // The exchange stores the new state and returns the old one, so this holds just at the
            // change from quiet to loud. The flag outlives the frame, so a click that spans two
            // frames counts once.
            if (!std::exchange(loud, heard[i].left > 0.1f) && loud)
                clicks.push_back(before + (after - before) * static_cast<double>(i + 1) / heard.size());
        }
    }
    ASSERT_EQ(clicks.size(), 2u);
    // Only the distance between the clicks is checked, so a constant delay of the output cancels
    // out. It should be 180,000 * 0.096 = 17,280 ticks.
    EXPECT_NEAR((clicks[1] - clicks[0]) / kTicksPerMs, kSecondClickMs, 10);
}

TEST(GemRows, ShotsClearGroupsAndAFullRowEndsTheGame) {
    CGemRows gems;
    Grades told;
    gems.OnGems.Add([&](int value) { told.push_back(value); });
    for (const auto& [row, kind] : {std::pair<size_t, uint8_t>{0, 2}, {1, 2}, {2, 1}, {3, 2}}) gems.AddGem(row, kind);
    // The gems of kind 2 in rows 0 and 1 touch, so this shot reports 2. The one in row 3 is cut
    // off by kind 1 in row 2. Row 1 is then empty until the garbage gem makes its size 1.
    gems.OnJudged(1, 4, 2);
    gems.OnJudged(0, 4, CGemRows::kBombKind);
    gems.AddGarbageGems(1);
    EXPECT_EQ(gems.GetRow(1).size(), 1u);
    CNoteView view;
    for (const uint32_t now : {1000, 2000, 3000}) gems.Update(now, 1000, 100, view);
    EXPECT_TRUE(gems.GetDrawList(0).empty());
    for (int miss = 0; miss < 11; ++miss) gems.OnJudged(3, 1, 0);
    EXPECT_EQ(told, (Grades{2, 0, -1, -1, -1, -1, -1, -1, -1, -1, -2, -1}));

    const Bytes rows = {5, 0, 0, 0, 0b00100100, 0xFD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CByteReader reader(rows);
    gems.ReadPeerGems(reader);
    EXPECT_EQ(gems.GetPeerRow(0), (std::vector<uint8_t>{1, 2, 3, 1, 2}));
}

TEST(SkinChoice, NamesFollowModeDirectionAndDevice) {
    EXPECT_EQ(NoteSkinName({.direction = NoteDirection::Tilted}, 7), "note_image5_down.dgn");
    EXPECT_EQ(HitEffectSetName({}, 7), "game_eft_12.dge");
    EXPECT_EQ(NoteSkinName({.playMode = PlayMode::SixKey, .danceMat = true, .direction = NoteDirection::Down}, 2),
              "RQX_Six_note_image6.dgn");
    // On the mat the seven-lane mode dances the six-key songs, and has their skins.
    EXPECT_EQ(NoteSkinName({.playMode = PlayMode::Kelpo, .danceMat = true}, 17), "RQX_Six_note_image5.dgn");
    EXPECT_EQ(NoteSkinName({.playMode = PlayMode::Kelpo, .danceMat = true, .direction = NoteDirection::Down}, 3),
              "RQX_Six_note_image8_down.dgn");
    EXPECT_EQ(NoteSkinName({.playMode = PlayMode::Tilt}, 3), "");
    EXPECT_EQ(HitEffectSetName({.playMode = PlayMode::SixKey}, 12), "six_game_eft_0.dge");
}

TEST(SkinChoice, The3DSkinIsForTheFourLaneArrowCharts) {
    const std::pair<NoteSetup, bool> cases[] = {
        {{}, true},
        {{.playMode = PlayMode::Reverse}, true},
        {{.playMode = PlayMode::Arrow, .direction = NoteDirection::Tilted}, true},
        {{.playMode = PlayMode::Arrow, .specialMode = RoomSpecialMode::Colour}, false},
        {{.playMode = PlayMode::SixKey}, false},
        {{.playMode = PlayMode::MoveUp}, false},
        {{.kelpoCharts = true}, false},
    };
    // Skin 11 leaves the choice to the setup, while skin 10 gives no 3D notes with any setup
    // listed here.
    for (const auto& [setup, solid] : cases) {
        EXPECT_EQ(Uses3DNotes(setup, 11), solid) << static_cast<int>(setup.playMode);
        EXPECT_FALSE(Uses3DNotes(setup, 10));
    }
}

}  // namespace

/*
 * Draws notes, judge keys and bar lines with the field's own drawing code, captures the result and
 * checks it by colour and bounds. Plain coloured pictures and text lists make up the skins, so a
 * pixel tells which picture was used. A drawing goes through BeginPass, the draw call and Capture,
 * and its pixels are read after that. The timed effects are checked without pixels, by stepping
 * the clock and asking for their state.
 */
#include <algorithm>
#include <map>

#include "note/chart/ChartLoader.h"
#include "note/field/Distortion.h"
#include "note/field/JudgeKeys.h"
#include "note/field/NoteField.h"
#include "note/field/NoteLayers.h"
#include "note/field/NotePictures.h"
#include "note/field/NoteSprite.h"
#include "support/RenderFixture.h"
#include "system/files/Pack.h"

namespace {

constexpr Color kRed = 0xFFFF0000;

class NoteFieldTest : public CSpriteTest {
protected:
    /// Where a red picture of 40 x 40 ends up that is placed at (100, 400).
    Rect Drawn(const NoteSetup& setup, ActiveItem item = {}, uint32_t ring = 0) {
        NotePlay play(setup);
        play.ringOptions = ring;
        const BoardPictures pictures(setup);
        const CNoteSkin skin(setup);
        BeginPass();
        DrawNoteSprite({play, setup, pictures, skin, m_sprite, 0, item},
                       {.x = 100, .y = 400, .picture = m_note, .source = WholeOf(m_note)});
        Capture();
        // Nothing but the note is drawn, so whatever is not black belongs to it. A hidden note
        // leaves an empty rect.
        return BoundsOfAllBut(kBlack);
    }

    void RunEffects(CGameEft& effects, uint32_t ms) {
        // Steps of 10 ms take an effect through its states as many frames would. A time that is no
        // multiple of 10 is rounded up: 95 runs 100 ms.
        for (uint32_t passed = 0; passed < ms; passed += 10) {
            Step(10);
            effects.Update();
        }
    }

    /// A skin whose keys are `normal` pixels square, and `showTime` in show time.
    void WriteSkin(int normal, int showTime) {
        // The two looks differ only in the size of their keys, so the anchors show which list was
        // used.
        for (const auto& [list, size] : {std::pair{"normal", normal}, std::pair{"shown", showTime}}) {
            WriteImage(Format("Datas\\NoteImage\\%s.png", list), Image::Filled(size, size, kRed));
            WriteFile(Format("Datas\\NoteImage\\%s.an", list), Format("%s.png\r\n", list));
        }
        // The second list, left empty here, is the one that LoadNoteList fills with the notes'
        // pictures.
        WriteFile("Datas\\NoteImage\\skin.dgn", "normal.an\r\n\r\nnormal.an\r\nnormal.an\r\nnormal.an\r\n");
        for (const char* name : {"note_image_showtime.dgn", "note_image_showtime1.dgn"})
            WriteFile(Format("Datas\\NoteImage\\%s", name), "shown.an\r\nshown.an\r\nshown.an\r\n");
    }

    const NoteSetup m_up{.direction = NoteDirection::Up}, m_down{.direction = NoteDirection::Down};
    TextureHandle m_note = MakeTexture(40, 40, kRed);
    CPicSprite m_sprite;
};

TEST_F(NoteFieldTest, DirectionModeItemAndRingPlaceANote) {
    EXPECT_EQ(Drawn(m_down), Rect::FromSize(100, 400, 40, 40));
    // Up mirrors the note within 600 rows: 600 - 400 - 40 = 160.
    EXPECT_EQ(Drawn(m_up), Rect::FromSize(100, 160, 40, 40));
    // One row lower than the turn alone gives: the sprite's half-pixel shift turns with it.
    EXPECT_EQ(Drawn({.playMode = PlayMode::Drum, .direction = NoteDirection::Down}), Rect::FromSize(380, 361, 40, 40));
    // The note is half as large and half as far from row 300, so its centre moves from 420 to 360.
    // Across, the centre stays at 120, which puts the left edge at 110.
    EXPECT_EQ(Drawn(m_down, {Attack::kZoom, 1500}), Rect::FromSize(110, 350, 20, 20));
    EXPECT_EQ(Drawn(m_down, {Attack::kZoom, 7000}), Rect::FromSize(100, 400, 40, 40));
    EXPECT_EQ(Drawn(m_down, {Attack::kHideLower, 1}), Rect{});
    EXPECT_EQ(Drawn(m_down, {}, 0x10000), Rect{}) << "the lost ring hides the rows near the judge line";
    EXPECT_EQ(Drawn(m_down, {}, 0x100000), Rect::FromSize(100, 400, 40, 40));
}

TEST_F(NoteFieldTest, HitsCentreOnTheKeysOfTheSkin) {
    WriteSkin(60, 40);
    const CPackScope pack("Datas\\NoteImage.bin");
    const auto anchors = [](const NoteSetup& setup, NoteLook look) {
        CNoteSkin skin(setup);
        EXPECT_TRUE(skin.Load("skin.dgn"));
        skin.SetLook(look);
        std::vector<Vec2> at;
        for (int lane = 0; lane < 4; ++lane) at.push_back(skin.Anchor(lane));
        return at;
    };
    const NoteSetup reverse{.playMode = PlayMode::Reverse, .showTimeRoom = true};
    // An anchor is the middle of its key, measured from the left and from a fixed bottom: x is 60
    // / 2 - 1 = 29, y is 119 - 30 = 89, and lanes are 69 pixels apart. The 40-pixel keys of show
    // time give 19 and 99.
    EXPECT_EQ(anchors(reverse, NoteLook::Normal), (std::vector<Vec2>{{29, 89}, {98, 89}, {167, 89}, {236, 89}}));
    EXPECT_EQ(anchors(reverse, NoteLook::ShowTime), (std::vector<Vec2>{{19, 99}, {88, 99}, {157, 99}, {226, 99}}));
    // The drum has no anchors of its own for show time.
    const NoteSetup drum{.playMode = PlayMode::Drum, .showTimeRoom = true};
    for (const NoteLook look : {NoteLook::Normal, NoteLook::ShowTime})
        EXPECT_EQ(anchors(drum, look)[0], (Vec2{-21, 139}));
}

TEST_F(NoteFieldTest, AKelpoKeyGoesRoundWhileHeldAndStopsAtTheStepAfterItsRelease) {
    constexpr Color kGreen = 0xFF00FF00;
    std::string idle, pressed;
    for (int key = 0; key < 2 * kLaneCount; ++key) idle += "idle.png\r\n";
    // Each lane has five pressed pictures, all green, while the idle ones are red, so one pixel
    // tells which animation is showing.
    for (int frame = 0; frame < 5 * kLaneCount; ++frame) pressed += "pressed.png\r\n";
    WriteImage("Datas\\NoteImage\\idle.png", Image::Filled(20, 20, kRed));
    WriteImage("Datas\\NoteImage\\pressed.png", Image::Filled(20, 20, kGreen));
    WriteFile("Datas\\NoteImage\\idle.an", idle);
    WriteFile("Datas\\NoteImage\\pressed.an", pressed);
    WriteFile("Datas\\NoteImage\\kelpo.dgn", "idle.an\r\nidle.an\r\npressed.an\r\nidle.an\r\n");

    const NoteSetup setup{.playMode = PlayMode::Kelpo, .kelpoCharts = true};
    NotePlay play(setup);
    const BoardPictures pictures(setup);
    CNoteSkin skin(setup);
    ASSERT_TRUE(skin.Load("kelpo.dgn"));
    CJudgeKeys keys;
    // The key state is set first, then updated, then drawn at the same moment, since the drawing
    // shows what the update worked out. The tested pixel lies inside key 0, which is 20 x 20
    // pixels.
    const auto pressedAt = [&](bool held, uint32_t now) {
        play.lanes[0].held = held;
        keys.Update(play, now);
        BeginPass();
        keys.DrawJudgeKeys({play, setup, pictures, skin, m_sprite, now, {}});
        Capture();
        return PixelIs(10, 505, kGreen);  // key 0 stands at (6, 497)
    };
    // Five pictures of 50 ms make a round of 250 ms, so at 1260 the second round has begun. The
    // release at 1270 falls into the step from 1250 to 1300, which is still shown at 1299 and gone
    // at 1300.
    EXPECT_TRUE(pressedAt(true, 1000));
    EXPECT_TRUE(pressedAt(true, 1260)) << "longer than a shot of five pictures";
    EXPECT_TRUE(pressedAt(false, 1270));
    EXPECT_TRUE(pressedAt(false, 1299)) << "the step that began at 1250 goes on";
    EXPECT_FALSE(pressedAt(false, 1300));
}

/// The notes' layer, drawn from a skin whose note list shows only some of its pictures, each in a colour of its own.
class NoteLayersTest : public NoteFieldTest {
protected:
    static constexpr int kListSize = NotePicture::kCapMark + 4 * kLaneCount;

    /// The rest of the list is there, and see-through.
    void LoadNoteList(const std::map<int, Color>& shown) {
        WriteImage("Datas\\NoteImage\\clear.png", Image::Filled(20, 8, 0));
        std::string list;
        // A line's number is the index of its picture, so a hidden picture needs a line too.
        // Leaving one out would shift all that follow.
        for (int index = 0; index < kListSize; ++index) {
            const auto found = shown.find(index);
            if (found == shown.end()) {
                list += "clear.png\r\n";
                continue;
            }
            const std::string name = Format("shown%d.png", index);
            WriteImage("Datas\\NoteImage\\" + name, Image::Filled(20, 4, found->second));
            list += name + "\r\n";
        }
        WriteFile("Datas\\NoteImage\\notes.an", list);
        WriteFile("Datas\\NoteImage\\notes.dgn", "clear.an\r\nnotes.an\r\nclear.an\r\nclear.an\r\n");
        WriteFile("Datas\\NoteImage\\clear.an", "clear.png\r\n");
    }

    /// Draws the notes of `play` `frames` times over, and what the last frame shows.
    const Image& DrawnNotes(const NotePlay& play, int frames = 1) {
        const BoardPictures pictures(play.setup);
        CNoteSkin skin(play.setup);
        EXPECT_TRUE(skin.Load("notes.dgn"));
        // Each pass takes the bar line cycle on from where the last one left it, and only the last
        // pass is captured.
        for (int frame = 0; frame < frames; ++frame) {
            BeginPass();
            DrawNotes({play, play.setup, pictures, skin, m_sprite, 0, {}}, m_barLines);
        }
        return Capture();
    }

    static bool Shows(const Image& image, Color color) {
        // The masks drop alpha, so just red, green and blue are compared.
        return std::ranges::any_of(image.pixels,
                                   [color](uint32_t pixel) { return (pixel & 0xFFFFFF) == (color & 0xFFFFFF); });
    }

    static CNoteChart ChartOf(PlayMode mode, const std::vector<CNotePackage>& packages) {
        ChartHeader header;
        header.bpm = 120;
        header.measureCounts[0] = 4;
        CNoteChart chart(header, 0, HighestNoteChannel(mode));
        // The package is a copy, so indexing it leaves the caller's list as it was. Packages
        // outside the note channels are added without being indexed.
        for (CNotePackage package : packages) {
            if (chart.IsNoteChannel(package.channel)) chart.IndexNotes(package);
            chart.Add(package);
        }
        return chart;
    }

    const CPackScope m_pack{"Datas\\NoteImage.bin"};
    // Lives as long as the test, so the colour of a bar line depends on how many were drawn before
    // it.
    CBarLineCycle m_barLines;
};

TEST_F(NoteLayersTest, ALongNoteTakesThePicturesOfItsModeAndTheSevenLaneModeItsCapsOnlyWithTheKelpoSkins) {
    constexpr Color kKelpoBody = 0xFFFF0000, kSixBody = 0xFF00FF00, kKelpoTail = 0xFF0000FF, kSixTail = 0xFFFFFF00,
                    kCap = 0xFFFFFFFF;
    LoadNoteList({{16, 0xFF101010},
                  {24, kSixBody},
                  {28, kKelpoBody},
                  {72, kSixTail},
                  {84, kKelpoTail},
                  {NotePicture::kCapMark, kCap}});
    StepCapMarkLevel(true);  // at the lowest level the caps have no height
    struct Case {
        PlayMode mode;
        bool kelpoCharts;
        Color body, tail;
        bool caps;
    };
    for (const Case& c : {Case{PlayMode::Kelpo, true, kKelpoBody, kKelpoTail, true},
                          // Outside the Kelpo charts the seven-lane mode has the six-key skins.
                          Case{PlayMode::Kelpo, false, kSixBody, kSixTail, false},
                          // The Kelpo charts played in another mode keep that mode's groups.
                          Case{PlayMode::SixKey, true, kSixBody, kSixTail, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.kelpoCharts);
        NotePlay play({.playMode = c.mode, .kelpoCharts = c.kelpoCharts, .direction = NoteDirection::Down});
        play.chart.emplace(ChartOf(c.mode, {}));
        // The record is put in directly, so a long note from tick 60 to 100 can be drawn without
        // any key or judging.
        play.longNotes.Records().push_back({.lane = 0, .start = 60, .end = 100, .length = 40});
        const Image& shown = DrawnNotes(play);
        EXPECT_TRUE(Shows(shown, c.body));
        EXPECT_TRUE(Shows(shown, c.tail));
        // The other group's body has to be missing, or a board that drew both would pass.
        EXPECT_FALSE(Shows(shown, c.body == kKelpoBody ? kSixBody : kKelpoBody));
        EXPECT_EQ(Shows(shown, kCap), c.caps);
    }
    // The level is kept outside the fixture, so it has to be stepped back for the tests that
    // follow.
    StepCapMarkLevel(false);
}

TEST_F(NoteLayersTest, EachLaneWithEventsInAMeasureDrawsTheNextBarLineAtItsStart) {
    constexpr Color kBarColours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    std::map<int, Color> shown;
    for (int i = 0; i < 4; ++i) shown[NotePicture::kBarLine + i] = kBarColours[i];
    LoadNoteList(shown);
    const auto note = [](int sample) { return NoteSlot{.event = NoteEvent::Make(sample)}; };
    // Measure 1: lane 0 has a note on its first tick, lane 2 only later. Measure 2 has nothing in its lanes.
    const std::vector<CNotePackage> packages = {{1, Channel::OfLane(0), {note(1)}},
                                                {1, Channel::OfLane(2), {NoteSlot{}, note(2)}},
                                                {2, Channel::kFirstLane - 1, {note(3)}}};
    const auto boardOf = [&](PlayMode mode, bool kelpoCharts) {
        auto play = std::make_unique<NotePlay>(
            NoteSetup{.playMode = mode, .kelpoCharts = kelpoCharts, .direction = NoteDirection::Down});
        play->chart.emplace(ChartOf(mode, packages));
        play->marks.Reset(*play->chart);
        play->clock.Start(200, 120, 0);
        return play;
    };
    const std::unique_ptr<NotePlay> kelpo = boardOf(PlayMode::Kelpo, true);
    // The line belongs to the start of measure 1, which is tick 192, and the offset is its
    // distance up from the judge line.
    const int y = kelpo->setup.JudgeLineY() - kelpo->Window().OffsetOf(kTicksPerMeasure) + 7;
    // Two a frame, so the second of each pair shows on top; the fifth starts again.
    for (const Color expected : {kBarColours[1], kBarColours[3], kBarColours[1]}) {
        DrawnNotes(*kelpo);
        // Both lines lie on the same spot, so the bounds are those of a single picture of 20 x 4.
        EXPECT_EQ(BoundsOfAllBut(kBlack), Rect::FromSize(9, y, 20, 4)) << "none at the empty measure";
        EXPECT_TRUE(PixelIs(10, y + 1, expected));
    }
    // Only the seven-lane mode's Kelpo skins have them.
    for (const auto& [mode, kelpoCharts] : {std::pair{PlayMode::Kelpo, false}, {PlayMode::SixKey, true}}) {
        DrawnNotes(*boardOf(mode, kelpoCharts));
        EXPECT_EQ(BoundsOfAllBut(kBlack), Rect{});
    }
}

TEST_F(NoteFieldTest, TheIntroEndsEvenWithoutPictures) {
    CGameEft effects(m_up);
    // No skin is loaded, so the 100 ms alone have to end the stage. One that waited for its
    // picture would never report its end.
    effects.StartReady(100);
    RunEffects(effects, 100);
    EXPECT_EQ(effects.GetIntroState(), IntroState::ReadyDone);
    effects.StartGo(100);
    RunEffects(effects, 100);
    EXPECT_EQ(effects.GetIntroState(), IntroState::GoDone);
}

TEST_F(NoteFieldTest, EveryRoundPictureStaysFiveSeconds) {
    CGameEft effects(m_up);
    // The second round reuses the effects of the first, so going back to Idle has to leave them
    // ready for another start.
    for (const int round : {0, 1}) {
        effects.StartEndPicture2(round, 100);
        RunEffects(effects, 4900);
        EXPECT_EQ(effects.GetIntroState(), IntroState::RoundPicture);
        RunEffects(effects, 100);
        EXPECT_EQ(effects.GetIntroState(), IntroState::Idle);
    }
}

TEST_F(NoteFieldTest, ABannerReportsOnceAfterThreeSeconds) {
    CGameEft effects(m_up);
    std::vector<int> ended;
    effects.OnBannerEnd.Add([&](int banner) { ended.push_back(banner); });
    effects.StartBanner(2, 50);
    RunEffects(effects, 2990);
    EXPECT_TRUE(ended.empty());
    // The mark of 3000 ms falls into the first step of this run. The other 990 ms would show up a
    // second report.
    RunEffects(effects, 1000);
    EXPECT_EQ(ended, std::vector{2});
}

}  // namespace

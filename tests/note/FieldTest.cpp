#include "note/field/Distortion.h"
#include "note/field/JudgeKeys.h"
#include "note/field/NoteField.h"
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
        return BoundsOfAllBut(kBlack);
    }

    void RunEffects(CGameEft& effects, uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += 10) {
            Step(10);
            effects.Update();
        }
    }

    /// A skin whose keys are `normal` pixels square, and `showTime` in show time.
    void WriteSkin(int normal, int showTime) {
        for (const auto& [list, size] : {std::pair{"normal", normal}, std::pair{"shown", showTime}}) {
            WriteImage(Format("Datas\\NoteImage\\%s.png", list), Image::Filled(size, size, kRed));
            WriteFile(Format("Datas\\NoteImage\\%s.an", list), Format("%s.png\r\n", list));
        }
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
    EXPECT_EQ(Drawn(m_up), Rect::FromSize(100, 160, 40, 40));
    // One row lower than the turn alone gives: the sprite's half-pixel shift turns with it.
    EXPECT_EQ(Drawn({.playMode = PlayMode::Drum, .direction = NoteDirection::Down}), Rect::FromSize(380, 361, 40, 40));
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
    const auto pressedAt = [&](bool held, uint32_t now) {
        play.lanes[0].held = held;
        keys.Update(play, now);
        BeginPass();
        keys.DrawJudgeKeys({play, setup, pictures, skin, m_sprite, now, {}});
        Capture();
        return PixelIs(10, 505, kGreen);  // key 0 stands at (6, 497)
    };
    EXPECT_TRUE(pressedAt(true, 1000));
    EXPECT_TRUE(pressedAt(true, 1260)) << "longer than a shot of five pictures";
    EXPECT_TRUE(pressedAt(false, 1270));
    EXPECT_TRUE(pressedAt(false, 1299)) << "the step that began at 1250 goes on";
    EXPECT_FALSE(pressedAt(false, 1300));
}

TEST_F(NoteFieldTest, TheIntroEndsEvenWithoutPictures) {
    CGameEft effects(m_up);
    effects.StartReady(100);
    RunEffects(effects, 100);
    EXPECT_EQ(effects.GetIntroState(), IntroState::ReadyDone);
    effects.StartGo(100);
    RunEffects(effects, 100);
    EXPECT_EQ(effects.GetIntroState(), IntroState::GoDone);
}

TEST_F(NoteFieldTest, EveryRoundPictureStaysFiveSeconds) {
    CGameEft effects(m_up);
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
    RunEffects(effects, 1000);
    EXPECT_EQ(ended, std::vector{2});
}

}  // namespace

/*
 * Checks the rules by which a dancer moves and looks: how a pattern's time is spent on its
 * entries, where a walk may go, how the level and life gauges change, and when trails and sprites
 * show. The pattern and walking tests work on plain values without a scene. The trail and sprite
 * tests run on the scene fixture and drive it by hand: they update the object, draw, then read a
 * colour back from the picture.
 */
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "scene/LocusTrail.h"
#include "scene/NodeSprite.h"
#include "scene/Walking.h"
#include "scene/dancer/DancerGauges.h"
#include "scene/dancer/PatternCursor.h"
#include "scene/dancer/StageBounds.h"
#include "support/SceneFixture.h"

namespace {
/// Three entries of 1, 2 and 1.5 seconds, the first two at 30 frames a second and the last at 20.
MotionGroup ThreeEntries() {
    MotionGroup group;
    for (const auto& [start, end, seconds] : {std::tuple{0u, 30u, 1.0f}, {100u, 160u, 2.0f}, {0u, 30u, 1.5f}}) {
        MotionEntry& entry = group.entries.emplace_back();
        entry.startFrame = start;
        entry.endFrame = end;
        entry.duration = seconds;
    }
    return group;
}
}  // namespace

TEST(PatternCursor, CutsTheEntryInWhichTimeRunsOutUnlessItHolds) {
    for (const bool hold : {false, true}) {
        MotionGroup group = ThreeEntries();
        group.entries[1].hold = hold;
        // The budget of 2.5 seconds pays for the first entry and leaves 1.5 for the second, which
        // needs 2 for frames 100 to 160. At 30 frames a second that buys 45 frames, so it is cut
        // at 145 unless it holds.
        PatternCursor cursor{&group, 0, 2.5f};
        EXPECT_FLOAT_EQ(cursor.Step().value().to, 30);
        EXPECT_FLOAT_EQ(cursor.Step().value().to, hold ? 160 : 145);
        // The last is passed over, but its pace is still taken.
        const PatternClip skipped = cursor.Step().value();
        EXPECT_FALSE(skipped.plays);
        // 30 frames in 1.5 seconds make 20 a second; speed counts frames per millisecond.
        EXPECT_FLOAT_EQ(skipped.speed, 0.02f);
        EXPECT_FALSE(cursor.Step());
        EXPECT_FALSE(cursor.HasEntriesLeft());
    }
}

TEST(PatternCursor, JoinsInTheMiddle) {
    const MotionGroup group = ThreeEntries();
    PatternCursor cursor{&group, 0, 4.5f};
    // The first entry takes 1 of the 2.2 seconds, so the clip starts 1.2 seconds into the second:
    // 100 + 1.2 * 30 = 136. The budget is charged for both entries in full, 4.5 - 1 - 2 = 1.5.
    const PatternClip clip = cursor.Seek(2.2f).value();
    EXPECT_FLOAT_EQ(clip.from, 136);
    EXPECT_FLOAT_EQ(clip.speed, 0.03f);
    EXPECT_FLOAT_EQ(cursor.budget, 1.5f);
    // Seeking by exactly what is left lands past the last entry, so no clip comes back.
    EXPECT_FALSE(cursor.Seek(1.5f));
    EXPECT_EQ(cursor.budget, 0);
}

TEST(Walking, StaysOnTheStageAndEasesOffsets) {
    for (const auto& [scene, expected] :
         {std::pair{0, Vec3{-130, 5, 220}}, {31, {-177, 5, -43}}, {257, {-100, 5, 152}}, {99, {-900, 5, 900}}}) {
        Vec3 at{-900, 5, 900};
        ClampToScene(at, scene);
        EXPECT_TRUE(IsNear(at, expected)) << scene;
    }
    OffsetBlend blend{{10, 0, 0}, {20, 0, 0}, 1};
    EXPECT_TRUE(IsNear(blend.Advance(250), {15, 0, 0}));
    EXPECT_TRUE(IsNear(blend.Advance(900), {20, 0, 0}));
}

TEST_F(CSceneTest, GaugesFollowTheRoomsRules) {
    CPlayerInfoMgr players;
    CRoomData room;
    DancerGauges gauges;
    gauges.m_nLevelThreshold = {100, 200, 300};
    // The cost of a loss depends on the gauge before it: -2 takes 40 at 150 but 30 at 100, so a
    // gauge right on a threshold still counts to the band below. Results stop at 0 and at the last
    // threshold.
    for (const auto& [before, delta, after] :
         {std::tuple{150, -2, 110}, {100, -2, 70}, {0, -2, 0}, {201, -1, 181}, {290, 50, 300}}) {
        gauges.m_nLevelGauge = before;
        gauges.AddLevelGauge(delta);
        EXPECT_EQ(gauges.m_nLevelGauge, after);
    }
    EXPECT_EQ(gauges.GetLevel(), 3);

    gauges.m_nLife = gauges.m_nLifeMax = 1000;
    EXPECT_EQ(gauges.AddMisses(10), 0);
    gauges.AddLife(-5000);
    EXPECT_EQ(gauges.m_nLife, -150);
    EXPECT_EQ(gauges.AddMisses(10), DancerGauges::kNoExpression);
    // The gauges are never handed the room, yet its kind changes their rule: in a battle the life
    // stays where it was.
    room.m_roomKind = RoomMode::Battle;
    gauges.AddLife(500);
    EXPECT_EQ(gauges.m_nLife, -150);
}

TEST_F(CSceneTest, ATrailShowsOnceItHasBeenFilledTwice) {
    CLocusTrail trail;
    trail.Init(16, {}, kWhite);
    for (int step = 1; step <= 32; ++step) {
        // The head passes the origin at step 24, so at step 31 the strip already lies across it
        // and black there means that it is not drawn yet.
        const auto x = static_cast<float>(2 * step - 48);
        trail.Shift();
        trail.SetHead({x, 5, 0}, {x, -5, 0});
        if (step < 31) continue;
        Draw();
        m_renderer.SetLighting(false);
        trail.Draw();
        Capture();
        EXPECT_TRUE(Shows({0, 0, 0}, step == 32 ? kWhite : Argb(255, 0, 0, 0)));
    }
    // The tail is the head of step 16: 2 * 16 - 48 = -16.
    EXPECT_EQ(trail.GetVertices().back().x, -16);
}

TEST_F(CSceneTest, ANodeSpritePlaysItsFramesAndRestsOnTheFirst) {
    constexpr Color kColors[] = {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0), Argb(255, 0, 0, 255)};
    WriteUiFolder(
        "Hearts\\",
        {{"beat.an",
          {Image::Filled(8, 8, kColors[0]), Image::Filled(8, 8, kColors[1]), Image::Filled(8, 8, kColors[2])}}});
    m_pictures.LoadPics("Hearts\\");
    auto heart = std::make_unique<CNodeSprite>();
    heart->Create("Hearts\\beat.an", {20, 20}, {}, 1);
    CNodeSprite small;
    small.Create("Hearts\\beat.an", {4, 4}, {15, 0, 0}, 1, heart.get());

    // With the first frame held, a cycle ends where it began; skipping the pause starts the next at once.
    const struct {
        uint32_t ms;
        bool skipPause, hold, loop;
        Color shown;
    } steps[] = {
        {0, false, true, true, kColors[1]},     {99, false, true, true, kColors[1]},
        {1, false, true, true, kColors[2]},     {100, false, true, true, kColors[0]},
        {9000, false, true, true, kColors[0]},  {0, true, false, true, kColors[1]},
        {100, false, false, false, kColors[2]}, {100, false, false, false, kColors[2]},
        {500, false, false, false, kColors[2]},
    };
    bool loop = true;
    for (const auto& step : steps) {
        // Called just when the setting changes, which is once, at the seventh row. From there the
        // sprite stays on its last frame.
        if (step.loop != std::exchange(loop, step.loop)) heart->SetLoop(step.loop);
        Tick(step.ms);
        heart->Update(100, step.skipPause, step.hold);
        Look();
        EXPECT_TRUE(Shows({}, step.shown)) << step.ms;
    }

    // The small heart hangs from the big one, which may go first.
    heart.reset();
    small.SetVisible(false);
    small.SetVisible(true);
    small.Update(100, true, false);
}

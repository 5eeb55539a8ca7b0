#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfo.h"
#include "scene/dancer/StageDancer.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"

TEST_F(CClientTest, ADancerDancesAMoveThenWalksToAPlace) {
    StartOnBlankScreen();
    SelectPack(AvatarPack::kPlayers);
    CStageDancer dancer(false, CreateAvatar(CPlayerInfo()));
    ASSERT_TRUE(dancer.m_pAvatar);
    CSceneMgr::Get().GetRoot().AddChild(*dancer.m_pAvatar);
    dancer.InitHandTrails({}, 1);
    dancer.ShowTeamRing();
    const auto run = [&](float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.05f) {
            Play("wait 50");
            dancer.UpdateMotion(2);
            dancer.UpdatePlacement();
            dancer.UpdateHandTrails();
            dancer.UpdateEffects();
        }
    };

    const CMotionTable& table = *dancer.LoadDancePattern(0, 0);
    ASSERT_TRUE(table.GetGroup(0));
    dancer.SetDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
    dancer.StepDancePattern();
    const CMotionPlayer& player = dancer.m_pAvatar->GetMotionPlayer();
    EXPECT_TRUE(player.IsPlaying() && !player.IsLooping());
    run(table.GetGroupDuration(0) + 1);
    EXPECT_FALSE(dancer.m_pattern.HasEntriesLeft());
    EXPECT_TRUE(player.IsLooping());

    dancer.StartWalk(WalkDirection::Up);
    dancer.UpdateWalk({0, 0, 50});
    run(1);
    EXPECT_FALSE(dancer.m_bWalking);
    EXPECT_EQ(dancer.m_vBasePos.z, 50);
    EXPECT_EQ(dancer.m_fFacing, 180);

    // Loading other tables drops the moves that point into the old ones.
    dancer.SetPetDancePattern(table.GetGroup(0), 1);
    dancer.LoadRandomDancePatterns();
    EXPECT_FALSE(dancer.m_pattern.group);
    EXPECT_FALSE(dancer.m_companionPattern.group);
}

TEST_F(CClientTest, ACompanionHopsOutInFrontAndBackAndBadBytesPickNothing) {
    StartOnBlankScreen();
    SelectPack(AvatarPack::kPlayers);
    CStageDancer dancer(true, CreateAvatar(CPlayerInfo()), CreateAvatar(CPlayerInfo()));
    ASSERT_TRUE(dancer.m_pAvatar && dancer.m_pCompanion);
    dancer.m_vBasePos = {40, 0, 100};
    const uint32_t now = LocalTime().Now();
    const struct {
        bool out, back, fly;
        uint32_t hopTime;
        Vec3 place;
    } cases[] = {
        {false, false, false, now, {10, 0, 90}},       {true, false, false, now - 150, {33, 0, 95}},
        {true, false, false, now - 400, {25, 0, 120}}, {true, false, false, now + 50, {25, 0, 120}},
        {false, true, false, now - 150, {32, 0, 95}},  {false, true, false, now - 300, {40, 0, 70}},
        {false, false, true, now, {10, 15, 90}},
    };
    for (const auto& c : cases) {
        dancer.m_bHopOut = c.out;
        dancer.m_bHopBack = c.back;
        dancer.m_bCompanionFly = dancer.m_bLiftCompanion = c.fly;
        dancer.m_nHopTime = c.hopTime;
        dancer.UpdatePlacement();
        EXPECT_EQ(dancer.m_pCompanion->GetPosition(), c.place) << c.out << c.back << c.fly << " " << now - c.hopTime;
    }

    // A team or a style that no table has.
    dancer.m_nTeam = static_cast<Team>(9);
    dancer.ShowTeamRing();
    dancer.m_nMotionStyle = 200;
    const MotionGroup done;
    dancer.SetDancePattern(&done, 0);
    dancer.m_pAvatar->GetMotionPlayer().Stop();
    dancer.UpdateMotion(6);
    EXPECT_TRUE(dancer.m_pAvatar->GetMotionPlayer().IsLooping());
}

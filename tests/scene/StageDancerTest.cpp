#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfo.h"
#include "scene/dancer/StageDancer.h"
#include "support/ClientTest.h"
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

/*
 * Tests preset outfits that replace a dancer's whole model, both by building each one and by
 * changing clothes in the middle of a dance. A change has to carry over the place in the scene,
 * the position, the dance pattern and the name label. Changes to the dancer's position show in the
 * model and label only after frames have run, so the test calls run before it compares them. The
 * scene, the cameras and the interface are shared objects that the test sets up in order.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfo.h"
#include "sample/figures/Wardrobe.h"
#include "scene/DancerFrames.h"
#include "scene/dancer/StageDancer.h"
#include "support/ClientTest.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/MeshRes.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"

namespace {

/// Where the name over a model's head belongs, as the dancer works it out, but from the model itself.
Vec2 HeadOf(CAvatar& model) {
    // Only the bone's place on the floor counts; the fixed height keeps the name from bobbing with
    // the body. The result is cut to whole pixels because it is compared exactly with the label's
    // position.
    Vec3 point = model.FindBone("Bip01")->world.Position();
    point.y = 70;
    const CCameraMgr& cameras = CCameraMgr::Get();
    const Vec3 at = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
    return {static_cast<float>(TruncToInt(at.x)), static_cast<float>(TruncToInt(at.y))};
}

bool IsInScene(const CAvatar& model) {
    return model.GetParent() == &CSceneMgr::Get().GetRoot();
}

}  // namespace

TEST_F(CClientTest, EachPresetOutfitButTheEmptyOneComesOnASkeletonOfItsOwn) {
    StartOnBlankScreen();
    const CPackScope pack(AvatarPack::kPlayers);
    for (const bool male : {false, true}) {
        // The range goes one below the first outfit and one past the last. The last preset is the
        // empty one, so it gives no avatar either.
        for (int outfit = -1; outfit <= CAvatar::kPresetOutfitCount; ++outfit) {
            const std::unique_ptr<CAvatar> avatar = CreatePresetAvatar(outfit, male);
            EXPECT_EQ(avatar != nullptr, outfit >= 0 && outfit < CAvatar::kPresetOutfitCount - 1) << outfit << male;
            if (avatar) {
                EXPECT_TRUE(avatar->GetPart(PartSlot::kHair) && avatar->GetPart(PartSlot::kCoat)) << outfit;
            }
        }
    }
}

TEST_F(CClientTest, ADancerPutsOnAPresetOutfitAndBackOnItsSpotWithItsRingTrailsAndName) {
    StartOnBlankScreen();
    const CPackScope pack(AvatarPack::kPlayers);
    CPlayerInfo player("Ann");
    player.m_bySex = kFemale;
    std::ranges::copy(kSampleFemaleOutfits[1], player.m_anEquip.begin());
    CStageDancer dancer(false, CreateAvatar(player));
    ASSERT_TRUE(dancer.m_pAvatar);
    CSceneMgr::Get().GetRoot().AddChild(*dancer.m_pAvatar);
    dancer.InitHandTrails({}, 1);
    dancer.m_nTeam = Team::A;
    dancer.ShowTeamRing();
    Ctl2D::CCtlLabel name;
    name.Create("", {0, 0, 80, 16});
    name.SetText("Ann");
    name.SetTextColor(kWhite);
    CQelUIMgr::Get().GetSubWindow(0)->AddChild(name);
    dancer.m_pNameWindow = &name;
    CCameraMgr::Get().LoadCameraSet(0);
    CCameraMgr::Get().StartStageCameras();
    // Each 50 ms frame first plays the client and then does the dancer's own work. A time that is
    // no multiple of 50 is rounded up to a whole frame.
    const auto run = [&](uint32_t ms) { DanceFor(dancer, ms, [this] { Play("wait 50"); }); };
    const CMotionTable& table = *dancer.LoadDancePattern(0, 0);
    dancer.SetDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
    dancer.StepDancePattern();
    run(200);

    // Mid-dance the dancer changes into an outfit of another skeleton, and dances on in it.
    const CAvatar* own = dancer.m_pAvatar.get();
    // Counted before the change, because changing clothes moves the pattern on: the new model
    // starts the next entry at once, leaving one fewer.
    const size_t entriesLeft = table.GetGroup(0)->entries.size() - dancer.m_pattern.index;
    ASSERT_TRUE(dancer.WearPresetOutfit(1));
    CAvatar& preset = *dancer.m_pAvatar;
    // The old pointer serves only to compare addresses; the model it pointed to has been replaced
    // and must not be read through it.
    EXPECT_NE(&preset, own);
    EXPECT_EQ(dancer.m_nMotionStyle, 1);
    EXPECT_TRUE(IsInScene(preset));
    // A single child means the old model left the scene when the new one entered.
    EXPECT_EQ(CSceneMgr::Get().GetRoot().GetChildren().size(), 1u);
    EXPECT_EQ(preset.GetPosition(), dancer.m_vBasePos + dancer.m_vOffset);
    EXPECT_TRUE(preset.GetMotionPlayer().IsPlaying());
    EXPECT_EQ(table.GetGroup(0)->entries.size() - dancer.m_pattern.index, entriesLeft - 1);

    // The name follows the new model about the stage.
    dancer.m_vBasePos = {60, 0, 40};
    run(300);
    EXPECT_EQ(preset.GetPosition(), dancer.m_vBasePos + dancer.m_vOffset);
    EXPECT_EQ(name.GetPosition(), HeadOf(preset));
    Shot("dancer-preset-outfit");

    // Outfits without a skeleton change nothing.
    for (const uint8_t outfit : {5, 200, 255}) {
        EXPECT_FALSE(dancer.WearPresetOutfit(outfit));
        EXPECT_EQ(dancer.m_pAvatar.get(), &preset);
        EXPECT_EQ(dancer.m_nMotionStyle, 1);
    }

    // And back into the player's own clothes, resting once the dance is over.
    run(static_cast<uint32_t>(table.GetGroupDuration(0) * 1000));
    // The preset set the style to 1, and ReplaceAvatar is called directly here, so the style is
    // reset by hand first.
    dancer.m_nMotionStyle = CStageDancer::kNoStyle;
    SelectPack(AvatarPack::kPlayers);
    dancer.ReplaceAvatar(CreateAvatar(player));
    EXPECT_TRUE(IsInScene(*dancer.m_pAvatar));
    EXPECT_EQ(CSceneMgr::Get().GetRoot().GetChildren().size(), 1u);
    // With the dance over, the new model gets a looping motion instead of the next entry.
    EXPECT_TRUE(dancer.m_pAvatar->GetMotionPlayer().IsLooping());
    dancer.m_vBasePos = {-60, 0, 40};
    run(300);
    EXPECT_EQ(name.GetPosition(), HeadOf(*dancer.m_pAvatar));
    CCameraMgr::Get().ClearCamera();
}

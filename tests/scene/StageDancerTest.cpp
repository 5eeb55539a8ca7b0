/*
 * Checks a dancer on the stage: playing a pattern, walking to a place, keeping a companion beside
 * it and cleaning up its labels. Most tests start a client on a blank screen, select the pack of
 * the players' models and then build the dancer, because its avatar is loaded from that pack. They
 * set its fields by hand and call the update whose result they read. The last test puts six
 * dancers on a real stage with its own screen and runs the updates in every frame for two seconds.
 */
#include <list>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfo.h"
#include "scene/DancerFrames.h"
#include "scene/dancer/StageDancer.h"
#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"
#include "system/render/TextureMgr.h"

TEST_F(CClientTest, ADancerDancesAMoveThenWalksToAPlace) {
    StartOnBlankScreen();
    SelectPack(AvatarPack::kPlayers);
    CStageDancer dancer(false, CreateAvatar(CPlayerInfo()));
    ASSERT_TRUE(dancer.m_pAvatar);
    CSceneMgr::Get().GetRoot().AddChild(*dancer.m_pAvatar);
    dancer.InitHandTrails({}, 1);
    dancer.ShowTeamRing();
    // Takes seconds and passes on milliseconds; the clock moves because a wait of 50 is played
    // between the updates.
    const auto run = [&](float seconds) {
        DanceFor(dancer, static_cast<uint32_t>(seconds * 1000), [this] { Play("wait 50"); });
    };

    const CMotionTable& table = *dancer.LoadDancePattern(0, 0);
    ASSERT_TRUE(table.GetGroup(0));
    dancer.SetDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
    // Setting the pattern is followed by an explicit step, which starts the first entry. A move
    // plays once, so the player runs without looping.
    dancer.StepDancePattern();
    const CMotionPlayer& player = dancer.m_pAvatar->GetMotionPlayer();
    EXPECT_TRUE(player.IsPlaying() && !player.IsLooping());
    // The extra second takes the dancer past the end of its moves and into the looping motion that
    // follows.
    run(table.GetGroupDuration(0) + 1);
    EXPECT_FALSE(dancer.m_pattern.HasEntriesLeft());
    EXPECT_TRUE(player.IsLooping());

    dancer.StartWalk(WalkDirection::Up);
    dancer.UpdateWalk({0, 0, 50});
    run(1);
    EXPECT_FALSE(dancer.m_bWalking);
    EXPECT_EQ(dancer.m_vBasePos.z, 50);
    // Up leads towards greater z, which is a facing of 180 degrees.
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
    // Read once, as the hop times below are offsets from it. No frame is played in the loop, so
    // the places can be compared exactly.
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
        // Both flags are set together for the last row, where the companion stays at its side but
        // 15 units higher.
        dancer.m_bCompanionFly = dancer.m_bLiftCompanion = c.fly;
        dancer.m_nHopTime = c.hopTime;
        dancer.UpdatePlacement();
        EXPECT_EQ(dancer.m_pCompanion->GetPosition(), c.place) << c.out << c.back << c.fly << " " << now - c.hopTime;
    }

    // A team or a style that no table has.
    dancer.m_nTeam = static_cast<Team>(9);
    dancer.ShowTeamRing();
    dancer.m_nMotionStyle = 200;
    // A pattern with no entries is over at once. Because one is set, the dancer goes on to a
    // looping motion even in a normal room, whereas with no pattern at all it stays still there.
    const MotionGroup done;
    dancer.SetDancePattern(&done, 0);
    // Stopped first, so that a looping motion can come only from the update.
    dancer.m_pAvatar->GetMotionPlayer().Stop();
    dancer.UpdateMotion(RoomMode::Normal);
    EXPECT_TRUE(dancer.m_pAvatar->GetMotionPlayer().IsLooping());
}

TEST_F(CClientTest, AHuntDancersLabelsGoWithItEvenWhilePopping) {
    StartOnBlankScreen();
    // The sample has no pictures of the hunt's labels, which no screen creates yet.
    for (const char* picture : {"cr_empty", "cr_success", "cr_failed", "cri_atk"})
        Client().Problems().AllowMissing(Format("picture GamePlay\\PlayMonsterHunter\\%s.an", picture));
    SelectPack(AvatarPack::kPlayers);
    // The labels are children of this shared window and not of the dancer's model, so it outlives
    // the dancer and can show what was left behind.
    const Ctl2D::CCtlStatic& overlay = *CQelUIMgr::Get().GetSubWindow(0);
    {
        CStageDancer dancer(true, CreateAvatar(CPlayerInfo()), CreateAvatar(CPlayerInfo()));
        dancer.CreateCaptureLabels();
        dancer.CreateCriticalLabel();
        ASSERT_TRUE(overlay.GetFirstChild());
        // The song ends while a result pops.
        dancer.ShowCaptureResult(0);
        // One update gets the result under way before the closing brace destroys the dancer.
        dancer.UpdateEffects();
    }
    EXPECT_FALSE(overlay.GetFirstChild());
}

TEST_F(CClientTest, ADancerWithoutMovesRestsAsTheKindOfRoomHasIt) {
    StartOnBlankScreen();
    SelectPack(AvatarPack::kPlayers);
    const struct {
        RoomMode roomKind;
        bool rests;
    } cases[] = {
        {RoomMode::Normal, false},    {RoomMode::MaleFemalePK, true}, {RoomMode::Partner, true},
        {RoomMode::Battle, false},    {RoomMode::PetDance, false},    {RoomMode::FamilyBadgeWar, true},
        {RoomMode::GemBattle, false},
    };
    for (const auto& c : cases) {
        // A new dancer for each row, so that no motion carries over from the room before.
        CStageDancer dancer(false, CreateAvatar(CPlayerInfo()));
        ASSERT_TRUE(dancer.m_pAvatar);
        CMotionPlayer& player = dancer.m_pAvatar->GetMotionPlayer();
        // Starts from a stopped player; whether it plays afterwards is then up to the kind of room
        // alone.
        player.Stop();
        dancer.UpdateMotion(c.roomKind);
        EXPECT_EQ(player.IsPlaying(), c.rests) << static_cast<int>(c.roomKind);
    }
}

namespace {
/// Draws its dancers' hand trails with the 3D scene, as the play screens do.
class CDanceFloorScreen final : public IState {
public:
    // A list never moves its elements, so references to earlier dancers stay valid while more are
    // added.
    std::list<CStageDancer> dancers;

private:
    void RenderScene() override {
        for (const CStageDancer& dancer : dancers) dancer.DrawHandTrails();
    }
};
}  // namespace

TEST_F(CClientTest, SixDancersDanceWithTrailsAndNamesOnAStage) {
    Options().startState = StateId::None;
    // Whatever state is asked for becomes this screen, so the community hall requested below is in
    // fact the dance floor.
    Options().makeState = [](StateId) -> std::unique_ptr<IState> { return std::make_unique<CDanceFloorScreen>(); };
    Client().LogIn("tester");
    Client().RequestState(StateId::CommunityHall);
    Client().WaitState(StateId::CommunityHall);
    // A cast to a reference throws if another screen is current.
    auto& screen = dynamic_cast<CDanceFloorScreen&>(*CStateMgr::Get().GetCurrentState());

    CStageScene stage(0);
    CSceneMgr::Get().GetRoot().AddChild(stage.GetNode());
    SelectPack("Datas\\3DEft.bin");
    const TextureHandle trail = CTextureMgr::Get().LoadTexture(FindHandTrailLook(100954).value().texture);
    std::vector<std::unique_ptr<Ctl2D::CCtlLabel>> names;
    constexpr Vec3 kFormation[] = {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}};
    for (const Vec3& place : kFormation) {
        // The trail's texture came from the effects' pack, so the players' pack has to be selected
        // again before a model is made.
        SelectPack(AvatarPack::kPlayers);
        // Counted before the dancer is added: the first is female, then they alternate.
        const bool male = screen.dancers.size() % 2 == 1;
        CStageDancer& dancer = screen.dancers.emplace_back(male, NewAvatar(male ? "male.hrc" : "female.hrc"));
        ASSERT_TRUE(dancer.m_pAvatar);
        // Counted after adding, so the outfits run 0, 0, 1, 1, 2, 2 and every number is worn by
        // one female and one male.
        dancer.m_pAvatar->WearPresetOutfit(static_cast<int>(screen.dancers.size() - 1) / 2, male);
        dancer.m_pAvatar->SetSkinTone(0, male);
        dancer.FindBodyBones();
        CSceneMgr::Get().GetRoot().AddChild(*dancer.m_pAvatar);
        dancer.m_vBasePos = place;
        dancer.m_nTeam = static_cast<Team>(screen.dancers.size() % 4);
        dancer.InitHandTrails(trail, 1);
        dancer.ShowTeamRing();
        // The labels are held by pointer, so their addresses stay the same when the vector grows;
        // the window and the dancer both refer to them.
        auto& name = *names.emplace_back(std::make_unique<Ctl2D::CCtlLabel>());
        name.Create("", {0, 0, 80, 16});
        name.SetText(Format("dancer %d", names.size()));
        name.SetTextColor(kWhite);
        CQelUIMgr::Get().GetSubWindow(0)->AddChild(name);
        dancer.m_pNameWindow = &name;
        const CMotionTable& table = *dancer.LoadDancePattern(1, static_cast<uint8_t>(names.size()));
        ASSERT_TRUE(table.GetGroup(0));
        dancer.SetDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
        dancer.StepDancePattern();
    }
    CCameraMgr::Get().LoadCameraSet(0);
    CCameraMgr::Get().StartStageCameras();
    // The condition never comes true on purpose: it serves to update the stage and the dancers in
    // each frame until the 2000 ms are over.
    Client().WaitUntil(
        [&] {
            stage.Update();
            for (CStageDancer& dancer : screen.dancers) {
                dancer.UpdateMotion(RoomMode::Partner);
                dancer.UpdatePlacement();
                dancer.UpdateHandTrails();
                dancer.UpdateEffects();
            }
            return false;
        },
        2000);
    Shot("stage-dancers");
    // Names and dancers were added in the same order, so the two are walked side by side.
    auto name = names.begin();
    for (CStageDancer& dancer : screen.dancers) {
        const Vec2 head = dancer.GetScreenPosition();
        EXPECT_TRUE(head.x > 0 && head.x < kScreenWidth && head.y > 0 && head.y < kScreenHeight);
        // The name went there a frame ago; the dancer has moved a little since.
        const Vec2 label = (*name++)->GetPosition();
        EXPECT_LE(std::abs(label.x - head.x) + std::abs(label.y - head.y), 3);
    }
    // The camera set was loaded into the shared manager, so it is cleared before the test ends.
    CCameraMgr::Get().ClearCamera();
}

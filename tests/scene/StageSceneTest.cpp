/*
 * Checks stage scenes under a client fixture by what can be observed: picked objects, prop meshes
 * and textures, projected points, and counts of textures, nodes and effects. Show swaps in one
 * scene and hangs its node under the scene manager's root, LookFrom installs a camera owned by the
 * test, and Run lets client time pass while the stage updates. Tests fill singletons such as the
 * room and house data before Show, because the scene takes its settings from them as it loads.
 * References into a scene last until the next Show, which destroys it.
 */
#include "scene/stage/StageScene.h"

#include <list>

#include "avatar/AvatarPacks.h"
#include "data/house/CohabitHouseData.h"
#include "data/room/RoomData.h"
#include "scene/dancer/StageDancer.h"
#include "scene/stage/HousePlants.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/WalkGrid.h"
#include "scene/stage/table/SceneTable.h"
#include "support/ClientTest.h"
#include "system/effect/EffectHandle.h"
#include "system/effect/EffectPool.h"
#include "system/files/Pack.h"
#include "system/render/BillboardSet.h"
#include "system/render/CameraMgr.h"
#include "system/render/CameraSets.h"
#include "system/render/MeshRes.h"
#include "system/render/ResourceMgr.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

// Owns at most one stage and one camera at a time. The camera manager gets a raw pointer to the
// camera, so it has to let go before the camera is destroyed.
class CStageSceneTest : public CClientTest {
protected:
    void SetUp() override { StartOnBlankScreen(StateId::CohabitHouse); }
    void TearDown() override {
        // The stage goes first, while the client is still up, and the manager drops its pointer
        // before m_pCamera dies with the fixture. The base class tears down last.
        m_pStage.reset();
        CCameraMgr::Get().ClearCamera();
        CClientTest::TearDown();
    }

    CStageScene& Show(int32_t scene) {
        // Without this reset the assignment below would build the new scene before destroying the
        // old one, and both would hold textures, nodes and pool entries at once.
        m_pStage.reset();
        m_pStage = std::make_unique<CStageScene>(scene);
        CSceneMgr::Get().GetRoot().AddChild(m_pStage->GetNode());
        return *m_pStage;
    }
    void LookFrom(const Vec3& eye, const Vec3& target) {
        // Has to precede the assignment, which deletes the camera that the manager may still point
        // to.
        CCameraMgr::Get().ClearCamera();
        m_pCamera = std::make_unique<CCamera>(eye, target);
        CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    }
    void Run(uint32_t ms) {
        // The comma expression updates the stage and then yields false, so the wait ends by its
        // time limit and not by a condition.
        Client().WaitUntil([this] { return m_pStage->Update(), false; }, ms);
    }
    static Point PixelOf(const Vec3& point) {
        // Uses the matrices of the current camera, so the camera must be in place before a point
        // is turned into a pixel.
        const Vec3 at = ProjectToScreen(point, CCameraMgr::Get().GetViewMatrix(), CCameraMgr::Get().GetProjMatrix());
        return {TruncToInt(at.x), TruncToInt(at.y)};
    }
    // Picks through the pixel that a world point projects to, so a nearer object covering the
    // point is what would be found. The flag goes on to PickObject unchanged.
    int PickAt(const Vec3& point, bool keep = false) {
        return m_pStage->PickObject(PixelOf(point).x, PixelOf(point).y, keep);
    }
    bool PotShows(size_t slot, std::string_view mesh) {
        // The mesh name is looked up in this pack, so the scope must be open during the
        // comparison. Meshes are compared by address: equal means the prop uses the very resource
        // that the manager returns for the name.
        const CPackScope pack("Datas\\scene\\Mapobj\\cohabitFirst\\Plant.bin");
        return m_pStage->GetProp(slot)->GetInstance().GetMesh() == CResourceMgr::Get().GetMesh(mesh).get();
    }
    CBillboardSet& Badge(size_t slot) {
        // The badge is expected as the first child of the pot. The cast to a reference throws
        // std::bad_cast if that child is anything else.
        return dynamic_cast<CBillboardSet&>(*m_pStage->GetProp(slot)->GetChildren()[0]);
    }
    /// How many more effects could start now.
    static int FreeEffectSlots() {
        // As many probes as the pool has instances, so even an empty pool can be counted in full.
        std::vector<CEffectHandle> probes(CEffectPool::kInstanceCount);
        int free = 0;
        // Each probe keeps its instance while the rest try. One that is finished right after Play
        // got none and is not counted.
        for (CEffectHandle& probe : probes) {
            probe.Play(0);
            free += probe.IsFinished() ? 0 : 1;
        }
        // Gives the instances back, so that counting does not change what the next count finds.
        for (CEffectHandle& probe : probes) probe.Stop();
        return free;
    }

    std::unique_ptr<CStageScene> m_pStage;
    std::unique_ptr<CCamera> m_pCamera;
};

}  // namespace

TEST_F(CStageSceneTest, EverySceneLoadsWholeAndLeavesNothingBehind) {
    CRoomData::Get().m_byStadiumFlag = 1;
    // Loading this house once first puts those pictures into the baseline. Otherwise the first
    // scene with badges would look like a leak.
    Show(SceneId::kSingleHouse);  // The badges' pictures stay with the interface.
    m_pStage.reset();
    const size_t textures = CTextureMgr::Get().GetTextureCount();
    const size_t nodes = CSceneMgr::Get().GetRoot().GetChildren().size();
    for (const SceneRows::Entry& entry : SceneRows::kEntries) {
        // Names the scene in the failure output, since the same checks run for the whole table.
        SCOPED_TRACE(entry.scene);
        Show(entry.scene).Update();
        // A prop that failed to load is a null entry here. The index in the message tells which
        // row of the scene it was.
        for (size_t i = 0; i < DescribeScene(entry.scene).props.size(); ++i) EXPECT_TRUE(m_pStage->GetProp(i)) << i;
        m_pStage.reset();
        EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), textures);
        EXPECT_EQ(CSceneMgr::Get().GetRoot().GetChildren().size(), nodes);
    }
}

TEST_F(CStageSceneTest, TheRoomsSettingsReplaceScenesAndAnUnknownOneIsEmpty) {
    // With this setting at 1, scene 12 is replaced by 13 and 52 by 53.
    CRoomData::Get().m_byWaitingStage = 1;
    EXPECT_EQ(Show(12).GetSceneNum(), 13);
    EXPECT_EQ(Show(52).GetSceneNum(), 53);
    // Prop 0 exists but hangs under no node, so it is not drawn with the scene. In the stage match
    // area, two lines on, the same prop has a parent.
    EXPECT_EQ(m_pStage->GetProp(0)->GetParent(), nullptr);
    CRoomData::Get().m_wAreaId = Area::kStageMatch;
    EXPECT_NE(Show(52).GetProp(0)->GetParent(), nullptr);

    // A number that no scene has must still give a stage whose calls can be made without harm;
    // picking then finds nothing, which is -1.
    Show(16777215).Update();
    m_pStage->Plants().ResetHousePlant(0);
    m_pStage->SetWallpaper(400101);
    EXPECT_EQ(m_pStage->PickObject(400, 300), -1);
}

TEST_F(CStageSceneTest, EveryCameraSetLoads) {
    // Set ids are the indexes of kCameraSetNames, so a name added there is covered without a
    // change here. Clearing after each load keeps the sets from piling up.
    for (int id = 0; id < std::ssize(kCameraSetNames); ++id) {
        CCameraMgr::Get().LoadCameraSet(id);
        CCameraMgr::Get().ClearCameras();
    }
    CCameraMgr::Get().LoadItemOpeningCameras(0);
    CCameraMgr::Get().LoadPetIntroCameras(0);
}

TEST_F(CStageSceneTest, TheStageCamerasKeepSixDancersInView) {
    constexpr Vec3 kFormation[] = {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}};
    // A list keeps its elements in place as it grows, so a dancer is never moved after being
    // created.
    std::list<CStageDancer> dancers;
    for (const Vec3& place : kFormation) {
        SelectPack(AvatarPack::kPlayers);
        // Taken before the dancer is added: sizes 0, 2 and 4 give women, 1, 3 and 5 men.
        const bool male = dancers.size() % 2 == 1;
        CStageDancer& dancer = dancers.emplace_back(male, NewAvatar(male ? "male.hrc" : "female.hrc"));
        // The size now counts the new dancer, so the outfits run 0, 0, 1, 1, 2, 2, and each woman
        // and the man after her share a number.
        dancer.m_pAvatar->WearPresetOutfit(static_cast<int>(dancers.size() - 1) / 2, male);
        dancer.m_pAvatar->SetSkinTone(0, male);
        dancer.m_vBasePos = place;
        CSceneMgr::Get().GetRoot().AddChild(*dancer.m_pAvatar);
    }
    CCameraMgr::Get().LoadCameraSet(0);
    CCameraMgr::Get().StartStageCameras();
    // One frame of stage and dancers. It reads m_pStage at each call, so the same lambda serves
    // every scene that Show puts there, and returning false makes the waits run their full time.
    const auto dance = [&] {
        m_pStage->Update();
        for (CStageDancer& dancer : dancers) {
            dancer.UpdateMotion(RoomMode::Partner);
            dancer.UpdatePlacement();
            dancer.UpdateEffects();
        }
        return false;
    };
    for (const int32_t scene : {0, 1, 2, 7, 16, 18}) {
        Show(scene);
        Client().WaitUntil(dance, 3400);
        for (CStageDancer& dancer : dancers) {
            // Hiding and showing the ring again, with a newly set dance pattern, exercises the
            // switch while the dancer is already moving.
            dancer.HideTeamRing();
            dancer.ShowTeamRing();
            const CMotionTable& table = *dancer.LoadDancePattern(0, 0);
            dancer.SetDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
            dancer.StepDancePattern();
        }
        Client().WaitUntil(dance, 1200);
        Shot(Format("stage-%d", scene));
        for (const Vec3& place : kFormation) {
            // Checks the floor point and a point 65 units above it, so that both ends of a
            // standing dancer are inside the screen.
            for (const float height : {0.0f, 65.0f}) {
                const Point at = PixelOf(place + Vec3{0, height, 0});
                EXPECT_TRUE(at.x > 0 && at.x < kScreenWidth && at.y > 0 && at.y < kScreenHeight) << scene;
            }
        }
    }
}

TEST_F(CStageSceneTest, TheRoomsFurnitureIsNotWalkable) {
    const CWalkMask& mask = Show(SceneId::kRoom).GetWalkMask();
    const WalkGrid grid = *WalkGridOf(SceneId::kRoom);
    // Cell (0, 0) is free and (215, 100) is taken by furniture. CellAt yields an empty result
    // outside the grid, as for (0, 181), so it is dereferenced only for points known to be inside.
    EXPECT_TRUE(mask.Test(*grid.CellAt(0, 0)));
    EXPECT_FALSE(mask.Test(*grid.CellAt(215, 100)));
    EXPECT_FALSE(grid.CellAt(0, 181));
    LookFrom({-20, 110, -300}, {-20, 45, 100});
    Run(50);
    Shot("stage-room");
}

TEST_F(CStageSceneTest, TheHallsPlacesArePickedAndItsSkylineGlows) {
    CStageScene& hall = Show(SceneId::kCommunityHall);
    LookFrom({-180, 254, -604}, {-98, 194, -237});
    CCameraMgr::Get().SetFov(ToRadians(42));
    Run(50);
    const Vec3 places[] = {{120, 30, 215}, {-55, 30, 260},  {-275, 30, 0},  {-170, 30, 100},
                           {45, 268, 200}, {290, 140, 330}, {200, 30, -40}, {-5, 40, -125}};
    // The points are listed in the order of the picking indexes: the point at index i must hit
    // place i. The floor point checked afterwards belongs to no place and gives -1.
    for (int i = 0; i < std::ssize(places); ++i) EXPECT_EQ(PickAt(places[i]), i);
    EXPECT_EQ(PickAt({60, 0, -60}), -1);

    // The red part of the material's modulate colour stands for the strength of the glow, from 0
    // to 255.
    const auto glow = [&hall] { return RedOf(hall.GetPropMaterial(10)->modulate); };
    hall.m_nHallSelected = PickAt({-109, 300, 550});
    ASSERT_EQ(hall.m_nHallSelected, 10);
    // The glow climbs over time: about half of 255 after 200 ms, full after 500 ms in all, and
    // back to 0 within 500 ms of the selection ending. The tolerance of 20 allows for frame
    // timing.
    Run(200);
    EXPECT_NEAR(glow(), 127, 20);
    Run(300);
    EXPECT_EQ(glow(), 255);
    Shot("stage-hall");
    hall.m_nHallSelected = -1;
    Run(500);
    EXPECT_EQ(glow(), 0);

    hall.m_nHallState = HallState::Arriving;
    // One update is not enough to rely on here; the state is checked after the second.
    hall.Update();
    hall.Update();
    EXPECT_EQ(hall.m_nHallState, HallState::Arrived);
}

TEST_F(CStageSceneTest, EachFlightFromTheSquareEndsFacingItsPlace) {
    // Camera set for each place, indexed by place number. The loop runs up to HallProp::kExit, so
    // the table needs an entry for every place below it.
    constexpr int kSetOfPlace[] = {89, 91, 87, 79, 81, 83, 85};
    Show(SceneId::kCommunityHall);
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.SetFov(ToRadians(42));
    for (int place = 0; place < HallProp::kExit; ++place) {
        cameras.ClearCameras();
        cameras.LoadCameraSet(kSetOfPlace[place]);
        cameras.StartStageCameras();
        Run(1150);
        // Either of two pixels may hit the place, because the flights do not all end with it at
        // the same spot of the screen.
        EXPECT_TRUE(m_pStage->PickObject(350, 420) == place || m_pStage->PickObject(400, 300) == place) << place;
        Shot(Format("stage-place-%d", place));
    }
}

TEST_F(CStageSceneTest, PotsShowTheirRecordsAndReact) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    // An empty record still shows a pot, as the second mesh check proves.
    house.m_aPlant = {PlantSlot{3, 2}, PlantSlot{}, PlantSlot{10, 1}, PlantSlot{17, 3}};
    house.m_byStyle = 1;
    house.m_decoration = {2, 400103, 400201};
    // Both ids get the same value, so the house data counts as that of the room being shown.
    house.m_nHouseId = CRoomData::Get().m_house.id = 7;
    CHousePlants& plants = Show(40).Plants();
    EXPECT_TRUE(PotShows(0, "101073_hua19.msh"));
    EXPECT_TRUE(PotShows(1, "101113_huapenxin.msh"));
    EXPECT_TRUE(PotShows(2, "101102_hua04.msh"));
    EXPECT_TRUE(PotShows(3, "101215_hua10.msh"));
    EXPECT_EQ(Badge(3).GetPosition().y, 80);
    LookFrom({0, 65, -240}, {0, 20, 200});
    Run(50);
    Shot("stage-house");
    EXPECT_EQ(PickAt({-134.6f, 8, 191.9f}, true), 1);

    const PictureRecord resting = Badge(0).GetPicture();
    // The cue changes the badge for a while: at 200 ms it shows another picture, and by 900 ms the
    // resting one is back.
    plants.StartPlantTimer(PlantCue::Watering, 0);
    Run(200);
    EXPECT_NE(Badge(0).GetPicture(), resting);
    Run(700);
    EXPECT_EQ(Badge(0).GetPicture(), resting);

    // Going from the loaded record to these values leaves the mesh as it was; the replacements
    // below, with 2 as the last value, change it to 101103_hua05.msh.
    plants.SetHousePlant(2, 1, 3);
    EXPECT_TRUE(PotShows(2, "101102_hua04.msh"));
    // A replaced plant gives its billboard back: an empty pool would log an error.
    for (int i = 0; i <= CBillboardSet::kPoolSize; ++i) plants.SetHousePlant(2, 1, 2);
    EXPECT_TRUE(PotShows(2, "101103_hua05.msh"));

    // 200 is out of range as the first value in one record and as the second in the other. Both
    // pots must end up without a prop instead of reading past a table.
    house.m_aPlant[0] = {200, 3};
    house.m_aPlant[2] = {1, 200};
    plants.LoadHousePlants();
    // Asks for a pot after the four that were filled, which must be harmless.
    plants.LoadPlantPot(4);
    Run(20);
    EXPECT_FALSE(m_pStage->GetProp(0));
    EXPECT_FALSE(m_pStage->GetProp(2));
}

TEST_F(CStageSceneTest, AGrowingPlantsBadgeShowsTheCareThatItWantsAndARefreshRebuildsOnlyWhatChanged) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    house.m_byStyle = 0;
    // The records differ in the last of the four care values: set to 1 it puts the watering
    // picture on badge 0, while all zeros leave badge 1 with an empty picture.
    house.m_aPlant = {PlantSlot{1, 2, 0, {0, 0, 0, 1}}, PlantSlot{2, 1, 0, {0, 0, 0, 0}}, PlantSlot{}};
    house.m_nHouseId = CRoomData::Get().m_house.id = 7;
    CHousePlants& plants = Show(39).Plants();
    PictureFrames watering;
    CUIPicMgr::Get().GetPicOrLoad("PlantExpr\\exprjiaoshui.an", &watering);
    ASSERT_FALSE(watering.empty());
    EXPECT_EQ(Badge(0).GetPicture(), watering.front());
    EXPECT_EQ(Badge(1).GetPicture(), PictureRecord{});
    // A cue over, the badge goes back to what the plant wants.
    plants.StartPlantTimer(PlantCue::Watering, 1);
    Run(200);
    EXPECT_NE(Badge(1).GetPicture(), PictureRecord{});
    Run(1000);
    EXPECT_EQ(Badge(1).GetPicture(), PictureRecord{});

    // Kept to compare addresses: if the refresh rebuilt the first pot too, its node would be a
    // different one.
    const CModelNode* unchanged = m_pStage->GetProp(0);
    house.m_aPlant[2] = {3, 2};
    plants.RefreshHousePlants();
    EXPECT_EQ(m_pStage->GetProp(0), unchanged);
    // The record {3, 2} gives another mesh here than in the pot test, which uses scene 40 and
    // style 1, so a record alone does not decide the mesh.
    EXPECT_TRUE(PotShows(2, "101015_hua12.msh"));
}

TEST_F(CStageSceneTest, ASceneThatIsLoadedAgainGoesOnFromWhereItWas) {
    Show(10);
    Run(300);
    const float x = m_pStage->GetProp(0)->GetPosition().x;
    EXPECT_LT(x, -5);
    // Show destroys the first scene, so the position has to be remembered outside the scene
    // object. Starting afresh would put x back near 0, outside the tolerance of 1.
    Show(10).Update();
    EXPECT_NEAR(m_pStage->GetProp(0)->GetPosition().x, x, 1);
    // The second prop trails the first by 2168 units, and that spacing must survive the reload as
    // well.
    EXPECT_NEAR(m_pStage->GetProp(1)->GetPosition().x, x + 2168, 1);
}

TEST_F(CStageSceneTest, FramesFlipOnTheSceneTimerOrOnTheirOwn) {
    const struct {
        int32_t scene;
        size_t prop;
        const char* firstFrame;
        uint32_t dueMs;  ///< After the load, which is also the first frame.
    } cases[] = {
        {5, 1, "merrychristmas001.dds", 500},  // The scene's timer, stamped at the load.
        {18, 6, "shuimo001.dds", 0},           // Its own, which has always elapsed.
        {31, 2, "lightblue2001.dds", 1200},    // Its own, stamped by the first frame, 400 ms late.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const CModelInstance& prop = Show(c.scene).GetProp(c.prop)->GetInstance();
        const TextureHandle own = prop.GetMaterialTexture(0);
        CTextureRef first = [&] {
            // The frame is found by name in the prop's own pack, so that pack must be open while
            // it loads.
            const CPackScope pack(DescribeScene(c.scene).props[c.prop].pack);
            return CTextureRef(CTextureMgr::Get().LoadTexture(c.firstFrame));
        }();
        ASSERT_TRUE(first.Get());
        if (c.dueMs > 0) {
            // Brackets the flip to 10 ms: for 500 the prop must still have its own texture at 490
            // and the first frame at 500.
            Run(c.dueMs - 10);
            EXPECT_EQ(prop.GetMaterialTexture(0), own);
        }
        Run(c.dueMs > 0 ? 10 : 0);
        EXPECT_EQ(prop.GetMaterialTexture(0), first.Get());
    }
}

TEST_F(CStageSceneTest, FurnitureEffectsChangeWithTheSetAndEndWithIt) {
    CCohabitHouseData::Get().m_decoration = {3, 0, 400203};
    Show(41);
    // Counted while the set from the house data plays its two effects, so it is the baseline for a
    // set with effects.
    const int withTwo = FreeEffectSlots();
    for (const int32_t code : {0, 400203, 400206, 400201}) {
        m_pStage->SetFurnitureEffect(code);
        // Codes 0 and 400206 have no effects and free two slots. Between them the count must
        // return to the baseline; an effect left running by the old set would lower it.
        EXPECT_EQ(FreeEffectSlots(), withTwo + (code == 0 || code == 400206 ? 2 : 0)) << code;
    }
}

TEST_F(CStageSceneTest, APlantUnderTheMouseWigglesSixTimesAndRestsAgain) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    house.m_aPlant = {PlantSlot{1, 2}, PlantSlot{1, 2}, PlantSlot{1, 2}};
    house.m_byStyle = 0;
    Show(39);
    LookFrom({0, 65, -240}, {0, 20, 200});
    Run(20);
    // Passing true makes this pick start the hover motion that is counted below.
    ASSERT_EQ(PickAt({-150.176f, 8, 166.041f}, true), 1);

    const auto motion = [](std::string_view file) {
        const CPackScope pack("Datas\\scene\\Mapobj\\cohabitFirst\\Plant.bin");
        return CResourceMgr::Get().GetMotion(file);
    };
    const auto hover = motion("zhiwudaiji2.mot"), rest = motion("zhiwudaiji1.mot");
    const CMotionPlayer& player = m_pStage->GetProp(1)->GetMotionPlayer();
    int plays = 0;
    float time = 0;
    std::shared_ptr<const CMotionRes> playing;
    Client().WaitUntil(
        [&] {
            m_pStage->Update();
            // A play is counted when the hover motion replaces another one, or when its time jumps
            // back, which means that it began again.
            if (player.GetMotion() == hover && (playing != hover || player.GetTime() < time)) ++plays;
            playing = player.GetMotion();
            time = player.GetTime();
            // Resting counts as the end only after at least one play, because the plant may still
            // be at rest in the first frames.
            return plays > 0 && playing == rest;
        },
        60000);
    EXPECT_EQ(plays, 6);
    EXPECT_EQ(playing, rest);
}

TEST_F(CStageSceneTest, TheTelevisionShowsAPictureWhole) {
    const CModelInstance& television = Show(39).GetProp(6)->GetInstance();
    const CTextureRef picture(CTextureMgr::Get().CreateTexture("television test", 4, 4));
    m_pStage->SetScreenTexture(picture.Get());
    EXPECT_EQ(television.GetMaterialTexture(0), picture.Get());

    const CHwVtxBufferD3D& vertices = television.GetMesh()->GetSubMesh(0)->GetVertexBuffer();
    const size_t stride = vertices.GetElementSize();
    // The four vertices must carry the four corners of the texture, so that the picture fills the
    // screen without being cropped.
    for (const auto& [vertex, corner] : {std::pair{0, Vec2{1, 0}}, {1, Vec2{0, 1}}, {2, Vec2{0, 0}}, {3, Vec2{1, 1}}}) {
        Vec2 uv;
        // The texture coordinates are the last bytes of a vertex. With a stride of 32 and 8 bytes
        // for the pair, those of vertex 1 would start at 2 * 32 - 8 = 56. Copying avoids reading
        // floats from a byte buffer through a cast.
        std::memcpy(&uv, &vertices.Read()[(vertex + 1) * stride - sizeof uv], sizeof uv);
        EXPECT_EQ(uv, corner) << vertex;
    }
}

// Each sparkle of a wedding room sits on something of the room: a blossom of its decorations lies just under it.
TEST_F(CStageSceneTest, EveryWeddingSparkleSitsOnTheRoomsDecorations) {
    // Stops at the first number that is not a wedding room, so the rooms must be numbered without
    // gaps.
    for (int32_t scene = SceneId::kFirstWeddingRoom; IsWeddingRoomScene(scene); ++scene) {
        SCOPED_TRACE(scene);
        const SceneRow row = DescribeScene(scene);
        Show(scene);
        // Without this a room with no sparkles would pass, as the loop would check nothing.
        ASSERT_FALSE(row.effects.empty());
        for (const SceneEffectRow& sparkle : row.effects) {
            const Vec3 at = sparkle.placement.position;
            // Looks from 60 units in front and 10 above, near enough that the pixel 6 units below
            // the sparkle is a close test of what holds it.
            LookFrom(at + Vec3{0, 10, -60}, at);
            Run(20);
            const Point under = PixelOf(at - Vec3{0, 6, 0});
            bool held = false;
            for (size_t prop = 0; prop < row.props.size(); ++prop)
                held = held || m_pStage->GetProp(prop)->GetInstance().Pick(under.x, under.y);
            EXPECT_TRUE(held) << Format("nothing under the sparkle at (%g, %g, %g)", at.x, at.y, at.z);
        }
        LookFrom({0, 120, -420}, {0, 90, 100});
        Run(1500);
        Shot(Format("stage-wedding-%d", scene));
    }
}

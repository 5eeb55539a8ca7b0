/*
 * Drives cameras and camera lists with small files written for the test at hand and checks where
 * the eye stands, what is drawn or which box is culled. The list tests store sets with PutSet,
 * load them into the camera manager, start a list and let Watch tick it and note the eye after
 * each tick. The free camera is flown by queued key events instead.
 */
#include "sample/model/CameraWriter.h"
#include "support/SceneFixture.h"
#include "system/config/ClientConfig.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/FreeCamera.h"

namespace {

class CameraTest : public CSceneTest {
protected:
    void Put(const std::string& name, ByteView bytes) { WriteFile("Datas\\Camera\\" + name, bytes); }

    /// Still cameras of 100 ms each, told apart by the x of their eyes.
    void PutSet(const std::string& name, const std::vector<int>& eyes, bool relative = false) {
        std::vector<CameraSetEntry> entries;
        for (const int x : eyes) {
            entries.push_back({Format("%d.cv", x), relative});
            Put(entries.back().file, WriteStillCamera({{static_cast<float>(x), 0, -100}, {}}, 100));
        }
        Put(name, WriteCameraSet(entries));
    }

    /// The x of the eye after each of `count` spells.
    std::vector<int> Watch(int count, uint32_t ms = 100) {
        std::vector<int> eyes;
        while (count-- > 0) {
            Tick(ms);
            eyes.push_back(TruncToInt(m_cameras.GetEye().x));
        }
        return eyes;
    }
};

TEST_F(CameraTest, APathStepsKeyByKeyAndTheViewFollows) {
    AddModel(CMeshBuilder().AddRigid(Shape::Quad(10, 10), {.color = kBlack, .glow = kWhite}));
    const auto pan = [](float phase) { return CameraKey{{phase * 30, 0, -100}, {phase * 30, 0, 0}}; };
    // Four keys over 512 ms last 128 ms each, at x = 0, 10, 20 and 30; 127 ms still shows the
    // first and 257 ms the third.
    WriteFile("pan.cv", WriteCameraPath(512, pan, 4));
    CCamera camera("pan.cv");
    int ends = 0;
    camera.onEnd.Add([&](CCamera&) { ++ends; });
    m_cameras.ChangeCamera(&camera);

    Look(127);
    EXPECT_TRUE(PixelIs(400, 300, kWhite));
    Look(130);
    EXPECT_TRUE(IsNear(camera.GetEye(), {20, 0, -100}));
    EXPECT_TRUE(PixelIs(400, 300, kBlack));
    EXPECT_TRUE(PixelIs(255, 300, kWhite));
    EXPECT_EQ(ends, 0);
    // The eye stays on the last key, and the end is reported at 513 ms and again at 641 ms, not
    // just once.
    EXPECT_EQ(Watch(3, 128), (std::vector{30, 30, 30}));
    EXPECT_EQ(ends, 2);
}

TEST_F(CameraTest, ReadsTheOldVersionAndRefusesDamagedFiles) {
    CByteWriter old;
    // 128 ms and two keys: two eyes and two ups, but a single target that serves both. At 64 ms
    // the second key holds, and the offset adds 10 to the x of eye and target.
    old.WriteBytes(AsBytes("CV0000000002")).I32(128).U8(1).I32(2).Write(Vec4{1, 2, 3}).Write(Vec4{4, 5, 6});
    old.Write(Vec3{0, 1, 0}).Write(Vec3{1, 0, 0}).Write(Vec4{7, 8, 9});
    WriteFile("old.cv", old.Data());
    CCamera camera("old.cv:1");
    camera.SetOffset({10, 0, 0});
    Step(64);
    camera.Update();
    EXPECT_TRUE(IsNear(camera.GetEye(), {14, 5, 6}));
    EXPECT_TRUE(IsNear(camera.GetTarget(), {17, 8, 9}));
    EXPECT_TRUE(IsNear(camera.GetUp(), {1, 0, 0}));

    WriteFile("short.cv", ByteView(old.Data()).first(old.Size() - 1));
    WriteFile("tag.cv", "CV0000000009 and more than enough bytes for a header");
    for (const char* name : {"short.cv", "tag.cv", "absent.cv"}) EXPECT_THROW(CCamera{name}, CQelException) << name;
    EXPECT_THROW(m_cameras.ChangeCamera(nullptr), CQelException);
}

TEST_F(CameraTest, TheStageListLoopsYieldsToTheShowAndStopsWhenAsked) {
    PutSet("6.cdt", {1, 2, 3});
    PutSet("showtime.cdt", {8, 9});
    m_cameras.LoadCameraSet(0);
    m_cameras.LoadCameraSet(9);
    std::vector<int> ended;
    m_cameras.onCameraEnd.Add([&](int index) { ended.push_back(index); });

    m_cameras.StartStageCameras();
    // A camera's 100 ms are up within the tick itself, so the first value seen is already the
    // second camera's.
    EXPECT_EQ(Watch(4), (std::vector{2, 3, 1, 2}));
    EXPECT_EQ(ended, (std::vector{0, 1, 2, 0}));
    m_cameras.StartShowCameras();
    EXPECT_EQ(Watch(2), (std::vector{9, 8}));
    m_cameras.StopShowCameras();
    // The stage list resumes where the show interrupted it; a tick of 0 ms moves nothing on.
    EXPECT_EQ(Watch(1, 0), std::vector{2});

    m_cameras.SetStopAtEnd(true);
    EXPECT_EQ(Watch(2), (std::vector{2, 2}));
    EXPECT_EQ(m_cameras.GetStageEnded(), 1);

    m_cameras.ClearCameras();
    EXPECT_EQ(m_cameras.GetCurrentCamera(), nullptr);
    m_cameras.SetStopAtEnd(false);
    m_cameras.StartStageCameras();
    m_cameras.SetStageCameraHold(false);
    EXPECT_EQ(Watch(1), std::vector{-3});
}

TEST_F(CameraTest, AnIntroReplacesTheFirstCameraAndOneShotListsStayOnTheirLast) {
    PutSet("ItemOP.cdt", {7});
    PutSet("3.cdt", {1, 2}, true);
    PutSet("cam_lm.cdt", {4, 5});
    m_cameras.LoadItemOpeningCameras(1);
    m_cameras.SetCameraOffset({100, 0, 0});
    m_cameras.StartStageCameras();
    // The intro 7 takes the place of eye 1 and is not relative, so the offset of 100 shows only in
    // eye 2, as 102.
    EXPECT_EQ(Watch(3), (std::vector{102, 7, 102}));

    m_cameras.LoadCameraSet(130);
    m_cameras.LoadCameraSet(139);
    m_cameras.StartList(CameraList::Pan);
    EXPECT_FALSE(m_cameras.IsPanFinished());
    EXPECT_EQ(Watch(3), (std::vector{5, 5, 5}));
    EXPECT_TRUE(m_cameras.IsPanFinished());
}

TEST_F(CameraTest, ReleasingTheSpaceHoldReplaysItsCameraOnlyOnceTheListHasStarted) {
    PutSet("space3ren.cdt", {1, 2, 3});
    m_cameras.LoadCameraSet(134);
    m_cameras.UseDefaultCamera();
    m_cameras.SetSpaceCameraHold(false);
    EXPECT_EQ(m_cameras.GetCurrentCamera(), nullptr);

    m_cameras.StartSpaceCameras();
    EXPECT_EQ(Watch(3, 60), (std::vector{1, 2, 2}));
    m_cameras.SetSpaceCameraHold(true);
    m_cameras.SetSpaceCameraHold(false);
    // Camera 2 had already run 60 ms. The release starts it anew, so the next 60 ms still show 2;
    // otherwise they would lead on to 3.
    EXPECT_EQ(Watch(5, 60), (std::vector{2, 3, 3, 3, 3}));
}

TEST_F(CameraTest, TheLoweredViewStepsBackAndLooksDown) {
    CCamera camera({0, 0, -15}, {});
    m_cameras.ChangeCamera(&camera);
    m_cameras.SetLoweredView(true);
    Tick(10);
    EXPECT_NEAR(m_cameras.GetViewDirection().y, -0.6f, 1e-5f);
    EXPECT_NEAR(m_cameras.GetViewDirection().z, 0.8f, 1e-5f);
}

TEST_F(CameraTest, BoxesOutsideTheViewAreCulledAndInterfaceUnitsArePixels) {
    for (const Vec3& at : {Vec3{70, 0, 0}, {-70, 0, 0}, {0, 50, 0}, {0, -50, 0}, {0, 0, -120}, {0, 0, 80000}}) {
        EXPECT_FALSE(m_cameras.IsBoxVisible(at - Vec3{2, 2, 2}, at + Vec3{2, 2, 2}));
    }
    EXPECT_TRUE(m_cameras.IsBoxVisible({54, -1, -1}, {70, 1, 1}));
    // No corner of this box is in the view, yet it surrounds the view and counts as visible. Its
    // corners also come in reverse order.
    EXPECT_TRUE(m_cameras.IsBoxVisible({900, 900, 900}, {-900, -900, -900}));

    for (const Vec3& at :
         {ProjectToScreen({30, 20, 0}, CCameraMgr::GetUICamera(), m_cameras.GetUIProjMatrix()),
          ProjectToScreen({30, 20, 0}, CCameraMgr::GetUIOrthoCamera(), m_cameras.GetUIOrthoMatrix())}) {
        // One unit is one pixel from the centre (400, 300), with y pointing up: 300 - 20 = 280.
        EXPECT_TRUE(IsNear({at.x, at.y, 0}, {430, 280, 0}));
    }
}

TEST_F(CameraTest, TheFreeCameraFliesByKeysAndKeepsItsTarget) {
    const CClientConfig config;
    CInputMgrDInput input;
    input.Initialize();
    CFreeCamera camera;
    const auto hold = [&](ScanCode key, int frames) {
        input.Queue({.kind = InputKind::KeyDown, .key = key});
        input.ProcessInput();
        while (frames-- > 0) camera.Update();
        // Read by the next ProcessInput, which comes before any further Update, so the key does
        // not move the camera beyond its frames.
        input.Queue({.kind = InputKind::KeyUp, .key = key});
    };
    hold(kKeyD, 10);
    // From (50, 50, -50), ten units to the right of the line to the origin are 7.071 in both x and
    // z.
    EXPECT_TRUE(IsNear(camera.GetEye(), {57.071f, 50, -42.929f}));
    hold(kKeyL, 270);  // A quarter turn.
    hold(kKeyW, 10);
    EXPECT_TRUE(IsNear(camera.GetEye(), {62.845f, 44.226f, -37.155f}, 0.01f));
    EXPECT_TRUE(IsNear(camera.GetTarget(), {}));
}

}  // namespace

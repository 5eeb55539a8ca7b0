/*
 * Plays effects through handles and judges them by the pixels, messages and step counts that
 * result. The first fixture writes small effect files and loads them; from there a handle's Play
 * starts an instance in the shared pool, ticks step it, and a draw is read back. A handle must be
 * stopped before it plays the same kind again, so the tests that replay one call Stop in between.
 * The last test draws the sample content instead, one cell per effect file.
 */
#include <atomic>
#include <set>
#include <thread>

#include "platform/Desktop.h"
#include "sample/effects/EffectBuilder.h"
#include "support/SampleContent.h"
#include "support/SceneFixture.h"
#include "system/config/ClientConfig.h"
#include "system/effect/EffectFiles.h"
#include "system/effect/EffectHandle.h"
#include "system/effect/EffectPool.h"

namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr int kFlash = 0;  // Red, for five steps.
constexpr int kLamp = 5;   // Green, for ever.
constexpr int kMixed = 6;  // Both, side by side.
constexpr int kBurst = 7;  // Three flashes in a row.

class EffectTest : public CSceneTest {
protected:
    EffectTest() {
        const EmitterBuilder flash = EmitterBuilder(5).FaceCamera(10).Tint(kRed);
        EmitterBuilder lamp = EmitterBuilder(5).Loop().FaceCamera(10).Texture(1);
        Put(kFlash, {flash});
        Put(kLamp, {lamp});
        Put(kMixed, {flash, lamp.At({20, 0, 0})});
        Put(kBurst, {EmitterBuilder(flash).At({-20, 0, 0}), flash, EmitterBuilder(flash).At({20, 0, 0})});
        WriteFile("Datas\\3DEft\\xmesh\\list.txt", "");
        // Textures go by their place among the entries, not by the number in front: the lamp's
        // texture 1 is green, whose line starts with 7. The blank line takes no place.
        WriteFile("Datas\\3DEft\\generic\\list.txt", "0 absent\r\n \r\n7 green ignored\r\n");
        WriteImage("Datas\\3DEft\\green.png", Image::Filled(2, 2, kGreen));
        m_effects.LoadAll();
    }

    void Put(int kind, const std::vector<EmitterBuilder>& roots) {
        CEffectBuilder effect;
        for (const EmitterBuilder& root : roots) effect.AddRoot(root);
        WriteFile("Datas\\3DEft\\" + EffectFileName(kind), effect.Write());
    }

    CClientConfig m_config;
    CEffectHandle m_handle;
};

TEST_F(EffectTest, AHandlePlaysMovesAndStopsItsEffect) {
    EXPECT_FALSE(TakeHeadlessRecord().messages.empty()) << "missing files are announced";
    EXPECT_TRUE(m_handle.IsFinished());
    m_config.SetPlayerEffect(false);
    m_handle.Play(kLamp, EffectClass::Player);
    m_handle.Play(643);
    EXPECT_EQ(m_handle.GetKind(), -1);

    m_handle.Play(kLamp, EffectClass::Scene);
    // The x scale sizes the square both ways: 10 * 2 gives a side of 20 around (20, 10), so (29,
    // 19) is just inside and (31, 10) just outside.
    m_handle.SetTransform({20, 10, 0}, {}, {2, 1, 1});
    Look(400);
    EXPECT_TRUE(Shows({29, 19, 0}, kGreen));
    EXPECT_TRUE(Shows({31, 10, 0}, kBlack));

    m_handle.PlayAt(kFlash, {.position = {-20, 0, 0}});
    Look(20);
    EXPECT_TRUE(Shows({-20, 0, 0}, kRed));
    m_handle.Stop();
    Look(20);
    EXPECT_EQ(BoundsOfAllBut(kBlack), Rect{});
    EXPECT_FALSE(m_handle.IsFinished());

    // With a spin set, a SetTransform adds 100 degrees and the rotation passed in has no effect.
    // The fourth call would reach 400 and starts again at 0, not at 40.
    m_handle.SetSpin({0, 100, 0});
    for (const float degrees : {100.0f, 200.0f, 300.0f, 0.0f}) {
        m_handle.SetTransform({}, {5, 5, 5}, {1, 1, 1});
        EXPECT_TRUE(IsNear(m_handle.GetPlacement().rotation, {0, degrees, 0}));
    }
}

TEST_F(EffectTest, StepsComeEveryTwentyMillisecondsAndAStallIsNotCaughtUp) {
    m_handle.Play(kFlash);
    // The counts hold only if a tick that steps drops its remainder: 19 + 26 = 45 gives two steps,
    // and the 5 left over do not turn the next 19 into a third. Four have run by the end, so the
    // flash has one to go.
    for (const uint32_t ms : {19, 26, 19, 20, 39}) Tick(ms);  // 0, 2, 0, 1 and 1 steps.
    EXPECT_FALSE(m_handle.IsFinished());
    Tick(20);
    EXPECT_TRUE(m_handle.IsFinished());
    m_handle.Play(kFlash);
    EXPECT_TRUE(m_handle.IsFinished()) << "the same kind needs a Stop first";

    // An hour would owe 180000 steps, far more than the 100 this emitter lives, so it survives
    // only if the stall is cut short.
    Put(7, {EmitterBuilder(100)});
    m_effects.LoadAll();
    m_handle.Play(7);
    Tick(3600 * 1000);
    EXPECT_FALSE(m_handle.IsFinished());
}

TEST_F(EffectTest, AFullPoolDropsEffectsAndOldHandlesCannotTouchNewOnes) {
    std::vector<CEffectHandle> handles(257);
    for (CEffectHandle& handle : handles) handle.Play(kFlash);
    EXPECT_FALSE(handles[255].IsFinished());
    EXPECT_TRUE(handles[256].IsFinished());

    // Five steps end the flashes and free their instances, one of which the lamp then takes. The
    // stale handles must neither move nor stop it.
    Tick(100);
    m_handle.Play(kLamp);
    for (CEffectHandle& handle : handles) {
        handle.SetTransform({30, 0, 0}, {}, {1, 1, 1});
        handle.Stop();
    }
    Look(20);
    EXPECT_TRUE(Shows({}, kGreen));
    m_effects.ReleaseAllInstances();
    EXPECT_TRUE(m_handle.IsFinished());
}

TEST_F(EffectTest, ADestroyedHandleEndsWhatLoopsAndLeavesTheRestToFinish) {
    std::optional<CEffectHandle> handle(std::in_place);
    handle->Play(kMixed);
    handle.emplace();  // Another handle at the same address.
    // Kind 440 has no file, so nothing plays here. The calls check that the new handle is not
    // taken for the owner of the flash left behind, as a match by address alone would do.
    handle->Play(440);
    handle->Stop();
    Look(20);
    EXPECT_TRUE(Shows({}, kRed));
    EXPECT_TRUE(Shows({20, 0, 0}, kBlack));
}

TEST_F(EffectTest, ALoaderMayStartAndEndEffectsWhileTheFramesRun) {
    std::atomic<int> rounds = 0;
    std::thread loader([&] {
        // The count is published after a round's handles are destroyed, so the frame loop ends
        // only once the last round is complete.
        for (int round = 0; round < 2000; rounds = ++round) {
            std::array<CEffectHandle, 8> handles;
            for (CEffectHandle& handle : handles) {
                handle.Play(round % 2 == 0 ? kMixed : kFlash);
                handle.SetTransform({1, 2, 3}, {}, {1, 1, 1});
            }
            handles[0].Stop();
            if (round % 50 == 0) m_effects.ReleaseAllInstances();
        }
    });
    while (rounds < 2000) {
        Tick(20);
        Draw();
    }
    loader.join();

    // Lets the last flashes run out; an instance lost in the race would then leave the last handle
    // without one.
    Look(200);
    std::vector<CEffectHandle> handles(CEffectPool::kInstanceCount);
    for (CEffectHandle& handle : handles) handle.Play(kFlash);
    EXPECT_FALSE(handles.back().IsFinished()) << "every instance has come back";
}

TEST_F(EffectTest, PassesGroupsCamerasAndViewportsChooseWhereItShows) {
    // Groups are told apart by address, so the equal values do not matter.
    const int mine = 0, other = 0;
    const EffectCamera camera{Matrix::LookAt({0, 0, -50}, {}, {0, 1, 0}), Matrix::Ortho(20, 20, 1, 100)};
    const struct {
        EffectPass played;
        const void* group;
        EffectPass drawn;
        bool shows;
    } cases[] = {
        {EffectPass::Overlay, nullptr, EffectPass::Overlay, true},
        {EffectPass::Overlay, nullptr, EffectPass::AfterScene, false},
        {EffectPass::ModelView, &mine, EffectPass::ModelView, true},
        {EffectPass::ModelView, &other, EffectPass::ModelView, false},
        {EffectPass::AllModelViews, &other, EffectPass::AllModelViews, true},
        {EffectPass::AllModelViews, nullptr, EffectPass::AllModelViews, false},
    };
    for (const auto& c : cases) {
        m_handle.Stop();
        m_handle.Play(kLamp, EffectClass::Always, c.played, &camera, c.group);
        m_handle.SetViewportRect({100, 100, 200, 140});
        Tick(20);
        m_renderer.BeginScene();
        m_effects.Render(c.drawn, &mine);
        Capture();
        // The lamp's side of 10 fills half of the 20 by 20 view. In a viewport of 100 by 40 pixels
        // that is 50 by 20 around (150, 120).
        EXPECT_EQ(BoundsOfAllBut(kBlack), (c.shows ? Rect{125, 110, 175, 130} : Rect{}));
        EXPECT_EQ(m_renderer.GetDevice().GetViewport().width, kScreenWidth);
    }
}

// As an interface's burst of stars is: its emitters share the effect's camera, and so one call.
TEST_F(EffectTest, TheEmittersOfAnEffectWithItsOwnCameraShareADrawCall) {
    // 80 by 60 units make ten pixels a unit, which puts the flashes at -20, 0 and 20 on columns
    // 200, 400 and 600.
    const EffectCamera camera{Matrix::LookAt({0, 0, -50}, {}, {0, 1, 0}), Matrix::Ortho(80, 60, 1, 100)};
    m_handle.Play(kBurst, EffectClass::Always, EffectPass::Overlay, &camera);
    Tick(20);
    m_renderer.BeginScene();
    const Matrix sceneView = m_renderer.GetDevice().View();
    m_effects.Render(EffectPass::Overlay);
    EXPECT_EQ(m_renderer.GetDevice().View(), sceneView);
    Capture();
    m_renderer.SwapBuffers();
    EXPECT_EQ(m_renderer.GetDevice().LastFrameStats().drawCalls, 1u);
    for (const int x : {200, 400, 600}) EXPECT_TRUE(PixelIs(x, 300, kRed));
}

using SampleEffectTest = CSceneTest;

TEST_F(SampleEffectTest, EveryKindHasAFileThatShowsSomething) {
    const CSampleContent content;
    m_effects.LoadAll();
    EXPECT_TRUE(TakeHeadlessRecord().messages.empty());

    constexpr int kColumns = 10, kWidth = 80, kHeight = 68;
    constexpr Color kBackground = 0xFF282040;
    const EffectCamera camera{Matrix::LookAt({0, 60, -130}, {0, 22, 0}, {0, 1, 0}),
                              Matrix::PerspectiveFov(0.6f, 1.18f, 5, 1000)};
    std::set<std::string> files;
    std::vector<CEffectHandle> handles(kEffectKindCount);
    std::map<std::string, Rect> cells;
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        const std::string file = EffectFileName(kind);
        EXPECT_EQ(file.empty(), kind == 440);
        // Kinds that share a file are shown once, by the first of them. Cell 23, say, is column 3
        // of row 2, at (240, 136).
        if (file.empty() || cells.contains(file)) continue;
        const int cell = static_cast<int>(cells.size());
        cells[file] = Rect::FromSize(cell % kColumns * kWidth, cell / kColumns * kHeight, kWidth, kHeight);
        handles[kind].PlayAt(kind, {.scale = {20, 20, 20}}, EffectClass::Always, EffectPass::Overlay, &camera);
        handles[kind].SetViewportRect(cells[file]);
    }
    // A file passes if either moment shows something, as an effect may begin late or be over
    // early.
    for (const char* shot : {"effects-early", "effects-late"}) {
        Tick(320);
        m_renderer.Clear(ClearFlags::All, kBackground);
        m_effects.Render(EffectPass::Overlay);
        SaveShot(shot);
        for (const auto& [file, cell] : cells) {
            if (!BoundsOfAllBut(kBackground, cell).IsEmpty()) files.insert(file);
        }
    }
    for (const auto& [file, cell] : cells) EXPECT_TRUE(files.contains(file)) << file;
}

}  // namespace

#include "support/SunGlare.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "drive/Harness.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"

namespace {

/// Where the sea stage's glare stands.
constexpr Vec3 kSun{33, 175, -3};
/// From far back over the stage, looking up to its right: the sun stands left of the middle, clear of a board in the
/// middle or at the right and of the panels at the right.
constexpr Vec3 kEye{-4, 38, -346}, kTarget{118, 129, -87};
constexpr uint32_t kGlareMs = 10000, kSettleMs = 100;
constexpr int kHalfSquare = 10;

int MeanLight(const Image& frame, int x, int y) {
    int sum = 0, count = 0;
    for (int row = std::max(y - kHalfSquare, 0); row <= std::min(y + kHalfSquare, frame.height - 1); ++row) {
        for (int column = std::max(x - kHalfSquare, 0); column <= std::min(x + kHalfSquare, frame.width - 1);
             ++column) {
            const uint32_t pixel = frame.At(column, row);
            sum += static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

int SunGlare(CHarness& client) {
    client.Expect("the screen faded in", [] { return !CQelUIMgr::Get().IsFading(); });
    CCameraMgr& cameras = CCameraMgr::Get();
    CCamera& camera = cameras.GetBackupCamera();
    // Before each frame, since a screen may start its stage's cameras meanwhile.
    const auto look = [&] {
        camera.SetEye(kEye);
        camera.SetTarget(kTarget);
        cameras.SetStageCameraHold(true);
        cameras.ChangeCamera(&camera);
    };
    const auto hold = [&](uint32_t ms) {
        client.WaitUntil(
            [&] {
                look();
                return false;
            },
            ms);
        look();
    };
    // The view settles on the camera before its first picture.
    hold(kSettleMs);
    const Image glaring = client.Capture();
    // Where the sun stood as the frame was drawn.
    const auto sunOnScreen = [&] { return ProjectToScreen(kSun, cameras.GetViewMatrix(), cameras.GetProjMatrix()); };
    const Vec3 sun = sunOnScreen();
    const int x = static_cast<int>(sun.x), y = static_cast<int>(sun.y);
    const int lit = MeanLight(glaring, x, y);
    hold(kGlareMs);
    const Image after = client.Capture();
    EXPECT_LT(Length(sunOnScreen() - sun), 1.0f) << "the view moved";
    return lit - MeanLight(after, x, y);
}

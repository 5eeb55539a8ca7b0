/*
 * Sends the picture preloader three requests and checks that a screen switch makes it give up a
 * load without spoiling the next request.
 */
#include "data/UIPreloader.h"

#include "support/RenderFixture.h"

namespace {

using CPreloaderTest = CRenderTest;

TEST_F(CPreloaderTest, GivesWayToASwitchAndServesTheNextRequest) {
    WriteUiFolder("FamilyCenter\\", {{"a.an", {Image::Filled(1, 1, kWhite)}}});
    CUIPreloader preloader;
    preloader.Start();
    preloader.SetCurrentState(StateId::FamilyCenter);
    const auto preload = [&](StateId id) {
        preloader.Request(id);
        preloader.WaitUntilIdle();
        return preloader.GetStatus(id);
    };

    EXPECT_EQ(preload(StateId::Shop), PreloadStatus::Dropped) << "its folders are absent";
    {
        // Holding the loading lock keeps the request unfinished, so the switch surely arrives
        // during it. The scope releases the lock before WaitUntilIdle, which could not finish
        // otherwise.
        const auto holdUp = CUIPicMgr::Get().LockLoading();
        preloader.Request(StateId::FamilyCenter);
        EXPECT_TRUE(preloader.MustWait());
        preloader.OnStateRequested();
    }
    preloader.WaitUntilIdle();
    EXPECT_FALSE(preloader.MustWait());
    EXPECT_FALSE(CUIPicMgr::Get().HasPic("FamilyCenter\\a.an"));

    EXPECT_EQ(preload(StateId::FamilyCenter), PreloadStatus::Preloaded);
    EXPECT_TRUE(CUIPicMgr::Get().HasPic("FamilyCenter\\a.an"));
}

}  // namespace

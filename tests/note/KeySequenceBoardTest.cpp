#include <functional>

#include "note/keyseq/VQBoardPainter.h"
#include "support/RenderFixture.h"
#include "support/SampleContent.h"

namespace {

class KeySequenceBoard : public CSpriteTest {
protected:
    KeySequenceBoard() {
        // The sample's archive stays open; loose files are the test's own again.
        const std::filesystem::path own = FileSystem::Root();
        m_content.emplace();
        FileSystem::SetRoot(own);
    }

    std::optional<CSampleContent> m_content;
};

}  // namespace

TEST_F(KeySequenceBoard, DrawsRowsLevelAndTimingBarFromTheSamplePictures) {
    CVQBoard board(std::make_unique<CVQBoardPainter>());
    Step(1000);
    VQKeyRow row;
    row.count = 5;
    row.keys = {2, 4, 8, 6, 2};
    row.matched = true;
    row.markMask = 1u << 3;
    VQKeyRow other = row;
    other.keys = {8, 8, 4, 2, 6};
    other.matched = false;
    VQKeyRow typed;
    typed.count = 2;
    typed.keys = {2, 4};
    typed.times = {LocalTime().Now() - 500, LocalTime().Now() - 60};
    board.SetRows({row, other}, typed);

    BeginPass();
    board.BeginDraw();
    board.DrawSequence(0.9f, 3, false);
    board.DrawKeySet(0);
    board.DrawLevel(false, 4, 0.5f, false, 1);
    board.DrawTimingBar(0.9f);
    board.EndDraw();
    SaveShot("keyseq-board");

    // Everything lies on the lower half of the screen, between the two halves of the boards.
    const Rect drawn = BoundsOfAllBut(kBlack);
    EXPECT_GE(drawn.left, 240);
    EXPECT_LE(drawn.right, 800);
    EXPECT_GE(drawn.top, 346);
    EXPECT_LE(drawn.bottom, 371 + 3 * 52 + 2);
    // The first row's arrows: five of them, 34 pixels apart, centred on the board.
    for (int key = 0; key < 5; ++key) {
        const int x = 387 - 17 * 5 + 34 * key + 16;
        EXPECT_LT(CountPixels(PixelAt(260, 395), Rect::FromSize(x - 12, 373 + 4, 24, 24), 8), 24 * 24) << key;
    }
}

TEST_F(KeySequenceBoard, LevelBannersEndBeforeTheTimingBar) {
    // The free-style and finishing-move banners stand left of the timing bar, which begins at x 391; a banner that
    // ran on would lie under the bar with its end hidden.
    CVQBoard board(std::make_unique<CVQBoardPainter>());
    Step(1000);
    const struct {
        const char* name;
        std::function<void()> draw;
    } banners[] = {
        {"free style", [&] { board.DrawLevel(true, 7, 1.0f, false, 1); }},
        {"finishing move", [&] { board.DrawLevel(false, 7, 1.0f, true, 1); }},
        {"free level's free style", [&] { board.DrawFreeLevel(7, 1.0f, false); }},
        {"free level's finishing move", [&] { board.DrawFreeLevel(7, 1.0f, true); }},
    };
    for (const auto& banner : banners) {
        BeginPass();
        board.BeginDraw();
        banner.draw();
        board.EndDraw();
        Capture();
        const Rect drawn = BoundsOfAllBut(kBlack, Rect::FromSize(0, 330, 800, 40));
        EXPECT_GT(drawn.right, 294) << banner.name;
        EXPECT_LE(drawn.right, 391) << banner.name;
    }
}

/*
 * Plays a note board loaded from a small file and checks where its worms are drawn and when a key
 * catches one; a worm left alone crosses the view and is reported as through.
 */
#include "2DControl/controls/CtlNoteView.h"
#include "ControlFixture.h"

using namespace Ctl2D;

namespace {

using NoteViewTest = CControlTest;

TEST_F(NoteViewTest, WormsAreCaughtNearTheMiddleOrGetThrough) {
    AddPictures({{"l.an", 40, 20, {kRed}}, {"r.an", 40, 20, {kBlue}}}, "MiniGame\\Test\\");
    AddFile("worms.txt", "01\n0\n0\n0\n1\n");
    LoadScreen(
        R"(<BeatupWormNoteShow name="n" x="100" y="0" w="400" h="90" notestyle="Test\l.an" notestyle_ref="Test\r.an"
        CenterLineL="50" CenterLineR="50" notesfile="worms.txt" speed="50" factor="2" columnwidth="40" columnheight="30"/>)");
    CNoteBoard& board = *Control<CCtlBeatupNote>("n").GetBoard();
    board.OnLaneKey.Add([this](int lane) { m_log += Format("key%d ", lane); });
    board.OnNoteFinished.Add([this](int lane) { m_log += Format("through%d ", lane); });
    board.OnJudged.Add([this](const CNoteBoard::LaneResults& hits) { m_log += Format("hit%d,%d ", hits[0], hits[4]); });
    ASSERT_EQ(board.GetNoteCount(), 2u);

    board.Start();
    // Speed 50 times factor 2 makes 100 pixels a second, so 100 ms bring 10 pixels of each worm
    // into view.
    Wait(100);
    Draw();
    EXPECT_EQ(BoundsOfAllBut(kBackdrop, {0, 0, 800, 30}), (Rect{100, 0, 110, 20}));
    EXPECT_EQ(BoundsOfAllBut(kBackdrop, {0, 30, 800, 90}), (Rect{490, 30, 500, 50}));

    Key(kKeyPad7);
    EXPECT_EQ(TakeLog(), "key0");
    // After 1700 ms the left worm spans 230 to 270, near the view's middle at 300. Lane 5 has no
    // worm, so its key is logged without a hit.
    Wait(1600);
    for (const ScanCode key : {kKeyPad3, kKeyPad5, kKeyPad7}) Key(key);
    EXPECT_EQ(TakeLog(), "key5 key0 hit0,-1");
    Wait(2300);
    EXPECT_EQ(TakeLog(), "through4");
    EXPECT_TRUE(board.IsEmpty());
}

}  // namespace

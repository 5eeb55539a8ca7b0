#include "dialog/plant/WormGameDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlNoteView.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/house/GrowLog.h"
#include "platform/InputEvent.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/Screens.h"
#include "system/input/KeyMapper.h"

namespace {

/// The keys that the house walks with, as far as the game is concerned: any map that is not the game's.
const CKeyMapper::Mapping kHouseKeys{{kKeyUp, kKeyUp}, {kKeyLeft, kKeyLeft}, {kKeyA, kKeyS}};

class WormGameDlgTest : public CClientTest {
protected:
    void Open(uint8_t role, bool ownHouse = true) {
        IState& screen = StartOnBlankScreen(StateId::MyHouse);
        CGrowLog::Get().m_bOwnHouse = ownHouse;
        CKeyMapper::Get().SetMap(kHouseKeys);
        screen.Open<CWormGameDlg>(4, role);
        // The first intro, then the choice.
        Play(
            "expect-shown BNStartGame\nexpect-shown win_difficult\nexpect-shown win_tips\nexpect-disabled BNplayAgain");
    }
    /// Through the second intro until the worms crawl.
    void Start() { Play("click BNStartGame\nexpect-hidden win_difficult\nexpect-shown BUNote\nexpect-shown LBHP6"); }

    static const Ctl2D::CCtlBase* Control(std::string_view name) { return CQelUIMgr::Get().FindControl(name); }
    static Ctl2D::CNoteBoard& Board() {
        return *dynamic_cast<const Ctl2D::CCtlBeatupNote&>(*Control("BUNote")).GetBoard();
    }
    static int Bar() { return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*Control("pro_bugs")).GetPos(); }
    static bool Checked(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtl3StateButton&>(*Control(name)).IsChecked();
    }
    void WaitLost() {
        Client().Expect(
            "six worms through", [] { return CQelUIMgr::Get().FindControl("LBLose")->IsVisible(); }, 60000);
    }
};

TEST_F(WormGameDlgTest, ClosingBeforeAGameSendsNothingAndPutsTheHouseKeysBack) {
    Open(1);
    EXPECT_TRUE(IScreens::Get().HandOver().miniGame);
    EXPECT_NE(CKeyMapper::Get().GetMap(), kHouseKeys);
    EXPECT_EQ(CKeyMapper::Get().GetMap().at(kKeyPad7), kKeyPad7);
    Shot("worm-game-choice");
    Play("key Escape\nexpect-hidden BNStartGame\nwait 100\nexpect-not-sent 13048");
    EXPECT_FALSE(IScreens::Get().HandOver().miniGame);
    EXPECT_EQ(CKeyMapper::Get().GetMap(), kHouseKeys);
}

TEST_F(WormGameDlgTest, ALostCareOfOnesOwnSendsNothingAndPlayingAgainGoesBackToEasy) {
    Open(0);
    Play("click BNDiffHard");
    EXPECT_TRUE(Checked("BNDiffHard"));
    EXPECT_FALSE(Checked("BNDiffEasy"));
    Start();
    EXPECT_GT(Board().GetNoteCount(), 6u);
    Client().Expect("the bar filling from empty", [] { return Bar() < 99; });
    Play("wait 3000");
    Shot("worm-game-board");
    WaitLost();
    Play("expect-hidden BUNote\nexpect-hidden LBHP1\nexpect-hidden LBWin\nexpect-enabled BNplayAgain");
    Play("click BNplayAgain\nexpect-hidden LBLose\nexpect-disabled BNplayAgain\nexpect-shown win_difficult");
    EXPECT_TRUE(Checked("BNDiffEasy"));
    EXPECT_FALSE(Checked("BNDiffHard"));
    Play("click BNclose\nexpect-hidden win_difficult\nexpect-not-sent 13048");
    EXPECT_EQ(CKeyMapper::Get().GetMap(), kHouseKeys);
}

TEST_F(WormGameDlgTest, AJointCareReportsItsLoss) {
    Open(1, false);
    CGrowLog::Get().m_bJointCare = true;
    Play("click BNDiffNomal");
    Start();
    WaitLost();
    // Pot, the worm game, joint, lost, normal, the love house, the log's joint mark.
    Play("click BNclose\nexpect-sent 13048 u8:4 u8:1 u8:1 u8:0 u8:2 u8:0 u8:1");
    EXPECT_FALSE(CGrowLog::Get().m_bJointCare);
}

TEST_F(WormGameDlgTest, CatchingEveryWormWinsAndTheResultGoesOutFiveSecondsLater) {
    Open(0);
    Start();
    // One worm in the top left lane, on its way in; the key held catches it as soon as it is in reach.
    std::vector<uint8_t> cells(6 * 8, 0);
    cells[2] = 1;
    Board().SetNotes(cells, 8);
    Board().Start();
    Client().SetKey(kKeyPad7, true);
    Play("expect-shown LBWin\nexpect-hidden BUNote\nexpect-shown LBHP6\nexpect-disabled BNplayAgain");
    Client().SetKey(kKeyPad7, false);
    Play("wait 4500\nexpect-not-sent 13048");
    // Pot, the worm game, alone, won, easy, the own house, no joint mark.
    Play("wait 600\nexpect-sent 13048 u8:4 u8:1 u8:0 u8:1 u8:1 u8:1 u8:0\nexpect-hidden LBWin");
    EXPECT_FALSE(IScreens::Get().HandOver().miniGame);
}

}  // namespace

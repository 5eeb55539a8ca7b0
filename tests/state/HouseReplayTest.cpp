// A game kept from its results is found on the house's television and played to its end, after which the player is
// back in the house. The house's screen is a blank one here; it follows the television's request as the house does.

#include "dialog/house/HouseTvDlg.h"

#include <cstring>

#include "platform/FileSystem.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/ReplayReader.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"
#include "system/render/UIPicMgr.h"

namespace {

class HouseReplayTest : public CClientTest {
protected:
    HouseReplayTest() {
        Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
            return id == StateId::MyHouse ? std::make_unique<IState>() : nullptr;
        };
    }

    /// From the room's lobby into the house, and through its television to the replay screen that the file needs.
    StateId WatchNewestOnTheTelevision(bool filmable, bool plays = true) {
        Client().RequestState(StateId::MyHouse);
        Client().WaitState(StateId::MyHouse);
        CUIPicMgr::Get().LoadPics("MyHouseDlg\\");
        bool played = false, closed = false;
        CStateMgr::Get().GetCurrentState()->Open<CHouseTvDlg>().Then([&](CHouseTvDlg& tv) {
            closed = true;
            played = tv.IsPlayRequested();
        });
        Play(filmable ? "expect-enabled Avi" : "expect-disabled Avi");
        Play("click Play");
        Client().Expect("the television closed", [&] { return closed; });
        EXPECT_TRUE(played);
        const StateId screen = ReplayScreenOf(CClientConfig::Get().Session().replayFile, ReplayPeek::kLatestVersion);
        Client().RequestState(screen);
        Client().WaitState(screen);
        if (plays) {
            // Playing, not refusing the file.
            Play("wait 5000\nexpect-no-box");
            EXPECT_EQ(CStateMgr::Get().GetCurrentId(), screen);
        }
        return screen;
    }
};

TEST_F(HouseReplayTest, ANoteChartGamePlaysToItsEndAndTheHouseComesBack) {
    Play(R"(
        include to-room.txt
        click start
        expect-sent 4010
        wait-state 10
        wait 70000
        click saverecord
        click st_ok
        wait-state 6
        click leaveroom
        expect-sent 3005
        wait-state 3
    )");
    EXPECT_EQ(WatchNewestOnTheTelevision(true), StateId::Replay);
    Play("expect-shown Exit\nwait 80000\nwait-state 15");
}

TEST_F(HouseReplayTest, AKeySequenceGamePlaysOnItsOwnScreenAndTheHouseComesBack) {
    Play(R"(
        include to-room.txt
        wait 1200
        click songselect
        wait 500
        click-row modelist 10
        click Dialog-OK
        expect-sent 4006 u8:1 u8:2
        click start
        expect-sent 4010
        wait-state 13
        wait 44000
        click saverecord
        click ok
        wait-state 6
        click leaveroom
        expect-sent 3005
        wait-state 3
    )");
    EXPECT_EQ(WatchNewestOnTheTelevision(false), StateId::ReplayVQ);
    Play("expect-shown ReplayExit\nwait 60000\nwait-state 15");
}

TEST_F(HouseReplayTest, AReplayCutShortIsRefusedByNameAndTheHouseComesBack) {
    StartOnBlankScreen(StateId::MyHouse);
    // A header whole enough to be listed, and nothing after it.
    Bytes cut(12 + 376, 0);
    std::memcpy(cut.data(), "REPLAY000013", 12);
    cut[12 + 24] = 1;  // a song that is offered
    ASSERT_TRUE(FileSystem::Save("record\\cut.rec", cut));
    EXPECT_EQ(WatchNewestOnTheTelevision(true, false), StateId::Replay);
    Play("expect-box \"录像文件 cut.rec 已损坏\"\nclick Dialog-Close\nwait-state 15");
}

}  // namespace

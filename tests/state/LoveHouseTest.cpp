#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Task.h"
#include "state/State.h"
#include "state/house/LoveHouseTaskMarker.h"
#include "support/ClientTest.h"
#include "system/Screens.h"
#include "system/config/ClientConfig.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

std::map<int32_t, CCohabitTaskInfo> Tasks(std::initializer_list<CohabitTaskState> states) {
    std::map<int32_t, CCohabitTaskInfo> tasks;
    int32_t id = 501;
    for (const CohabitTaskState state : states) tasks[id] = {.id = id, .state = state}, ++id;
    return tasks;
}

TEST(LoveHouseTaskMark, ADoneTaskOutranksOneOnOfferWhichOutranksOneUnderWay) {
    using enum CohabitTaskState;
    struct Case {
        std::initializer_list<CohabitTaskState> states;
        TaskMarkState mark;
    };
    const Case cases[] = {
        {{Accepted, NotAccepted}, TaskMarkState::Available},
        {{Accepted, Done, NotAccepted}, TaskMarkState::Completed},
        {{Accepted, HandedIn}, TaskMarkState::UnderWay},
        {{HandedIn, HandedIn}, TaskMarkState::None},
        {{}, TaskMarkState::None},
    };
    for (const Case& c : cases) EXPECT_EQ(TaskMarkStateOf(Tasks(c.states)), c.mark) << c.states.size();
}

class LoveHouseTest : public CClientTest {
protected:
    static std::map<int32_t, CCohabitTaskInfo>& LoveTasks() { return CPlayerInfoMgr::Get().m_mapLoveTasks; }
};

TEST_F(LoveHouseTest, TheTaskMarkBlinksByItsStateAndOnceGoneStaysGone) {
    IState& screen = StartOnBlankScreen(StateId::CohabitHouse);
    CUIPicMgr::Get().LoadPics("My3dHouse\\");
    LoveTasks() = Tasks({CohabitTaskState::Accepted, CohabitTaskState::NotAccepted});
    CLoveHouseTaskMarker marker(screen);
    // A house type without a board has no mark.
    marker.Attach(CSceneMgr::Get().GetRoot(), 7);
    EXPECT_FALSE(marker.IsShown());

    marker.Attach(CSceneMgr::Get().GetRoot(), 2);
    ASSERT_TRUE(marker.IsShown());
    EXPECT_EQ(marker.GetState(), TaskMarkState::Available);
    Play("wait 160");
    EXPECT_EQ(marker.GetFrame(), 1u);
    Play("wait 300");
    EXPECT_EQ(marker.GetFrame(), 0u) << "three frames, round again";

    // The cache reads the list first; the mark follows it.
    Client().Push(LoveTaskStatesAck{{{502, 0}}});
    Play("wait 20");
    EXPECT_EQ(marker.GetState(), TaskMarkState::UnderWay);
    Client().Push(LoveTaskDoneSecondNotice{501});
    Play("wait 20");
    EXPECT_EQ(marker.GetState(), TaskMarkState::Completed);

    // Without any task the mark goes, and a finished task does not bring it back.
    LoveTasks().clear();
    Client().Push(LoveTaskStatesAck{});
    Play("wait 20");
    EXPECT_FALSE(marker.IsShown());
    Client().Push(LoveTaskDoneSecondNotice{501});
    Play("wait 200");
    EXPECT_FALSE(marker.IsShown());
    EXPECT_EQ(marker.GetState(), TaskMarkState::None);
    marker.Detach();
}

TEST_F(LoveHouseTest, EachDisbandingAnswerIsTold) {
    Play("include to-love-house.txt\nclick helpColse");
    struct Case {
        int32_t result;
        const char* dissolved;
        const char* restored;
    };
    const Case cases[] = {
        {0, "申请解散爱的小屋成功", "取消解散爱的小屋成功"},
        {-1, "没有爱的小屋", "没有爱的小屋"},
        {-2, "对不起，您的资金不足", "没有申请解散"},
        {-3, "已经申请解散", "申请人错误"},
        {5, "未知错误", "未知错误"},
    };
    for (const Case& c : cases) {
        Client().Push(LoveHouseDissolveReply{c.result});
        Play(Format("expect-box \"%s\"\nclick Dialog-Close", c.dissolved));
        Client().Push(LoveHouseCancelDissolveReply{c.result});
        Play(Format("expect-box \"%s\"\nclick Dialog-Close", c.restored));
    }
}

TEST_F(LoveHouseTest, ANewDecorationDressesTheWallOnlyWhenItWasBought) {
    Play("include to-love-house.txt\nclick helpColse");
    CCohabitHouseData& house = CCohabitHouseData::Get();
    Client().Push(LoveHouseDecorateReply{-2});
    Play("wait 50");
    EXPECT_EQ(house.m_decoration.wallpaper, 0);
    Client().Push(LoveHouseDecorateReply{0, {.type = 1, .wallpaper = 400103, .effectItem = 0}});
    Play("wait 50");
    EXPECT_EQ(house.m_decoration.wallpaper, 400103);
    LoveHouseDecorateNotice notice;
    static_cast<HouseDecoration&>(notice) = {.type = 1, .wallpaper = 400103, .effectItem = 400202};
    Client().Push(notice);
    Play("wait 50\nshot love-house-decorated.png");
    EXPECT_EQ(house.m_decoration.effectItem, 400202);
}

TEST_F(LoveHouseTest, TheRankingsAreReachedThroughTheHallOnceTheServerLetsThePlayerGo) {
    Play("include to-love-house.txt\nclick helpColse\nmute 13022\nclick houseangel\nclick Formal_Pop3");
    Client().ExpectSent(LoveHouseLeave::kId);
    // A refusal keeps the player in the house, and the way that was asked for: a later consent leaves by it.
    Client().Push(LoveHouseLeaveReply{-1});
    Play("wait 1500");
    EXPECT_EQ(IScreens::Get().GetCurrentId(), StateId::CohabitHouse);
    Client().Push(LoveHouseLeaveReply{0});
    Play("wait-state 16");
    EXPECT_EQ(CClientConfig::Get().Session().webPageKind, 4);
    EXPECT_EQ(IScreens::Get().HandOver().hallDestination, 24);
}

TEST_F(LoveHouseTest, AnotherRequestAfterARefusalNamesItsOwnWay) {
    Play("include to-love-house.txt\nclick helpColse\nmute 13022\nclick houseangel\nclick Formal_Pop3");
    Client().Push(LoveHouseLeaveReply{-1});
    Play("wait 500\nforget-sent\nclick houseexit\nexpect-sent 13022");
    Client().Push(LoveHouseLeaveReply{0});
    Play("wait-state 16");
    EXPECT_EQ(IScreens::Get().HandOver().hallDestination, 12);
}

TEST_F(LoveHouseTest, ThePairMotionKeepsTheArrowsStillUntilItEnds) {
    Play("include to-love-house.txt\nclick helpColse");
    // A while later the housemate asks for a hug; while both play it, the arrows do not walk.
    Play(
        "wait 13000\nexpect-box 交互动作\nclick Dialog-Yes\nexpect-sent 2130 u8:1\nwait "
        "100\nexpect-no-box\nforget-sent");
    Play("key Up down\nwait 300\nkey Up up\nexpect-not-sent 13025");
    // The hug ends, and the arrows walk again.
    Play(
        "expect-box 愿意一起培育吗\nclick Dialog-No\nwait 8000\nforget-sent\nkey Up down\nexpect-sent 13025\nkey Up "
        "up");
}

TEST_F(LoveHouseTest, TheScenesWardrobeOpensAsTheToolbarsDoesAndNeitherWhileTheOwnFigureRests) {
    // Before the housemate comes in: the wardrobe stands beside the sofa.
    Play("include to-love-house.txt\nclick helpColse");
    Play("click-at 490 385\nexpect-shown HouseCabinetWin\nclick close\nexpect-hidden HouseCabinetWin");
    // The figure rests as soon as it asks to, before any answer.
    Play("mute 13075\nclick-at 400 370\nexpect-sent 13075 i32:1");
    Play("click-at 490 385\nwait 300\nexpect-hidden HouseCabinetWin");
    Play("click yigui\nwait 300\nexpect-hidden HouseCabinetWin");
    // Until an arrow gets it up.
    Play("key Left down\nexpect-sent 13077\nkey Left up\nclick yigui\nexpect-shown HouseCabinetWin");
}

// A replay leaves the house's screen but not the house, so the residents still rest when the player comes back.
TEST_F(LoveHouseTest, BackFromAReplayTheResidentsStillRestWhereTheyDid) {
    // The replay is a blank screen here: like the real one, it tells the server and the house nothing.
    Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
        return id == StateId::Replay ? std::make_unique<IState>() : nullptr;
    };
    Play("include to-love-house.txt\nclick helpColse");
    Play("click-at 400 370\nexpect-sent 13075 i32:1\nwait 5000");
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    Client().RequestState(StateId::CohabitHouse);
    Client().WaitState(StateId::CohabitHouse);
    // The television that played the replay is open again.
    Play("click CloseDlg\nexpect-hidden TvList\nclick helpColse\nwait 500");
    Shot("love-house-resting-again");
    Play("click yigui\nwait 300\nexpect-hidden HouseCabinetWin");
    Play("key Left down\nexpect-sent 13077\nkey Left up\nclick yigui\nexpect-shown HouseCabinetWin");
}

TEST_F(LoveHouseTest, TheBackKeyOverTheCardsMailClosesItAndLeavesButOverTheToolbarsMailOnlyClosesIt) {
    Play("include to-love-house.txt\nclick helpOk\ninclude love-house/turn-down-invitations.txt");
    Play("wait 300\nmute 13022");
    // The toolbar's mail hears the key itself, and the player stays.
    Play("click mail\nwait 500\nexpect-shown WinMailList\nkey Escape\nwait 500\nexpect-hidden WinMailList");
    Play("expect-not-sent 13022");
    // The mail that 美嘉's card asks for is the card's: the key closes it, and then asks to leave the house.
    Play("click-at 610 362 right\nclick PopBtn_Info\nexpect-shown WinPlayerInfo\nclick SendMail\nwait 500");
    Play("expect-hidden WinPlayerInfo\nexpect-shown WinSendMail");
    Client().ExpectText("EditMailAddress", "美嘉");
    Play("key Escape\nwait 500\nexpect-sent 13022\nexpect-hidden WinSendMail");
    Client().Push(LoveHouseLeaveReply{-1});
    Play("wait 500");
    EXPECT_EQ(IScreens::Get().GetCurrentId(), StateId::CohabitHouse);
}

TEST_F(LoveHouseTest, TheHelpThatIsAcknowledgedStaysAwayNextTime) {
    Play("include to-love-house.txt\nexpect-shown Win_help\nclick helpOk\nexpect-hidden Win_help");
    EXPECT_FALSE(CClientConfig::Get().ShowsHelp(HelpPage::LoveHouse));
    Play("click houseexit\nwait-state 16\nwait 3000\nclick hallrank\nclick Apply_Pop2\nwait 8000\nclick Intohouse");
    Play("wait-state 26\nwait 1000\nexpect-hidden Win_help");
}

}  // namespace

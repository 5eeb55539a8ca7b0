/*
 * Covers the contest dialog in two layers. Plain tests run the paging steps and text formats on
 * tables of cases, without a client. The fixture's tests open the dialog, push replies and check
 * the windows, boxes and requests that follow. The opening request goes unanswered, so a match
 * list arrives when a test pushes it or lets the server answer again; from there the tests go on
 * to the sign-up, the gift window and the mail button.
 */
#include "dialog/event/EventInquiresDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "data/room/RoomData.h"
#include "data/security/SecurityPassword.h"
#include "dialog/event/EventPaging.h"
#include "dialog/mail/MailDlg.h"
#include "net/msg/Events.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/Screens.h"

namespace {

// A place is the first page of a window of five tabs plus the tab within it, both counted from
// zero, so {5, 2} is page 7. An empty result means the button has nowhere to go.
TEST(PageTabPlace, TheButtonsMoveByOneAndByFivePagesWithinTheList) {
    using P = PageTabPlace;
    // Five on needs its target page to exist: from page 2 it reaches 7 when that is the last, but
    // from 3 it would be 8 and is refused. Five back inside the first window goes to page 0
    // instead, and from page 0 itself there is no move.
    const struct {
        const char* move;
        P from;
        int lastPage;
        std::optional<P> to;
    } cases[] = {
        {"back", {0, 0}, 2, std::nullopt},
        {"back", {0, 2}, 2, P{0, 1}},
        {"back", {5, 0}, 9, P{0, 4}},
        {"on", {0, 2}, 2, std::nullopt},
        {"on", {0, 1}, 2, P{0, 2}},
        {"on", {0, 4}, 9, P{5, 0}},
        {"five back", {0, 0}, 9, std::nullopt},
        {"five back", {0, 3}, 9, P{0, 0}},
        {"five back", {10, 2}, 14, P{5, 2}},
        // With 20 matches the last page is the third, so there is nothing five pages on.
        {"five on", {0, 0}, 2, std::nullopt},
        {"five on", {0, 2}, 7, P{5, 2}},
        {"five on", {0, 3}, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string_view move = c.move;
        const std::optional<P> to = move == "back"        ? EventPageBack(c.from)
                                    : move == "on"        ? EventPageOn(c.from, c.lastPage)
                                    : move == "five back" ? EventFivePagesBack(c.from)
                                                          : EventFivePagesOn(c.from, c.lastPage);
        EXPECT_EQ(to, c.to) << c.move << " from " << c.from.base << "+" << c.from.tab;
    }
    EXPECT_EQ(LastEventPage(0, 8), 0);
    // Twenty matches fill pages 0 and 1 and leave four for page 2, while sixteen fill two pages
    // exactly and open no third.
    EXPECT_EQ(LastEventPage(20, 8), 2);
    EXPECT_EQ(LastEventPage(16, 8), 1);
}

TEST(EventInquiresTexts, AmountsReadAsTypedAndTimesAndThePrizePool) {
    const std::pair<std::string_view, int32_t> amounts[] = {
        {"200", 200}, {"  150", 150}, {"-300", -300}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"99999999999", 2147483647},
    };
    // Reading skips leading blanks, takes a sign and stops at the first character that is not a
    // digit, so "12abc" gives 12; a number too large for 32 bits ends at the largest one.
    for (const auto& [text, amount] : amounts) EXPECT_EQ(ParseFlowerAmount(text), amount) << text;
    EXPECT_EQ(FormatEventTime(20 * 60 + 30), "20:30");
    EXPECT_EQ(FormatEventTime(7), "00:07");
    // The hours are taken modulo 256.
    EXPECT_EQ(FormatEventTime(257 * 60 + 5), "01:05");
    // Both results agree with 0.85 percent cut down to a whole number: 14600 gives 124.1 and 100
    // gives 0.85.
    EXPECT_EQ(EventPrizeCash(14600), 124);
    EXPECT_EQ(EventPrizeCash(100), 0);
}

// The names and the time are derived from the id so that a cell's text tells which match it shows:
// id 4 is 红4 and starts at minute 604, that is 10:04.
EventMatchEntry Match(int32_t id, int32_t status, int32_t red = 0, int32_t blue = 0, std::string winner = {}) {
    return {.matchId = id,
            .redName = Format("红%d", id),
            .blueName = Format("蓝%d", id),
            .matchText = Format("第%d场", id),
            .startTime = 600 + id,
            .status = status,
            .redFlowers = red,
            .blueFlowers = blue,
            .winnerName = std::move(winner)};
}

class EventInquiresDlgTest : public CClientTest {
protected:
    /// The stand-in's contest stays away, so that the test says what the dialog hears.
    void Open(uint16_t area = 0, uint16_t channel = 0, int32_t hallArea = 4, std::string_view account = "tester") {
        StartOnBlankScreen(StateId::CommunityHall, account);
        FetchOwnRecord();
        IScreens::Get().SetHallArea(hallArea);
        CRoomData::Get().m_wAreaId = area;
        CRoomData::Get().m_wServerId = channel;
        // Opening sends 61002 at once, so the muting has to come first or the server's own list
        // could arrive beside the pushed one.
        Play("mute 61002\nmute 61004\nmute 61007\nmute 61009");
        CStateMgr::Get().GetCurrentState()->Open<CEventInquiresDlg>();
        Play("expect-sent 61002");
    }
    CEventInquiresDlg* Dialog() { return CStateMgr::Get().GetCurrentState()->Dialogs().Find<CEventInquiresDlg>(); }
};

TEST_F(EventInquiresDlgTest, TheListShowsTheRepliesLastFirstWithStatesFlowersAndThePool) {
    Open();
    Client().Push(EventMatchListAck{
        .signUpTime = 1230,
        .matches = {Match(1, 0, 100, 200), Match(2, 1), Match(3, 2, 300, 0, "红3"), Match(4, 2, 5000, 4000)}});
    // Match 1 is the one with status 0 and stands in the last row, hence Buy3 alone. The 9000 is
    // 5000 + 4000 of match 4, and the flowers of the four matches, 300 + 0 + 300 + 9000 = 9600,
    // make the pool of 81.
    Play(R"(
        expect-text MatchSearchList "红4"
        expect-text MatchSearchList "10:04"
        expect-text MatchSearchList "100 / 200"
        expect-text MatchSearchList "9000"
        expect-text AllBetCash "81"
        expect-shown Buy3
        expect-hidden Buy0
        expect-hidden Buy1
        expect-hidden Buy2
    )");
    Client().Wait(50);
    // The entries came in reverse: the first of the reply is the last row.
    auto& list = static_cast<Ctl2D::CCtlReportList&>(Client().Control("MatchSearchList"));
    EXPECT_EQ(list.GetCellText(0, 0), "红4");
    EXPECT_EQ(list.GetCellText(1, 5), "红3");  // The winner's name, with the winner's mark beside it.
    EXPECT_EQ(list.GetCellText(3, 0), "红1");
    Shot("event-states");
}

TEST_F(EventInquiresDlgTest, PagesOfEightWithTheTabsFollowing) {
    Open();
    EventMatchListAck ack{.signUpTime = 0};
    for (int32_t id = 1; id <= 20; ++id) ack.matches.push_back(Match(id, 1));
    Client().Push(ack);
    // Newest first, the pages hold 20 to 13, 12 to 5 and 4 to 1. On the third page both forward
    // buttons do nothing, so one step back lands on the second, headed by 红12.
    Play(R"(
        expect-text MatchSearchList "红20"
        click RightBtn
        click RightBtn
        expect-text MatchSearchList "红4"
        click RightBtn
        click RightPageBtn
        click LeftBtn
        expect-text MatchSearchList "红12"
    )");
    Client().Wait(50);
    auto& list = static_cast<Ctl2D::CCtlReportList&>(Client().Control("MatchSearchList"));
    EXPECT_EQ(list.GetRowCount(), 8);
    EXPECT_TRUE(static_cast<Ctl2D::CCtlButton&>(Client().Control("InquireNum1")).IsChecked());
    EXPECT_FALSE(static_cast<Ctl2D::CCtlButton&>(Client().Control("InquireNum2")).IsChecked());
    // Past 128 entries the rest are dropped.
    EventMatchListAck many{.signUpTime = 0};
    for (int32_t id = 1; id <= 140; ++id) many.matches.push_back(Match(id, 1));
    Client().Push(many);
    // Five back leads to the first page, where 128 stands on top because the end of the reply was
    // dropped and not its beginning.
    Play("click LeftPageBtn\nexpect-text MatchSearchList \"红128\"");
}

// The first five tabs keep their colour whatever the count; a later window greys those past the last page.
TEST_F(EventInquiresDlgTest, OnlyALaterWindowGreysTheTabsPastTheEnd) {
    const auto colours = [this] {
        std::vector<Color> all;
        for (int tab = 0; tab < 5; ++tab) {
            all.push_back(
                static_cast<Ctl2D::CCtlButton&>(Client().Control(Format("InquireNum%d", tab))).GetTextColor());
        }
        return all;
    };
    constexpr Color kNormal = 0xFFFFFCA5, kSelected = 0xFFFF7E00, kGrey = 0xFFC4C4C4;
    Open();
    const auto push = [this](int32_t count) {
        EventMatchListAck ack{.signUpTime = 0};
        for (int32_t id = 1; id <= count; ++id) ack.matches.push_back(Match(id, 1));
        Client().Push(ack);
        // The highest id heads the first page, so waiting for it proves that the new list is in
        // place; this holds while the dialog is on that page.
        Play(Format("expect-text MatchSearchList \"红%d\"", count));
        Client().Wait(50);
    };
    // Three pages.
    push(20);
    EXPECT_EQ(colours(), (std::vector<Color>{kSelected, kNormal, kNormal, kNormal, kNormal}));
    // Seven pages: the second window holds two of them.
    push(50);
    // Fifty matches make pages 0 to 6. One step and five more lead from page 0 to page 6, which
    // holds the last two, 红2 and 红1.
    Play("click RightBtn\nclick RightPageBtn\nexpect-text MatchSearchList \"红2\"");
    Client().Wait(50);
    // The window now starts at page 5: its first two tabs are pages 5 and 6, and the other three
    // would be 7 to 9, past the end.
    EXPECT_EQ(colours(), (std::vector<Color>{kNormal, kSelected, kGrey, kGrey, kGrey}));
    Play("click LeftPageBtn");
    Client().Wait(50);
    EXPECT_EQ(colours(), (std::vector<Color>{kNormal, kSelected, kNormal, kNormal, kNormal}));
}

TEST_F(EventInquiresDlgTest, TheSecondRefreshWithinFiveSecondsIsRefusedAndTheThirdPasses) {
    Open();
    // The opening request is forgotten first so that it cannot pass for the one the click sends.
    // The third click follows without a wait, so the refusal itself must lift the limit.
    Play(R"(
        forget-sent
        click Refresh
        expect-sent 61002
        click Refresh
        expect-box "您的点击速度太快，请休息一下"
        expect-not-sent 61002
        click Dialog-Close
        click Refresh
        expect-sent 61002
    )");
}

// The refresh after a successful sign-up is the dialog's own and is not held to the button's limit, so the success
// is what the player reads.
TEST_F(EventInquiresDlgTest, TheSignUpIsThePkLinesSecondChannelsAndTheServerTakesItOnce) {
    Open(Area::kContest, 1);
    Play(R"(
        unmute 61002
        click Refresh
        expect-text MatchSearchList "红方选手1"
        click Sign
        expect-shown SignDlg
        expect-hidden EventInquiresDlg
        expect-text BetTime "22:20"
    )");
    Shot("event-sign");
    Play(R"(
        forget-sent
        click SignUp
        expect-sent 61000
        expect-shown EventInquiresDlg
        expect-box "报名成功"
        expect-sent 61002
        click Dialog-Close
        click Sign
        click SignUp
        expect-box "已经报名"
    )");
}

TEST_F(EventInquiresDlgTest, OffThePkLinesSecondChannelTheSignUpSendsThePlayerThere) {
    Open(Area::kContest, 0);
    Play(R"(
        click Sign
        expect-box "请到PK星球报名"
        expect-hidden SignDlg
        expect-shown EventInquiresDlg
    )");
}

TEST_F(EventInquiresDlgTest, EveryRefusalHasItsText) {
    Open();
    const std::pair<int32_t, const char*> signUps[] = {
        {1, "比赛已经满员"}, {2, "已经报名"}, {7, "比赛已经开始无法献花"}, {9, "鲜花非100 的倍数"}};
    for (const auto& [result, text] : signUps) {
        Client().Push(EventSignUpAck{result});
        Client().ExpectBox(text);
    }
    // Sign-ups and gifts have separate tables: code 3 has a text here, while a sign-up refused
    // with 3 shows nothing.
    const std::pair<int32_t, const char*> gifts[] = {
        {3, "没有参赛选手"},     {4, "鲜花少于最小值"}, {5, "玩家鲜花太少"},      {6, "比赛没有找到"},
        {9, "鲜花非100 的倍数"}, {10, "赌博未开放"},    {12, "总鲜花数到达上限"}, {14, "参赛选手不能献花"}};
    for (const auto& [result, text] : gifts) {
        Client().Push(EventGiveAck{result});
        Client().ExpectBox(text);
    }
    Client().Push(EventMatchListAck{.signUpTime = 0, .result = 1});
    Client().ExpectBox("没有人比赛");
    Play("click Dialog-Close\nforget-sent");
    // Codes without a text do nothing.
    for (const CMsg& answer : {CMsg(EventSignUpAck{3}), CMsg(EventGiveAck{1})}) {
        Client().Push(answer);
        Play("wait 50\nexpect-no-box");
    }
    Play("wait 100\nexpect-not-sent 61002");
}

TEST_F(EventInquiresDlgTest, GiftsGoInHundredsToTheChosenSideOfTheMatchsOwnNumber) {
    Open();
    // The rows run backwards, so match 77, first in the reply, is row 1 and belongs to Buy1. A
    // number taken from the row or from the place in the reply would not be 77.
    Client().Push(EventMatchListAck{.signUpTime = 0, .matches = {Match(77, 0, 100, 0), Match(55, 0, 0, 300)}});
    Play(R"(
        expect-shown Buy1
        click Buy1
        expect-shown Gamble
        expect-hidden EventInquiresDlg
        expect-sent 61007 i32:77
        expect-sent 61009 str:"tester"
        click Ok
        expect-box "没有参赛选手"
        click Dialog-Close
    )");
    // Supporters that name another match change nothing about where the gift goes.
    Client().Push(EventSupportersAck{
        .flowerTotal = 900,
        .supporters = {
            {55, "红77", "甲", 100}, {55, "蓝77", "乙", 300}, {55, "红77", "丙", 200}, {55, "别人", "丁", 500}}});
    // The supporters name match 55, yet the gift still carries 77. Row 1 of the side list is blue.
    // An amount of 150 is refused and nothing is sent; three backspaces empty the box, and 0
    // passes as a multiple of 100 and is sent as it is.
    Play(R"(
        expect-text BetPlayerRed "红77"
        expect-text PrizeAllRed "100"
        expect-text CurAllPrize "100"
        expect-text BetPlayerList "丙"
        click DownBtn
        click-row Bet_list 1
        expect-text BetPlayerName "蓝77"
        click BetPlayerCost
        type "150"
        click Ok
        expect-box "鲜花非100 的倍数"
        expect-not-sent 61004
        click Dialog-Close
        click BetPlayerCost
        key Backspace
        key Backspace
        key Backspace
        type "0"
        click Ok
        expect-sent 61004 i32:77 str:"蓝77" i32:0
    )");
    Client().Wait(50);
    auto& supporters = static_cast<Ctl2D::CCtlReportList&>(Client().Control("BetPlayerList"));
    // A row for each supporter; each side fills its own column from the top, and one of neither side goes nowhere.
    EXPECT_EQ(supporters.GetRowCount(), 4);
    // A cell joins name, flowers and unit with tabs. 甲 and 丙 support red and take its first two
    // places, 乙 is alone in the blue column, and 丁 supports neither.
    EXPECT_EQ(supporters.GetCellText(0, 0), "甲\t100\t朵");
    EXPECT_EQ(supporters.GetCellText(1, 0), "丙\t200\t朵");
    EXPECT_EQ(supporters.GetCellText(0, 1), "乙\t300\t朵");
    EXPECT_EQ(supporters.GetCellText(1, 1), "");
    Play("click Cancel_2");
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(EventInquiresDlgTest, AGiftWaitsForTheSecurityPassword) {
    Open(0, 0, 4, "secure-bo");
    CSecurityPassword::Get().OnLoggedIn(true);
    Client().Push(EventMatchListAck{.signUpTime = 0, .matches = {Match(9, 0, 100, 0)}});
    Play("click Buy0");
    Client().Push(EventSupportersAck{.flowerTotal = 100});
    // The gift is held back with its match, side and amount and goes out by itself once the
    // password is accepted, without a second click on Ok.
    Play(R"(
        click DownBtn
        click-row Bet_list 0
        click BetPlayerCost
        type "200"
        click Ok
        expect-shown SecPassword
        expect-not-sent 61004
        type "abc"
        click OK
        expect-sent 61004 i32:9 str:"红9" i32:200
    )");
}

TEST_F(EventInquiresDlgTest, ASuccessfulGiftAsksForTheListAndTheSameRowsFlowersAgain) {
    Open();
    Client().Push(EventMatchListAck{.signUpTime = 0, .matches = {Match(9, 0, 100, 0)}});
    // The list request stays unanswered here, so the repeated 61007 takes its match from the row
    // chosen earlier.
    Play(R"(
        click Buy0
        expect-sent 61007 i32:9
        forget-sent
        push 61005 i32:0
        expect-box "献花成功"
        expect-sent 61002
        expect-sent 61007 i32:9
        expect-sent 61009
    )");
}

TEST_F(EventInquiresDlgTest, OwnRecordsShowTheirStateFivePerPage) {
    Open();
    Client().Push(EventMatchListAck{.signUpTime = 0, .matches = {Match(9, 0)}});
    Play("click Buy0");
    EventRecordsAck ack;
    // With state 2 the picture depends on whether the supported side won: record 2 has 红9 as
    // winner and shows the win, record 3 the loss. State 7 is unknown and shows the empty picture.
    for (uint8_t state : {0, 1, 2, 2, 7, 0}) {
        ack.records.push_back({.recordText = Format("记录%d", ack.records.size()),
                               .state = state,
                               .winnerName = ack.records.size() == 2 ? "红9" : "蓝9",
                               .supportedName = "红9",
                               .flowers = 100});
    }
    Client().Push(ack);
    Play("expect-text BetTimes0 \"记录0\"");
    Client().Wait(50);
    const std::pair<int, const char*> pictures[] = {{0, "EventInquires\\BetNotBegin.an"},
                                                    {1, "EventInquires\\BetPlaying.an"},
                                                    {2, "EventInquires\\BetWin.an"},
                                                    {3, "EventInquires\\BetLose.an"},
                                                    {4, "EventInquires\\empty.an"}};
    for (const auto& [row, picture] : pictures) {
        EXPECT_TRUE(ShowsPicture(&Client().Control(Format("BetStatus%d", row)), picture)) << row;
    }
    Play(R"(
        expect-text BetTimes1 "记录1"
        click RightButton
        expect-text BetTimes0 "记录5"
        expect-text BetTimes0 "100朵"
    )");
    // The second page holds one record, so the other slots must lose both text and picture of the
    // page before.
    EXPECT_EQ(Client().TextOf("BetTimes1"), "");
    EXPECT_TRUE(ShowsPicture(&Client().Control("BetStatus1"), "EventInquires\\empty.an"));
}

TEST_F(EventInquiresDlgTest, ShortRepliesAreDroppedAndChangeNothing) {
    Open();
    Client().Push(EventMatchListAck{.signUpTime = 0, .matches = {Match(5, 0)}});
    Play("expect-text MatchSearchList \"红5\"");
    // Three bytes are too few for any of these replies. Each is dropped with a logged error before
    // the dialog can act on it, so the earlier list stays and no box appears.
    for (MsgId id : {61001, 61003, 61008, 61010}) {
        Client().Push(CMsg(id, Bytes{0, 0, 0}));
        Client().ExpectError(Format("message %d dropped", id));
    }
    Play("expect-text MatchSearchList \"红5\"\nexpect-no-box");
}

TEST_F(EventInquiresDlgTest, TheMailButtonIsTheSquaresOnThePkLine) {
    Open(Area::kContest, 0, -1);
    Play("expect-shown Mail\nclick Mail");
    // The click leaves the dialog open and merely marks the wish for the mailbox; acting on it is
    // up to the screen that opened it.
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->IsMailRequested());
}

TEST_F(EventInquiresDlgTest, ElsewhereTheMailButtonIsHidden) {
    Open(Area::kContest, 0, 4);
    Play("expect-hidden Mail");
}

TEST_F(CClientTest, TheHallOpensTheMailboxInPlaceOfTheEventDialog) {
    Play("include to-hall.txt");
    CRoomData::Get().m_wAreaId = Area::kContest;
    IState& hall = *CStateMgr::Get().GetCurrentState();
    // In the real hall the same click has its effect: this dialog goes and the mailbox opens.
    hall.Open<CEventInquiresDlg>();
    Play("click Mail\nexpect-shown MailShowList");
    EXPECT_EQ(hall.Dialogs().Find<CEventInquiresDlg>(), nullptr);
}

}  // namespace

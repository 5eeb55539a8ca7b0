#include "dialog/angel/AngelDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/angel/AngelRules.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "drive/Controls.h"
#include "net/msg/Hall.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

TEST(AngelRulesTest, AWishTellsItsRewardByRangeThenHowTheDevotionMoved) {
    struct Case {
        int32_t reward;
        AngelSide angel;
        uint8_t penalty;
        std::string_view text;
    };
    const Case cases[] = {
        {30201, AngelSide::Light, 0,
         "许愿成功啦！您获得了运动夹克,快去邮箱领取吧，光天使虔诚度增加1点，暗天使虔诚度降低5点"},
        {-100000, AngelSide::Dark, 1, "许愿成功啦！您获得了7个星座精灵，暗天使虔诚度增加1点，光天使虔诚度降低1点"},
        {-199999, AngelSide::Light, 2, "许愿成功啦！您获得了7个星座精灵，光天使虔诚度增加1点"},
        {-99999, AngelSide::Dark, 2, "，暗天使虔诚度增加1点"},
        {-1, AngelSide::Light, 3, ""},
        {-200000, AngelSide::Light, 9, "许愿成功啦！您获得了7经验"},
        {-300000, AngelSide::Dark, 0, "许愿成功啦！您获得了7G币，暗天使虔诚度增加1点，光天使虔诚度降低5点"},
        {-499999, AngelSide::Light, 2, "许愿成功啦！您获得了7魅力，光天使虔诚度增加1点"},
        {-500000, AngelSide::Light, 2, "许愿成功啦！您获得了7知名度，光天使虔诚度增加1点"},
        {std::numeric_limits<int32_t>::min(), AngelSide::Dark, 2, "许愿成功啦！您获得了7知名度，暗天使虔诚度增加1点"},
    };
    for (const Case& c : cases) {
        const WishAck ack{.reward = c.reward, .itemName = "运动夹克", .amount = 7};
        EXPECT_EQ(WishResultText(ack, c.angel, c.penalty), c.text) << c.reward;
    }
}

TEST(AngelRulesTest, OnlyLevelsOneToFiveHavePoints) {
    EXPECT_EQ(AngelLevelPoints(0), std::nullopt);
    EXPECT_EQ(AngelLevelPoints(1), 100);
    EXPECT_EQ(AngelLevelPoints(5), 1500);
    EXPECT_EQ(AngelLevelPoints(6), std::nullopt);
    EXPECT_EQ(AngelLevelPoints(255), std::nullopt);
}

class AngelDlgTest : public CClientTest {
protected:
    template <class Dialog>
    void OpenOnBlankScreen() {
        StartOnBlankScreen();
        FetchOwnRecord();
        CStateMgr::Get().GetCurrentState()->Open<Dialog>();
    }

    static std::vector<std::string> Column(std::string_view list, int column) {
        const auto& control = dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl(list));
        std::vector<std::string> texts;
        for (int row = 0; row < control.GetRowCount(); ++row) texts.push_back(*control.GetCellText(row, column));
        return texts;
    }

    /// What a control's tip says, or "none" without one.
    static std::string TipOf(std::string_view name) {
        const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(name);
        return control && control->GetTipWindow() ? VisibleText(*control->GetTipWindow()) : std::string("none");
    }

    /// The dark angel's list, as the blank screen's navigation state gives, with a first page of the test's own.
    void OpenListWith(const WishListAck& firstPage) {
        OpenOnBlankScreen<CWishListDlg>();
        Play("mute 57011");
        Client().ExpectSent(WishListReq::kId);
        Client().Push(firstPage);
    }

    /// A first page of `total` rows, then the second and third asked for before either has arrived.
    void AskTwoPagesAhead(int32_t total) {
        OpenListWith(Page(total, 'a', 7));
        Play(R"~(
        expect-text WishReportList "a0"
        click WishNum1
        expect-sent 57011 u8:1 i32:1
        click WishNum2
        expect-sent 57011 u8:1 i32:2
        )~");
    }

    /// A page of a test's own, the rows named by the page's letter.
    static WishListAck Page(int32_t total, char letter, int rows) {
        WishListAck ack{.total = total};
        for (int row = 0; row < rows; ++row)
            ack.rows.push_back({Format("%s%d", std::string(1, letter), row), "wish", ""});
        return ack;
    }
};

// A level that no picture or table has is left out; what the reply says of the other angel and the bouquets stands.
TEST_F(AngelDlgTest, ALevelOutsideOneToFiveShowsNoPictureAndKeepsItsPointTexts) {
    OpenOnBlankScreen<CWishDlg>();
    Play("mute 57000");
    Client().Push(AngelStatusAck{.light = {2, 150}, .dark = {1, 20}, .bouquets = 4});
    Play(R"~(
        expect-shown wishlvw1
        expect-text wishpointw0 "(150/300)"
        push 57001 i32:0 u8:9 i32:700 u8:3 i32:400 i32:6 u8:0
        expect-text MyMoney "6"
        expect-hidden wishlvw1
        expect-hidden wishlvw4
        expect-text wishpointw0 "(150/300)"
        expect-text wishpointw1 "(升级还需150点虔诚度)"
        expect-shown wishlvb2
        expect-text wishpointb0 "(400/600)"
        push 57001 i32:-1
        expect-shown wishlvb2
    )~");
}

TEST_F(AngelDlgTest, TheAngelShowsNoHeartForALevelItCannotMean) {
    StartOnBlankScreen();
    FetchOwnRecord();
    AngelDlgMgr().m_byAngel = 1;
    Play("mute 57000");
    CStateMgr::Get().GetCurrentState()->Open<CAngelDlg>();
    Client().ExpectSent(AngelStatusReq::kId);
    Play(R"~(
        expect-shown AngelbgB
        push 57001 i32:0 u8:1 i32:0 u8:3 i32:320 i32:2 u8:1
        expect-shown AngelHeart2
        expect-hidden AngelHeart3
    )~");
    EXPECT_EQ(TipOf("AngelHeartTip"), "等级：3（320），升级需要280");
    EXPECT_EQ(TipOf("AngelMyMoneyTip"), "天使花束：2");
    Play(R"~(
        push 57001 i32:0 u8:1 i32:0 u8:9 i32:900 i32:5 u8:1
        expect-text AngelMyMoney "5"
        expect-shown AngelHeart2
        expect-hidden AngelHeart3
    )~");
    EXPECT_EQ(TipOf("AngelHeartTip"), "等级：3（320），升级需要280");
    EXPECT_EQ(TipOf("AngelMyMoneyTip"), "天使花束：5");
    Play(R"~(
        push 57008 i32:-5
        expect-box "天使花束礼包"
        click Dialog-Close
        push 57008 i32:-3
        wait 50
        expect-no-box
        push 57008 i32:-4
        expect-box "许愿内容过长"
        click Dialog-Close
        push 57008 i32:0 u8:0 i32:-100000 i32:3
        expect-box "许愿成功啦！您获得了3个星座精灵，暗天使虔诚度增加1点，光天使虔诚度降低1点"
        expect-sent 57000
    )~");
}

// With a partner the wish may be for two, and silent; the composer's text goes as typed.
TEST_F(AngelDlgTest, AWishForTwoNamesThePartnerAndGoesSilently) {
    StartOnBlankScreen();
    FetchOwnRecord().m_szPartnerName = "小月";
    AngelDlgMgr().m_byAngel = 1;
    CStateMgr::Get().GetCurrentState()->Open<CAngelDlg>();
    Play(R"~(
        expect-text AngelMyMoney "3"
        click MakeOneWish
        expect-enabled couplecheck
        click couplecheck
        expect-text nickname "tester,小月"
        click couplecheck
        expect-text nickname "tester"
        click couplecheck
        click wishsilently
        click content
        type "一起跳舞"
        click wishput
        expect-box "许愿后将得到暗天使的回馈大礼，许愿会消耗1朵天使花束"
        click Dialog-Cancel
        expect-not-sent 57007
        expect-shown WinMakeWish
        click wishput
        click Dialog-OK
        expect-sent 57007 u8:1 u8:3 u8:0 u8:1 u8:1 str:"一起跳舞"
        expect-hidden WinMakeWish
        expect-text LabelAngel "暗天使虔诚度增加1点，光天使虔诚度降低5点"
    )~");
}

// The tips name what the catalogue knows; a gift hovered grows, and only a model turns.
TEST_F(AngelDlgTest, TheShowcaseTipsWhatItKnowsAndTurnsOnlyModels) {
    StartOnBlankScreen();
    FetchOwnRecord();
    CItemInfoMgr::Get().SyncItemInfo();
    ASSERT_TRUE(Client().WaitUntil([] { return CItemInfoMgr::Get().IsReady(); }));
    Play("mute 57019");
    CStateMgr::Get().GetCurrentState()->Open<CAngelGiftDlg>();
    Client().ExpectSent(AngelGiftsReq::kId);
    AngelGiftsAck gifts;
    gifts.gifts.fill({30101, 31101});
    gifts.gifts[1] = {1000008, 1000003};  // Pets that the mall does not sell.
    Client().Push(gifts);
    Play("wait 800");
    EXPECT_EQ(TipOf("AvatarButton0"), "火焰刺头");
    EXPECT_EQ(TipOf("AvatarButton1"), "");
    const auto view = [](const char* name) -> Ctl2D::CCtlAvtShow& {
        return dynamic_cast<Ctl2D::CCtlAvtShow&>(*CQelUIMgr::Get().FindControl(name));
    };
    Play("hover AvatarButton0\nwait 300");
    EXPECT_FLOAT_EQ(view("Avatar0").GetOrbit().zoom, 1 + CAngelGiftDlg::kHoverGrowth);
    EXPECT_NE(view("Avatar0").GetOrbit().yaw, 0);
    Play("hover AvatarButton1\nwait 300");
    EXPECT_FLOAT_EQ(view("Avatar0").GetOrbit().zoom, 1);
    EXPECT_EQ(view("Avatar0").GetOrbit().yaw, 0);
    EXPECT_FLOAT_EQ(view("Avatar1").GetOrbit().zoom, 1 + CAngelGiftDlg::kHoverGrowth);
    EXPECT_EQ(view("Avatar1").GetOrbit().yaw, 0);

    gifts.gifts[0] = {31101, 31102};
    Client().Push(gifts);
    Play("wait 100");
    EXPECT_EQ(TipOf("AvatarButton0"), "糖果双马尾");
}

// The server names a count of rows; a page shows as many as it has, and the rest are not written past its end.
TEST_F(AngelDlgTest, APageOfTwentyRowsShowsAndKeepsSeven) {
    OpenListWith(Page(20, 'a', 20));
    Play(R"~(
        expect-text WishReportList "a6"
        expect-text WishNum2 "3"
        click WishNum1
        expect-sent 57011 u8:1 i32:1
    )~");
    EXPECT_EQ(Column("WishReportList", 0).size(), 7u);
    EXPECT_EQ(Column("WishReportList", 0).back(), "a6");
    Play("click WishNum0\nexpect-not-sent 57011\nexpect-text WishReportList a0");
}

// Replies come in the order of the requests, so each is kept as the page that was asked for, even when the player
// has moved on meanwhile; and with three pages the jumps stay on pages that exist.
TEST_F(AngelDlgTest, RepliesAreKeptAsThePagesAskedForAndJumpsStayOnPagesThatExist) {
    AskTwoPagesAhead(17);
    Client().Push(Page(17, 'b', 7));
    Play("wait 100");
    EXPECT_EQ(Column("WishReportList", 0).front(), "a0");
    Client().Push(Page(17, 'c', 3));
    Play("expect-text WishReportList c2");
    EXPECT_EQ(Column("WishReportList", 0), (std::vector<std::string>{"c0", "c1", "c2", "", "", "", ""}));
    Play(R"~(
        click WishNum1
        expect-text WishReportList "b6"
        expect-not-sent 57011
        click WishNum3
        expect-text WishReportList "b6"
        click WishListR
        expect-text WishNum0 "1"
        expect-text WishReportList "b6"
        click WishListNext
        expect-text WishNum0 "1"
        expect-text WishReportList "c0"
        click WishListPre
        expect-text WishNum0 "1"
        click WishListL
        expect-text WishReportList "a0"
        expect-not-sent 57011
    )~");
}

// A refused page still answers its request: the page asked after it is kept as its own, and the refused one is
// asked for again when it is shown.
TEST_F(AngelDlgTest, ARefusedPageLeavesThePagesAfterItInTheirPlaces) {
    AskTwoPagesAhead(30);
    Play("push 57012 i32:-1");
    Client().Push(Page(30, 'c', 7));
    Play("expect-text WishReportList c0\nclick WishNum1\nexpect-sent 57011 u8:1 i32:1");
    Client().Push(Page(30, 'b', 7));
    Play("expect-text WishReportList b0");
}

// Each list's layout has room for every row of its page.
TEST_F(AngelDlgTest, EachListShowsAWholePage) {
    const auto shownRows = [](std::string_view list) {
        return dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl(list)).GetVisibleRows();
    };
    OpenOnBlankScreen<CWishListDlg>();
    Play("expect-shown WishReportList");
    EXPECT_EQ(shownRows("WishReportList"), CWishListDlg::kRows);
    CStateMgr::Get().GetCurrentState()->Open<CWishGiftListDlg>();
    Play("expect-shown WishGiftReportList");
    EXPECT_EQ(shownRows("WishGiftReportList"), CWishGiftListDlg::kRows);
}

TEST_F(AngelDlgTest, AnEmptyListShowsOnePageOfEmptyRows) {
    OpenOnBlankScreen<CWishGiftListDlg>();
    Play("mute 57013");
    Client().ExpectSent(WishGiftListReq::kId);
    Play(
        "push 57014 i32:0 i32:0 u8:0 i32:0\nwait 100\nclick WishGiftNum1\nclick WishGiftListNext\nclick WishGiftListR");
    EXPECT_EQ(Column("WishGiftReportList", 2), std::vector<std::string>(10));
    Play("expect-not-sent 57013");
}

TEST_F(AngelDlgTest, TheLargestTotalStillReachesItsLastPage) {
    OpenOnBlankScreen<CWishGiftListDlg>();
    Play(R"~(
        mute 57013
        push 57014 i32:0 i32:2147483647 u8:0 i32:1 str:a str:b str:c
        expect-text WishGiftReportList "a"
        click WishGiftListR
        expect-sent 57013 i32:214748360
        expect-text WishGiftNum4 "214748365"
        click WishGiftListNext
        expect-sent 57013 i32:214748364
        push 57014 i32:0 i32:2147483647 u8:0 i32:0
        push 57014 i32:0 i32:2147483647 u8:0 i32:10 str:l str:m str:n str:o str:p str:q str:r str:s str:t str:u str:v str:w str:x str:y str:z str:0 str:1 str:2 str:3 str:4 str:5 str:6 str:7 str:8 str:9 str:z str:y str:x str:w str:last
        expect-text WishGiftReportList "last"
    )~");
}

// The carnival in a room: a guest who is ready may not leave for the star agency.
TEST_F(AngelDlgTest, AReadyGuestIsToldToTakeBackTheReadyBeforeTheStarAgency) {
    StartOnBlankScreen(StateId::Room);
    CPlayerInfo& own = FetchOwnRecord();
    CRoomData& room = CRoomData::Get();
    room.m_byOwnSlot = 1;
    room.m_byMasterSlot = 0;
    own.m_byReady = 1;
    room.m_apPlayer[1] = &own;
    CStateMgr::Get().GetCurrentState()->Open<CCarnieDlg>();
    Play(R"~(
        click SuperStarCheck
        expect-box "准备状态下无法进入经纪公司，请先取消准备！"
        click Dialog-Close
        expect-shown wincarnieCheck
    )~");
    own.m_byReady = 0;
    // The blank screen has no way to the agency, so nothing is given back.
    Play("click SuperStarCheck\nexpect-no-box\nexpect-not-sent 3005");
    room.m_apPlayer[1] = nullptr;
}

// While the carnival is open it keeps the rainbow state that its request brings, as the screens do.
TEST_F(AngelDlgTest, TheCarnivalKeepsTheRainbowStateAndTellsOfADatabaseError) {
    StartOnBlankScreen();
    FetchOwnRecord();
    CStateMgr::Get().GetCurrentState()->Open<CCarnieDlg>();
    Play(R"~(
        expect-shown wincarnieCheck
        push 63301 i32:-1
        expect-box "数据库错误"
        click Dialog-Close
        push 63301 i32:-2
        wait 100
        expect-no-box
        push 63301 i32:0 u8:4 u8:1 u8:3 u8:0 i32:0 i32:0 i32:0
        wait 100
    )~");
    EXPECT_EQ(CPlayerInfoMgr::Get().Rainbow().m_byRainbowTask, 4);
}

// The game room answers the state that its carnival asked for as the hall does: it keeps it and opens the rainbow
// tasks.
TEST_F(AngelDlgTest, TheGameRoomKeepsTheRainbowStateItsCarnivalBrings) {
    Play("include to-room.txt");
    Client().Push(RainbowTasksAck{.bytes = {5, 1, 2, 0}, .values = {0, 3, 0}});
    Play("expect-shown RainbowMissionABGRoot\nexpect-text RainbowMissionNumBG 3");
    EXPECT_EQ(CPlayerInfoMgr::Get().Rainbow().m_byRainbowTask, 5);
    EXPECT_EQ(CPlayerInfoMgr::Get().Rainbow().m_byRing, 2);
}

}  // namespace

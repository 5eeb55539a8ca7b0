#include "dialog/star/RankDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "data/star/SuperStarData.h"
#include "net/msg/StarRecords.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

// The stand-in ranks 25 agencies, "星光经纪1" first, and places the player 57th.
class RankDlgTest : public CClientTest {
protected:
    void SetUp() override {
        StartOnBlankScreen();
        FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("SuperStarDialog\\RankDlg\\");
        CStateMgr::Get().GetCurrentState()->Open<CRankDlg>();
        Play("expect-shown WinMainEffect\nexpect-sent 63084 i32:0");
    }

    /// A page of `total` agencies named "agency" and their positions.
    template <class Ack>
    static Ack Page(int32_t page, int32_t total, int32_t ownRank) {
        Ack ack;
        ack.total = total;
        ack.ownName = "me";
        ack.ownRank = ownRank;
        ack.page = page;
        for (int32_t position = page * 10; position < std::min(page * 10 + 10, total); ++position) {
            ack.rows.push_back({Format("agency%d", position), position, 0, 50 - position});
        }
        return ack;
    }

    bool IsChecked(std::string_view tab) { return dynamic_cast<Ctl2D::CCtlButton&>(Client().Control(tab)).IsChecked(); }
};

TEST_F(RankDlgTest, TheLevelRankingPagesWithMarksAndTheOwnRowBeyondIt) {
    EXPECT_TRUE(IsChecked("Btn_RankLevel"));
    Play(R"(
        expect-text Lab_RankPage 1/3
        expect-shown Lab_RankNo0
        expect-shown Lab_RankNo2
        expect-hidden Lab_RankList_No_0
        expect-text Lab_RankList_No_3 4
        expect-text Lab_RankList_Name_0 星光经纪1
        expect-text Lab_RankList_Money_1 "49 级"
        expect-shown Lab_RankLevelTitle
        expect-text Lab_RankList_NoName_No 57
        expect-disabled Btn_RankPrePage
        expect-enabled Btn_RankNextPage
        expect-hidden Btn_RankAll
        expect-hidden Btn_RankFriends
    )");
    // Two pages forward before either reply: each is read as the page it asked for.
    Play(R"(
        mute 63084
        click Btn_RankNextPage
        click Btn_RankNextPage
        expect-sent 63084 i32:1
        expect-sent 63084 i32:2
        expect-text Lab_RankPage 3/3
        expect-disabled Btn_RankNextPage
    )");
    for (int32_t page : {1, 2}) Client().Push(Page<StarLevelRankAck>(page, 25, 57));
    Play(R"(
        expect-text Lab_RankList_Name_4 agency24
        expect-hidden Lab_RankList_Name_5
        expect-hidden Lab_RankNo0
        forget-sent
        click Btn_RankPrePage
        expect-text Lab_RankPage 2/3
        expect-text Lab_RankList_Name_0 agency10
        expect-text Lab_RankList_No_9 20
        expect-not-sent 63084
    )");
    EXPECT_EQ(CSuperStarData::Get().levelRanking.entries.size(), 25u);
}

TEST_F(RankDlgTest, TheSalesTabStartsAtItsFirstPageAndAnEmptyRankingShowsNoRows) {
    Play(R"(
        click Btn_RankNextPage
        click Btn_RankSell
        expect-sent 63086 i32:0
        expect-text Lab_RankPage 1/3
        expect-text Lab_RankList_Money_0 "$ 300000"
        expect-hidden Lab_RankLevelTitle
    )");
    EXPECT_TRUE(IsChecked("Btn_RankSell"));
    EXPECT_FALSE(IsChecked("Btn_RankLevel"));
    // An own rank within the list hides the own row; a refresh starts again at the first page.
    Client().Push(Page<StarSellRankAck>(0, 20, 8));
    Play(R"(
        expect-hidden Lab_RankList_NoName_No
        expect-text Lab_RankPage 1/2
        expect-text Lab_RankList_Name_9 agency9
        push 63087 i32:0 i32:0 str:"me" i32:8 u8:0 i32:100
        expect-text Lab_RankPage 1/0
        expect-hidden Lab_RankList_No_0
        expect-disabled Btn_RankPrePage
        expect-disabled Btn_RankNextPage
        click Btn_RankRef
        expect-sent 63086 i32:0
    )");
}

// A page whose reply came only after it was given up is not taken for the page asked for since: that one is read as
// its own page, and the late one is dropped.
TEST_F(RankDlgTest, APageGivenUpDoesNotShiftTheLaterPages) {
    Play(R"(
        hold 63084
        click Btn_RankNextPage
        expect-sent 63084 i32:1
        wait 30500
        click Btn_RankNextPage
        expect-sent 63084 i32:2
        release 63084
        wait 100
    )");
    const auto& entries = CSuperStarData::Get().levelRanking.entries;
    EXPECT_EQ(entries.size(), 15u);
    EXPECT_FALSE(entries.contains(10)) << "the late page was kept";
    EXPECT_TRUE(entries.contains(24)) << "the last page was not read as its own";
}

// A reply lost for good does not put the pages asked for after it on the page before their own: their rows name them.
TEST_F(RankDlgTest, APageWhoseReplyIsLostLeavesTheLaterPagesTheirOwn) {
    Play(R"(
        mute 63084
        click Btn_RankNextPage
        click Btn_RankNextPage
        expect-sent 63084 i32:2
    )");
    Client().Push(Page<StarLevelRankAck>(2, 25, 57));
    Play("wait 50");
    // Held by position; the list shows no row past the number held, so these stay hidden until page 1 comes.
    const auto& entries = CSuperStarData::Get().levelRanking.entries;
    ASSERT_TRUE(entries.contains(24)) << "the last page was not read as its own";
    EXPECT_EQ(entries.at(24).nameText, "agency24");
    EXPECT_FALSE(entries.contains(10));
    Play("click Btn_RankRef\nexpect-sent 63084 i32:0");
    Client().Push(Page<StarLevelRankAck>(0, 25, 57));
    Play("expect-text Lab_RankPage 1/3\nexpect-text Lab_RankList_Name_0 agency0");
}

// Read by hand, since their rows depend on the page asked for; the storms still have to know them.
TEST_F(RankDlgTest, BothRepliesAreKnownWithAShapeThatHasRows) {
    const std::vector<KnownMessage> known = KnownMessages();
    for (const MsgId id : {StarLevelRankAck::kId, StarSellRankAck::kId}) {
        const auto found = std::ranges::find(known, id, &KnownMessage::id);
        ASSERT_NE(found, known.end()) << id;
        EXPECT_EQ(StarRankingAck::Read(CMsg(id, found->example), 0).rows.size(), 10u) << id;
    }
}

TEST_F(RankDlgTest, EscapeClosesTheDialog) {
    Play("key Escape\nwait 500\nexpect-hidden WinMainEffect");
}

}  // namespace

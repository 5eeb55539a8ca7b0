/*
 * Plays both the player and the server for the activity dialog. Open feeds in a table of
 * activities as a downloaded file and opens the dialog on it; the tests then click through the
 * selection, event and exchange windows or push answers, and read back labels, rows and message
 * boxes. The fixture keeps the screen and a version counter between calls of Open.
 */
#include "dialog/activity/ActDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Hall.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

// The number becomes the prize's id. Only the male side takes the ways, because the tests run with
// a male player; the female side keeps zeros. The dialog's exchange kind follows from them: {0, 2}
// gives 2 and {0, 0} gives 0 in the tests below.
ActPrizeItem Prize(int32_t cost, std::array<int32_t, 2> ways = {1, 0}) {
    return {.id = cost, .female = {31201, {}}, .male = {30201, ways}};
}

// Dates, hours and level limit are fixed here, and the label texts expected further down depend on
// them.
ActPrizeActivity Activity(std::string_view title, int32_t kind, std::vector<ActPrizeItem> prizes) {
    ActPrizeActivity activity;
    activity.title = title;
    activity.firstDate = "20260301";
    activity.secondDate = "20261231";
    activity.kind = kind;
    activity.levelLimit = 7;
    activity.startHour = 9;
    activity.endHour = 21;
    activity.prizes = std::move(prizes);
    return activity;
}

class ActDlgTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen();
        FetchOwnRecord();
        // The hall's own pictures.
        CUIPicMgr::Get().LoadPics("ActDlg\\");
        // Muted messages still count as sent, as the expect-sent of 2094 further down shows.
        Play("mute 2090\nmute 2094");
    }

    /// Gives the prize manager these activities, as a download would, and opens the dialog on them.
    CActDlg& Open(std::vector<ActPrizeActivity> activities) {
        CByteWriter file;
        // The version rises with each call, so a second table in the same test never carries the
        // version of the first.
        WriteRecord(file, ActPrizeTable{std::to_string(++m_nVersion), std::move(activities)});
        ActPrizeFileAck piece;
        // The total equals the bytes of this one piece, which makes the download complete with a
        // single message. The size is read before Take hands the bytes over.
        piece.totalSize = static_cast<int32_t>(file.Size());
        piece.bytes = file.Take();
        Client().Push(piece);
        // Gives the pushed piece time to be handled before the dialog opens.
        Play("wait 100");
        return *m_pScreen->Open<CActDlg>().operator->();
    }

    // A missing control, or one that is not a label, gives "?", so it can't be mistaken for an
    // empty label.
    static std::string TextOf(std::string_view control) {
        const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(CQelUIMgr::Get().FindControl(control));
        return label ? std::string(label->GetText()) : "?";
    }

    // Gives -1 for a missing list, which keeps it apart from a list with 0 rows.
    static int Rows(std::string_view list) {
        const auto* rows = dynamic_cast<const Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl(list));
        return rows ? rows->GetRowCount() : -1;
    }

    IState* m_pScreen = nullptr;
    int m_nVersion = 0;
};

TEST(ActDlgDates, AreWrittenWithPointsWhenTheyAreEightDigits) {
    EXPECT_EQ(CActDlg::DateText("20260301"), "2026.03.01");
    EXPECT_EQ(CActDlg::DateText("2026031"), "2026031");
    // Eight characters are not enough: this text has the right length but isn't all digits, so it
    // stays as it is.
    EXPECT_EQ(CActDlg::DateText("2026-3-1"), "2026-3-1");
    EXPECT_EQ(CActDlg::DateText(""), "");
}

TEST_F(ActDlgTest, OffersTheActivitiesAfterTheFirstAndShowsTheProgressOfEach) {
    const CActDlg& dialog = Open({Activity("春", 1, {Prize(3, {0, 2})}), Activity("夏", 1, {Prize(5)})});
    // Three counts travel in one number, three decimal digits for each of the lower two: 12034056
    // splits into 12, 34 and 56, one for each label checked below.
    Client().Push(ActivityProgressAck{0, 12 * 1000000 + 34 * 1000 + 56});
    Client().ExpectSent(BagListReq::kId);
    Client().ExpectSent(ActivityListReq::kId);
    Play("expect-enabled ActSelBtn1\nexpect-disabled ActSelBtn2\nexpect-disabled ActSelBtn4");
    Client().ExpectText("LabelActSelName1", "春");
    Client().ExpectText("LabelActSelTime1", "活动时间:2026.03.01~2026.12.31");
    EXPECT_EQ(TextOf("LabelTimeStart"), "活动时间:2026.03.01~2026.12.31");
    EXPECT_EQ(TextOf("LabelTimeSect"), "开始时段:9:00 ~ 21:00");
    EXPECT_EQ(TextOf("LabelLevel"), "等级限制:7级以上玩家");
    EXPECT_EQ(TextOf("Labelziyou"), "完成: 12盘");
    EXPECT_EQ(TextOf("degreedata2"), "完成: 34盘");
    EXPECT_EQ(TextOf("degreedata3"), "完成: 56盘");
    EXPECT_EQ(dialog.GetExchangeKind(), 2);

    Play("click ActSelBtn1\nexpect-shown ActDlg_Event\nexpect-hidden ActDlg_Sel");
    EXPECT_EQ(dialog.GetPage(), CActDlg::kFirstActivity);
    Play("key Escape\nwait 500\nexpect-hidden ActDlg_Event");
}

TEST_F(ActDlgTest, AnswersThatComeBeforeTheFirstFrameWaitAndAreHandledOneAFrameInTheirOrder) {
    CActDlg& dialog = Open({Activity("春", 1, {Prize(1)}), Activity("夏", 1, {Prize(1)})});
    // Handed straight to the dialog before it has had a frame, so it must hold them back. The
    // first frame only loads it; the next three handle one answer each. With the refusal between
    // two progress answers, a swapped order would show as a label that already reads 2 when the
    // box appears.
    dialog.OnNetMsg(ActivityProgressAck{0, 1 * 1000000});
    dialog.OnNetMsg(ActivityExchangeAck{-2});
    dialog.OnNetMsg(ActivityProgressAck{0, 2 * 1000000});
    Play("wait 10");
    ASSERT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(TextOf("Labelziyou"), "");
    Play("wait 10");
    EXPECT_EQ(TextOf("Labelziyou"), "完成: 1盘");
    Play("expect-no-box\nwait 10");
    Client().ExpectBox("每天最多只能兑换2次");
    EXPECT_EQ(TextOf("Labelziyou"), "完成: 1盘");
    Play("wait 10");
    EXPECT_EQ(TextOf("Labelziyou"), "完成: 2盘");
}

TEST_F(ActDlgTest, WithoutActivitiesOffersNothingAndItsPrizesDoNotPage) {
    const CActDlg& dialog = Open({});
    Play("expect-disabled ActSelBtn1\nexpect-shown ActDlg_Sel");
    EXPECT_EQ(TextOf("LabelTimeStart"), "");
    EXPECT_EQ(dialog.GetExchangeKind(), 0);
    Play("click ActDlg_Sel_close\nwait 500");

    // An activity without prizes: the exchange window stays empty, and paging stays at the first.
    const CActDlg& empty = Open({Activity("春", 1, {}), Activity("夏", 1, {})});
    // Paging wraps around when there are prizes, so an empty list is the case where stepping back
    // could leave the valid range; the index must stay 0.
    Play("click ActSelBtn1\nclick redeem\nexpect-shown MoShiClass\nclick prev\nclick next\nclick confirmChange");
    EXPECT_EQ(empty.GetPrizeIndex(), 0);
    EXPECT_EQ(Rows("PrizeList"), 0);
    Play("expect-sent 2094 u32:0 u32:0 u32:0");
}

TEST_F(ActDlgTest, TheExchangeWindowNamesThreePrizesForThePlayersGender) {
    const std::vector prizes = {Prize(1), Prize(2), Prize(3), Prize(4), Prize(5, {0, 0})};
    const CActDlg& dialog = Open({Activity("春", 1, prizes), Activity("夏", 1, prizes)});
    // The prizes carry ways for the male side only, so the expectations below hold for a male
    // player alone.
    ASSERT_TRUE(OwnPlayer() && OwnPlayer()->m_bySex == kMale);
    Play("click ActSelBtn1\nclick redeem\nexpect-shown MoShiClass");
    Client().ExpectText("PrizeList", "普通点数:1");
    EXPECT_EQ(Rows("PrizeList"), CActDlg::kListedPrizes);
    // The two prizes beyond the window's words are reached by paging only.
    Play("click prev");
    // Going back from the first prize wraps to the fifth, which was built without ways and
    // therefore has exchange kind 0. Going forward wraps to the first again.
    EXPECT_EQ(TextOf("Labelidx"), "奖品5");
    EXPECT_EQ(dialog.GetExchangeKind(), 0);
    Play("click next");
    EXPECT_EQ(TextOf("Labelidx"), "奖品1");
    Play("click-row PrizeList 2");
    EXPECT_EQ(TextOf("Labelidx"), "奖品3");
    EXPECT_EQ(dialog.GetPrizeIndex(), 2);
    Play("click closeMoShi\nexpect-enabled ActDlg");
    // Closing the exchange window forgets the chosen row: index 2 goes back to 0.
    EXPECT_EQ(TextOf("Labelidx"), "奖品1");
    EXPECT_EQ(dialog.GetPrizeIndex(), 0);
    Play("click ActDlg_Event_close\nwait 500");

    // A third activity is needed here, because with two the second button stays disabled.
    Open({Activity("春", 1, prizes), Activity("夏", 1, prizes), Activity("秋", 1, prizes)});
    Play("click ActSelBtn2\nclick redeem\nexpect-shown MoShiClass");
    Client().ExpectText("PrizeList", "恋爱物语 男装(7天)");
    Client().ExpectText("PrizeList", "兑换:3");
}

TEST_F(ActDlgTest, ExchangeAndPrizeAnswersSayWhatHappened) {
    Open({Activity("春", 1, {Prize(1)}), Activity("夏", 1, {Prize(1)})});
    struct Case {
        int32_t result;
        uint32_t kind;
        std::string_view text;
    };
    // For result 0 the kind picks the text, 2 for charm and 1 for a prize sent by mail. The
    // refusals are told apart by the result alone, with kind 0.
    const Case exchanges[] = {{0, 2, "活动魅力值奖励兑换成功"},
                              {0, 1, "系统已送出奖品，请去邮箱查看"},
                              {1, 0, "您还未达到换取所需条件，请继续努力吧~"},
                              {-1, 0, "活动限制数据库错误"},
                              {-2, 0, "每天最多只能兑换2次"},
                              {-3, 0, "同一奖品一天只能兑换1次"},
                              {7, 0, "您今天已经兑换过了奖品，请明天兑换吧~"}};
    for (const Case& exchange : exchanges) {
        // Clears the record of sent messages, so the list request expected below must come from
        // this answer and not from opening the dialog or from an earlier round.
        Play("forget-sent");
        Client().Push(ActivityExchangeAck{exchange.result, exchange.kind, "x"});
        Client().ExpectBox(exchange.text);
        Client().ExpectSent(ActivityListReq::kId);
        Play("click Dialog-Close");
    }
    const Case claims[] = {{-4, 0, "很抱歉，商品信息错误"},
                           {-3, 0, "很抱歉，活动无此奖品，不能换取该奖品"},
                           {-2, 0, "很抱歉，您未达到兑换条件，不能换取该奖品"},
                           {-1, 0, "很抱歉，您已兑换过当天的奖品了，不能再次兑换"},
                           {-9, 0, "很抱歉，未找到此活动"}};
    for (const Case& claim : claims) {
        // The code under test travels in the error field, while result stays 1 throughout.
        Client().Push(ActivityPrizeAck{.result = 1, .error = claim.result});
        Client().ExpectBox(claim.text);
        Play("click Dialog-Close\nexpect-hidden GetPrize");
    }
}

}  // namespace

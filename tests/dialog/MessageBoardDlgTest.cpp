#include "dialog/family/MessageBoardDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlStatic.h"
#include "base/Format.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

using namespace Ctl2D;

TEST(MessageBoardRules, PinnedPostsComeFirstAndEachGroupFromTheNewest) {
    std::vector<FamilyBoardPost> posts = {
        {.id = 5, .pinned = true}, {.id = 9}, {.id = 7, .pinned = true}, {.id = 3}, {.id = 11}};
    std::vector<int32_t> order;
    for (const FamilyBoardPost& post : BoardOrder(posts)) order.push_back(post.id);
    EXPECT_EQ(order, (std::vector<int32_t>{7, 5, 11, 9, 3}));
}

TEST(MessageBoardRules, TitlesAreCutOnWholeCharacters) {
    const std::string ascii19(19, 'a');
    struct Case {
        std::string title;
        std::string cell;
    };
    const Case cells[] = {
        {std::string(25, 'x'), std::string(20, 'x')},
        {std::string(20, 'x'), std::string(20, 'x')},
        {"短标题", "短标题"},
        // The twentieth byte begins a character, which is kept whole.
        {ascii19 + "中文", ascii19 + "中"},
        {"一二三四五六七八九十十一", "一二三四五六七八九十"},
    };
    for (const Case& c : cells) EXPECT_EQ(BoardTitleCell(c.title), c.cell) << c.title;

    const Case replies[] = {
        {"RE:周末舞会时间", "RE:周末舞会时间"},
        {"周末舞会时间", "RE:周末舞会时间"},
        {std::string(39, 'b'), "RE:" + std::string(37, 'b')},
        // "RE:" and 37 bytes would end inside the last character.
        {std::string(36, 'b') + "舞会", "RE:" + std::string(36, 'b')},
    };
    for (const Case& c : replies) EXPECT_EQ(BoardReplyTitle(c.title), c.cell) << c.title;
}

TEST(MessageBoardRules, SearchFoldsLatinCaseButNeverMatchesInsideACharacter) {
    struct Case {
        std::string_view title, key;
        bool found;
    };
    const Case cases[] = {
        {"Abc街舞社", "aB", true},
        {"about the songs", "AB", true},
        {"a b", "ab", false},
        {"家族舞会", "舞会", true},
        // The second byte of 癮 is an "a", and upper-cased it would be 癆.
        {"癮", "a", false},
        {"癮", "癆", false},
        {"x癮y", "癮Y", true},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardTitleMatches(c.title, c.key), c.found) << c.title << " / " << c.key;
}

class MessageBoardDlgTest : public CClientTest {
protected:
    /// In a family room, as its boards will open the dialog; with `answered` false, the test gives the lists.
    void Open(std::string_view account = "tester", bool answered = true) {
        StartOnBlankScreen(StateId::FamilyRoom, account);
        FetchOwnRecord();
        if (!answered) Play("mute 7579\nmute 7581");
        Screen().Open<CMessageBoardDlg>();
        Client().ExpectSent(FamilyBoardListReq::kId);
        Client().ExpectBox("请稍候");
        if (answered) Play("expect-no-box");
    }
    static IState& Screen() { return *CStateMgr::Get().GetCurrentState(); }

    static CCtlReportList& List() { return dynamic_cast<CCtlReportList&>(*CQelUIMgr::Get().FindControl("FamMesList")); }
    /// Each row's number, author and title cell.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < List().GetRowCount(); ++row) {
            rows.push_back(*List().GetCellText(row, 0) + " " + *List().GetCellText(row, 1) + " " +
                           *List().GetCellText(row, 2));
        }
        return rows;
    }
    static CCtlButton& Button(std::string_view name) {
        return dynamic_cast<CCtlButton&>(*CQelUIMgr::Get().FindControl(name));
    }
    void ExpectLabels(int enabled) {
        for (int label = 0; label < 7; ++label) {
            const CCtlButton& button = Button(Format("PGRankNum%d", label));
            EXPECT_EQ(!button.IsDisabled(), label < enabled) << label;
            if (label >= enabled) {
                EXPECT_EQ(button.GetTextColor(), 0xFF9C93A6) << label;
            }
        }
    }

    static std::vector<FamilyBoardPost> Posts(int count, int32_t firstId = 1) {
        std::vector<FamilyBoardPost> posts;
        for (int i = 0; i < count; ++i) {
            const int32_t id = firstId + i;
            posts.push_back(
                {.id = id, .author = Format("作者%d", id), .title = Format("标题%d", id), .time = "20261230201500"});
        }
        return posts;
    }
};

TEST_F(MessageBoardDlgTest, AMemberReadsPagesRepliesAndSearchesTheFamilyBoard) {
    Open();
    // Nine posts in two parts: the pinned welcome on top, then from the newest.
    ASSERT_EQ(Rows().size(), 6u);
    EXPECT_EQ(Rows()[0], "1 小月 欢迎来到家族留言板");
    EXPECT_EQ(Rows()[1], "2 琪琪 Abc街舞社");
    EXPECT_EQ(*List().GetCellText(0, 3), "2026-12-30  20:00");
    Play("expect-shown LBSnPutter_0\nexpect-hidden LBSnPutter_1\nexpect-hidden CancelPutter");
    ExpectLabels(2);
    Shot("message-board");
    EXPECT_EQ(Button("PGRankNum0").GetTextColor(), 0xFFFFFB8A);
    EXPECT_EQ(Button("PGRankNum1").GetTextColor(), 0xFFBB2077);
    Play("expect-disabled BnNextInMesBdDlg\nexpect-disabled BnPrimeInMesBdDlg\nclick PGRankNum1");
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"7 米粒 求组队练习Hard难度", "8 阿杰 RE:周末舞会时间", "9 晴天 周末舞会时间"}));

    // A member without a duty sees which of pin and unpin would apply, and may press neither.
    Play("click-row FamMesList 2\nexpect-shown putter\nexpect-disabled putter\nexpect-disabled DelFamMes");

    // Reading the post, and replying to it under its own title.
    Play("click-row FamMesList 2 double");
    EXPECT_EQ(Client().ExpectSent<FamilyBoardTextReq>().postId, 2);
    Play(
        "expect-shown WinReply\n"
        "expect-disabled WinMessageBoard\n"
        "expect-text Edit_FMBdReply_Content \"周六晚上八点\"\n"
        "expect-text LB_FMBdReply_Name 晴天\n"
        "expect-disabled Edit_FMBdReply_Content\n"
        "shot message-board-reading.png\n"
        "click BnReply_inReplyDlg\n"
        "expect-hidden WinReply\n"
        "expect-text Edit_FMBdIssue_Title \"RE:周末舞会时间\"\n"
        "expect-disabled Edit_FMBdIssue_Title\n"
        "click Edit_FMBdIssue_Content\n"
        "type 我也去\n"
        "click BnIsuue_inIssueDlg");
    const auto post = Client().ExpectSent<FamilyBoardPostReq>();
    EXPECT_EQ(post.title + "|" + post.text, "RE:周末舞会时间|我也去");
    Client().ExpectSent(FamilyBoardListReq::kId);
    Play("expect-enabled WinMessageBoard\nexpect-no-box");
    EXPECT_EQ(Rows()[1], "2 tester RE:周末舞会时间");

    // The search looks through every post, Latin letters in either case, and shows its hits from the first page.
    Play("click SearchMotif\nclick Edit_FMBdSearch_Title\ntype aB\nclick BnSearch_inSearch\nexpect-hidden WinSearch");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 琪琪 Abc街舞社"}));
    ExpectLabels(1);
    Play(
        "click SearchMotif\nclick BnSearch_inSearch\nexpect-box 请先输入标题\nclick Dialog-Close\nclick "
        "BnCancel_inSearch");
    Play("click SearchMotif\nclick Edit_FMBdSearch_Title\ntype 没有的\nclick BnSearch_inSearch");
    EXPECT_TRUE(Rows().empty());
    ExpectLabels(0);

    // A refresh shows them all again; a second one within five seconds is refused, and the one after it passes.
    Play("forget-sent\nclick UpdataFamMes\nexpect-sent 7579\nexpect-no-box\nwait 2000\nclick UpdataFamMes");
    Client().ExpectBox("您的点击速度太快，请休息一下");
    Play("click Dialog-Close\nexpect-not-sent 7579\nclick UpdataFamMes\nexpect-sent 7579\nexpect-no-box");
    EXPECT_EQ(Rows().size(), 6u);

    // An empty title or text is refused before anything is sent.
    Play(
        "click issue\n"
        "expect-enabled Edit_FMBdIssue_Title\n"
        "click BnIsuue_inIssueDlg\n"
        "expect-box 请先输入标题\n"
        "click Dialog-Close\n"
        "click Edit_FMBdIssue_Title\n"
        "type 新帖\n"
        "click BnIsuue_inIssueDlg\n"
        "expect-box 留言内容不能为空\n"
        "click Dialog-Close\n"
        "expect-not-sent 7571\n"
        "click BnCancel_inIssueDlg\n"
        "expect-enabled WinMessageBoard\n"
        // Escape leaves the board open.
        "key Escape\n"
        "wait 300\n"
        "expect-shown FamMesList\n"
        "click GetBack\n"
        "expect-hidden FamMesList");
}

TEST_F(MessageBoardDlgTest, TheViceHeadPinsAndDeletesPosts) {
    Open("vice1");
    Play("click-row FamMesList 1\nexpect-enabled putter\nexpect-enabled DelFamMes\nclick putter");
    EXPECT_EQ(Client().ExpectSent<FamilyBoardPinReq>().pin, 1);
    Play("expect-no-box");
    EXPECT_EQ(Rows()[0], "1 琪琪 Abc街舞社");
    Play("expect-shown LBSnPutter_1\nexpect-disabled putter\nclick-row FamMesList 0\nexpect-enabled CancelPutter");
    Play("expect-hidden putter\nclick CancelPutter");
    EXPECT_EQ(Client().ExpectSent<FamilyBoardPinReq>().pin, 0);
    Play("expect-no-box\nclick-row FamMesList 0\nclick DelFamMes");
    EXPECT_EQ(Client().ExpectSent<FamilyBoardDeleteReq>().postId, 1);
    Play("expect-no-box");
    EXPECT_EQ(Rows()[0], "1 琪琪 Abc街舞社");
    EXPECT_EQ(List().GetRowCount(), 6);
    ExpectLabels(2);
}

TEST_F(MessageBoardDlgTest, ListsInPartsAccumulateAndPagesFollowTheirCount) {
    Open("tester", false);
    // An empty board: every label and both block buttons off.
    Client().Push(FamilyBoardListAck{});
    Play("expect-no-box\nexpect-disabled BnPrimeInMesBdDlg\nexpect-disabled BnNextInMesBdDlg");
    ExpectLabels(0);

    // Thirteen posts in two parts are one list of three pages.
    Client().Push(FamilyBoardListAck{Posts(8), true});
    EXPECT_TRUE(Rows().empty());
    Client().Push(FamilyBoardListAck{Posts(5, 9), false});
    ExpectLabels(3);
    EXPECT_EQ(Rows()[0], "1 作者13 标题13");
    Play("click PGRankNum2");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"13 作者1 标题1"}));
    // The next list starts afresh and back on the first page.
    Client().Push(FamilyBoardListAck{Posts(6, 20), false});
    ExpectLabels(1);
    EXPECT_EQ(Rows().front(), "1 作者25 标题25");

    // Fifty posts: the block buttons turn seven pages at a time.
    Client().Push(FamilyBoardListAck{Posts(50), false});
    Play("expect-enabled BnNextInMesBdDlg\nclick BnNextInMesBdDlg");
    EXPECT_EQ(Button("PGRankNum0").GetText(), "8");
    EXPECT_EQ(Rows().front(), "43 作者8 标题8");
    ExpectLabels(2);
    Play("expect-disabled BnNextInMesBdDlg\nclick BnPrimeInMesBdDlg");
    EXPECT_EQ(Rows().front(), "1 作者50 标题50");

    // A long title is kept to its 40 bytes; a count that the rows do not fill drops the list.
    FamilyBoardPost longOne{.id = 3, .author = "长标题", .title = std::string(70, 'L'), .time = "20261230201500"};
    Client().Push(FamilyBoardListAck{{longOne}, false});
    Play("click-row FamMesList 0 double");
    Client().Push(FamilyBoardTextAck{0, "正文"});
    Play("expect-text Edit_FMBdReply_Content 正文");
    EXPECT_EQ(Client().TextOf("Edit_FMBdReply_Title"), std::string(40, 'L'));
    Play("click BnCancel_inReplyDlg");
    CMsg message(FamilyBoardListAck{Posts(1), false});
    Bytes bytes(message.Payload().begin(), message.Payload().end());
    bytes[0] = 5;
    Client().Push(CMsg(FamilyBoardListAck::kId, bytes));
    Client().ExpectError("message 7580 dropped");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 长标题 " + std::string(20, 'L')}));
}

TEST_F(MessageBoardDlgTest, EveryRefusalClosesTheWaitingBoxAndSaysWhy) {
    Open("tester", false);
    Play("mute 7571");
    Client().Push(FamilyBoardListAck{Posts(2), false});
    struct Case {
        CMsg reply;
        std::string_view text;
    };
    const Case cases[] = {
        {FamilyBoardPostAck{1}, "家族留言条数已经达到你的家族留言板所能装载留言最大条数"},
        {FamilyBoardPostAck{-1}, "数据库错误"},
        {FamilyBoardPinAck{4}, "对不起，您没有这项权限"},
        {FamilyBoardDeleteAck{1}, "不存在当前留言"},
        {FamilyBoardDeleteAck{2}, "传入参数错误"},
        {FamilyBoardDeleteAck{3}, "不是本家族成员或职能不符"},
        {FamilyBoardDeleteAck{-1}, "数据库错误"},
        {FamilyBoardTextAck{1}, "不存在当前留言"},
        {FamilyBoardTextAck{2}, "传入参数错误"},
        {FamilyBoardTextAck{-1}, "数据库错误"},
    };
    for (const Case& c : cases) {
        Play(
            "click issue\nclick Edit_FMBdIssue_Title\ntype t\nclick Edit_FMBdIssue_Content\ntype c\n"
            "click BnIsuue_inIssueDlg");
        Client().ExpectBox("请稍候");
        Client().Push(c.reply);
        Client().ExpectBox(c.text);
        Play("click Dialog-Close\nexpect-no-box");
    }
    // A result that has no text closes the waiting box and does nothing more.
    for (const CMsg& unlisted :
         {CMsg(FamilyBoardPostAck{9}), CMsg(FamilyBoardDeleteAck{7}), CMsg(FamilyBoardTextAck{9})}) {
        Play(
            "click issue\nclick Edit_FMBdIssue_Title\ntype t\nclick Edit_FMBdIssue_Content\ntype c\n"
            "click BnIsuue_inIssueDlg");
        Client().Push(unlisted);
        Play("wait 50\nexpect-no-box\nexpect-not-sent 7579");
    }
    EXPECT_EQ(Rows().size(), 2u);
    // The screen under the board stays off, so that nothing there opens a second dialog over it.
    const CCtlStatic* screen = CQelUIMgr::Get().GetLayer(UiLayer::Screen);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsDisabled());
}

}  // namespace

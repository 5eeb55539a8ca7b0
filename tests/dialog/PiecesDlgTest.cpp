/*
 * Plays through the puzzle piece panel with scripts that click, check texts and count on numbered
 * messages. A task is accepted, changed, abandoned or handed in for pieces; pieces are exchanged
 * for a puzzle's reward or turned into something else; titles are picked from a list. The panel is
 * disabled while it waits for answers, so scripts look for WinPiecesSys to be enabled before they
 * go on. Pushed answers bring the panel into states that playing would reach slowly or not at all.
 */
#include "dialog/pieces/PiecesDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "drive/Controls.h"
#include "net/msg/Player.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"

namespace {

// Where the pieces of the first puzzle lie on the screen, inside their own shapes.
constexpr std::string_view kFirstPiece = "353 181", kSecondPiece = "441 164";

class PiecesDlgTest : public CClientTest {
protected:
    /// The hall hides its way to the puzzles; its click is what is tested here.
    void OpenFromTheHall() {
        Play("include to-hall-rooms.txt");
        CQelUIMgr::Get().FindControl("lobbypieces")->SetVisible(true);
        // Waiting for the panel to be enabled, and not merely shown, lets the tests click in it
        // right after this.
        Play("click lobbypieces\nexpect-sent 62003\nexpect-enabled WinPiecesSys");
    }
};

TEST_F(PiecesDlgTest, ATaskIsTakenAndTheFirstPuzzleIsExchangedForItsTitle) {
    OpenFromTheHall();
    // The offered task shows Accept; once accepted, Submit takes its place but stays disabled,
    // since no song has been played, and Change gives way to Abandon. Closing the box of the
    // exchange sends 2000, and Points then reads 8. The click at 427 407 lands on a row of the
    // title list, which has no control name here. Closing and reopening the panel shows that the
    // title has been kept.
    Play(R"(
        expect-text Content "完成1首歌曲"
        expect-text Degree "0"
        expect-text Total "/1"
        expect-text NumAccept "0"
        expect-text NumFree "/5"
        expect-text NumObtain "2"
        expect-shown Accept
        expect-hidden Submit
        expect-disabled Abandon
        expect-enabled Change
        expect-text Puzzle0 "1"
        expect-shown Piece6
        expect-enabled Exchange
        expect-hidden ExchangeHideTip
        expect-text Rank "未装备"
        shot pieces-task.png
        click Accept
        expect-sent 62005
        expect-shown Submit
        expect-disabled Submit
        expect-enabled Abandon
        expect-disabled Change
        expect-text NumAccept "1"

        click Exchange
        expect-sent 62021 u32:1000
        expect-box "兑换成功，请去邮箱查收"
        click Dialog-Close
        expect-sent 2000
        expect-text Points "8"
        expect-enabled WinPiecesSys
        shot pieces-exchange.png
        click RankButton
        expect-shown WinRankList
        shot pieces-titles.png
        click-at 427 407
        expect-sent 4092 u32:100054 u32:1
        expect-hidden WinRankList
        expect-text Rank "碎片收集者"
        hover Rank
        wait 1500
        shot pieces-rank-tip.png

        click Close
        expect-hidden WinPiecesSys
        click lobbypieces
        expect-enabled WinPiecesSys
        expect-text Rank "碎片收集者"
    )");
}

TEST_F(PiecesDlgTest, FiveOfAPieceBecomeAnElementOrAPieceOfAnotherPuzzle) {
    OpenFromTheHall();
    // The two positions fill the two %s. Each piece starts at 6 and a conversion uses five, so 1
    // is left and a second conversion is disabled. In the second half TransformPre leads from the
    // opening price 0 to one of 12, and five steps forward end at 8, which sends the number 4.
    // Tabs count from zero, so the new piece is looked for under Puzzle3, where Exchange is
    // enabled.
    Play(Format(R"(
        expect-disabled TransformMaterial
        click-at %s
        expect-text PieceCount "6"
        expect-enabled TransformMaterial
        expect-enabled TransformPiece
        click TransformMaterial
        expect-box "你的碎片已经达到5块，可以转化为炼金元素1个，是否转化"
        click Dialog-Yes
        expect-sent 62015 u32:100011
        expect-box "恭喜你获得了玫瑰花蜜炼金元素1个"
        click Dialog-Close
        expect-sent 62001
        expect-text PieceCount "1"
        expect-disabled TransformMaterial
        expect-enabled WinPiecesSys

        click-at %s
        expect-text PieceCount "6"
        click TransformPiece
        expect-shown WinTransformPiece
        expect-disabled WinPiecesSys
        expect-text TransformMoney "0"
        click TransformPre
        expect-text TransformMoney "12"
        click TransformNext
        click TransformNext
        click TransformNext
        click TransformNext
        click TransformNext
        expect-text TransformMoney "8"
        shot pieces-transform.png
        click Transform
        expect-sent 62019 u32:100012 u32:4
        expect-text AwardText "恭喜你获得了新碎片1块"
        wait 500
        shot pieces-award.png
        click closebaoxiang
        expect-hidden WinTransformPiece
        expect-sent 62001
        expect-text PieceCount "1"
        expect-enabled WinPiecesSys
        click Puzzle3
        expect-shown Piece5
        expect-hidden Piece6
        expect-enabled Exchange
    )",
                kFirstPiece, kSecondPiece));
}

TEST_F(PiecesDlgTest, TheTabsShowTheFirstSixPuzzlesOrTheLastSix) {
    OpenFromTheHall();
    // Seven puzzles share six tabs, so there are just two positions, 1 to 6 and 2 to 7. One step
    // and a jump to the end therefore land on the same view, and the two buttons of a direction
    // are disabled together. The seventh puzzle shows no first piece, so Exchange is off and its
    // hint is shown.
    Play(R"(
        expect-disabled PuzzleFirst
        expect-disabled PuzzlePre
        click PuzzleNext
        expect-text Puzzle0 "2"
        expect-text Puzzle5 "7"
        expect-disabled PuzzleNext
        expect-disabled PuzzleLast
        click Puzzle5
        expect-hidden Piece0
        expect-disabled Exchange
        expect-shown ExchangeHideTip
        click PuzzlePre
        expect-text Puzzle0 "1"
        expect-disabled PuzzlePre
        expect-enabled PuzzleLast
        click PuzzleLast
        expect-text Puzzle0 "2"
        click PuzzleFirst
        expect-text Puzzle5 "6"
        key Escape
        expect-hidden WinPiecesSys
    )");
}

TEST_F(PiecesDlgTest, ATaskIsDoneByPlayingASongAndHandedInForItsPieces) {
    Play("include to-room.txt");
    CStateMgr::Get().GetCurrentState()->Open<CPiecesDlg>();
    // The panel is closed before the song starts, and the long wait lets the song run to its end.
    // Clicking st_ok then leads back to the room, state 6.
    Play(R"(
        expect-enabled WinPiecesSys
        click Accept
        expect-sent 62005
        expect-shown Submit
        click Close
        expect-hidden WinPiecesSys
        click start
        expect-sent 4010
        wait-state 10
        wait 70000
        click st_ok
        wait-state 6
    )");
    // The current state is asked for afresh, because the song has led through another state since
    // the panel was first opened.
    CStateMgr::Get().GetCurrentState()->Open<CPiecesDlg>();
    // NumAccept counts tasks taken and not tasks offered: it still reads 1 when the next task
    // appears after handing in.
    Play(R"(
        expect-text Degree "1"
        expect-enabled Submit
        expect-enabled WinPiecesSys
        click Submit
        expect-sent 62007
        expect-box "恭喜您获得2块新碎片"
        click Dialog-Close
        expect-shown Accept
        expect-text Content "完成3首歌曲的舞"
        expect-text NumAccept "1"

        expect-enabled WinPiecesSys
        click RankButton
        click-at 427 407
        expect-sent 4092 u32:100054 u32:1
        expect-text Rank "碎片收集者"
        click Close
        expect-hidden WinPiecesSys
        wait 500
        shot room-puzzle-title.png
    )");
}

TEST_F(PiecesDlgTest, AWomanSeesTheWomensPuzzles) {
    // Opens the panel directly on a blank hall, with no need for the hall's button.
    StartOnBlankScreen(StateId::CommunityHall, "girlpieces").Open<CPiecesDlg>();
    Play("expect-enabled WinPiecesSys\nexpect-shown Piece0\nshot pieces-female.png");
}

TEST_F(PiecesDlgTest, AbandoningOrChangingATaskAsksFirstAndBringsTheNext) {
    OpenFromTheHall();
    // A change is for a task not yet accepted and costs 5 M coins; abandoning needs an accepted
    // one and names no price. Both ask first, and both bring another task. The answer pushed at
    // the end refuses a change: it must show its box and leave the text of the task as it was.
    Play(R"(
        click Change
        expect-box "更换任务花费5M币，是否更换"
        click Dialog-Yes
        expect-sent 62011
        expect-text Content "完成3首歌曲的舞"
        expect-text Total "/3"
        expect-enabled WinPiecesSys
        click Accept
        expect-sent 62005
        expect-enabled Abandon
        click Abandon
        expect-box "确定放弃任务"
        click Dialog-Yes
        expect-sent 62009
        expect-text Content "在任意模式中完成"
        expect-shown Accept
        expect-disabled Abandon
        push 62012 i32:1
        expect-box "余额不足！"
        click Dialog-Close
        expect-text Content "在任意模式中完成"
    )");
}

TEST_F(PiecesDlgTest, FewerThanNoExchangesStillLeaveTheRowThatShowsNoTitle) {
    OpenFromTheHall();
    OwnRecordAck record;
    // The tip asks for 9 more, which puts the first title at 5 exchanges: 5 - (-4) = 9. A count
    // below zero must not make the list shorter than its empty form.
    record.player.m_nPuzzlesExchanged = -4;
    Client().Push(record);
    Play("expect-text Points \"-4\"");
    const Ctl2D::CCtlBase* rank = CQelUIMgr::Get().FindControl("Rank");
    ASSERT_TRUE(rank && rank->GetTipWindow());
    EXPECT_EQ(VisibleText(*rank->GetTipWindow()), "再兑换9张拼图就能开启新头衔哦！");
    // No title rows: the list's foot lies where the first would be.
    const Ctl2D::CCtlBase* tail = CQelUIMgr::Get().FindControl("RankListTail");
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->GetPosition().y, 6);
}

/// The opening answer with an offered task and `taken` tasks taken today, once the panel has taken it.
std::string OfferedWith(int taken) {
    // Earlier requests are forgotten first, so that a caller's expect-not-sent sees its own clicks
    // alone. After the count of tasks taken come the prices of the sixth to the tenth task, 10 to
    // 50, and last the price of a change, 5. The count is filled in twice, for the message and for
    // the label that shows it.
    return Format(R"(
        forget-sent
        push 62004 i32:0 i32:1 i32:0 i32:0 i32:%d i32:10 i32:20 i32:30 i32:40 i32:50 i32:5
        expect-text NumAccept "%d"
        expect-enabled WinPiecesSys
    )",
                  taken, taken);
}

TEST_F(PiecesDlgTest, TheSixthTaskOnIsPaidAndTheTenthIsTheLast) {
    OpenFromTheHall();
    // With four taken the next is the fifth, the last free one, so it is accepted without a
    // question.
    Play(OfferedWith(4) + "click Accept\nexpect-sent 62005\nexpect-hidden Accept\nexpect-no-box");
    Play(OfferedWith(5) + R"(
        click Accept
        expect-box "今日免费任务已全部完成，要接受第6个任务，需要花费10M币，但获得碎片的机率有所提高，是否接受任务"
        click Dialog-No
        expect-not-sent 62005
    )");
    // Six taken makes the next task the seventh, which picks the second price, 20. The five free
    // tasks have to be subtracted before a price is looked up.
    Play(OfferedWith(6) + "click Accept\nexpect-box \"要接受第7个任务，需要花费20M币\"\nclick Dialog-No");
    // The label is looked up once and read again at the end, so the panel must stay open in
    // between. Its colour differs above five tasks and has to return to white when the count falls
    // back to five.
    const auto* taken = dynamic_cast<const Ctl2D::CCtlLabel*>(CQelUIMgr::Get().FindControl("NumAccept"));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetTextColor(), 0xffffcd06u);
    Play(OfferedWith(10) +
         "expect-disabled Accept\nexpect-shown AcceptHideTip\nexpect-disabled Change\n"
         "hover AcceptHideTip\nwait 1500\nshot pieces-no-more-tasks.png");
    // More than a day allows is no index past the prices; a change keeps its one price.
    Play(OfferedWith(12) + "expect-disabled Accept\nexpect-shown AcceptHideTip\nexpect-enabled Change");
    Play(OfferedWith(5) + "expect-enabled Accept\nexpect-hidden AcceptHideTip");
    EXPECT_EQ(taken->GetTextColor(), 0xffffffffu);
}

TEST_F(PiecesDlgTest, BadAnswersChangeNothingAndUnlockThePanel) {
    OpenFromTheHall();
    // With 62001 muted the panel stays locked after the exchange. The pushed 62002 is dropped, and
    // still the lock has to go, or the panel would stay unusable; Piece6 shows that nothing was
    // taken over from it. Once unmuted, a real refresh shows the piece as spent. The first 62004
    // is cut short and dropped, so the old task stays; the second is complete but names task 99,
    // and its total falls back to 0.
    Play(R"(
        expect-shown Piece6
        mute 62001
        click Exchange
        expect-sent 62021
        expect-box "兑换成功，请去邮箱查收"
        click Dialog-Close
        expect-disabled WinPiecesSys
        push 62002 i32:0 i32:50 u32:100011 i32:0
        expect-error "message 62002 dropped"
        expect-enabled WinPiecesSys
        expect-shown Piece6
        unmute 62001

        forget-sent
        push 62016 i32:0 u32:123
        expect-sent 62001
        expect-no-box
        expect-hidden Piece6

        push 62004 i32:0 i32:99 i32:1 i32:0 i32:0
        expect-error "message 62004 dropped"
        expect-text Content "完成1首歌曲"
        push 62004 i32:0 i32:99 i32:0 i32:0 i32:0 i32:10 i32:20 i32:30 i32:40 i32:50 i32:5
        expect-text Total "/0"
    )");
}

// Changing a task costs M coins and waits for the security password; a cancelled password leaves the panel open to
// use. A taken task's answer that comes twice counts the task once.
TEST_F(PiecesDlgTest, APaidChangeWaitsForTheSecurityPasswordAndARepeatedAnswerCountsOnce) {
    OpenFromTheHall();
    SwitchSecurityPasswordOn();
    // The first clicks end in a cancelled password. The second string proves that Change can still
    // be used and repeats the clicks, and then 62011 has to go out.
    Play(GatedSpend("click Change\nclick Dialog-Yes", "expect-enabled Change\nclick Change\nclick Dialog-Yes", 62011));
    Play(
        "expect-text Content \"完成3首歌曲的舞\"\nexpect-box 密码正确\nclick Dialog-Close\nexpect-enabled "
        "WinPiecesSys");
    // The pushed 62006 repeats the acceptance. The wait gives a second count time to show, since
    // the label already reads 1 and would pass at once.
    Play("click Accept\nexpect-sent 62005\nexpect-text NumAccept \"1\"\npush 62006 i32:0\nwait 300");
    Play("expect-text NumAccept \"1\"");
}

}  // namespace

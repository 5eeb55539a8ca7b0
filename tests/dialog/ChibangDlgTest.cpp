#include "dialog/wing/ChibangDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/effects/AnimationEffect.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Item.h"
#include "net/msg/Wing.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"
#include "system/render/UIPicMgr.h"

namespace {

// The newcomer's wings, as the stand-in keeps them: kind 1 at level 1 with 80 growth and main tasks
// {done, open, open, 0, open}, extra tasks {not bought, bought}; kind 2 at level 3 with 582 growth.
class ChibangDlgTest : public CClientTest {
protected:
    /// Where the single house's wing button will lead.
    void Open() {
        StartOnBlankScreen();
        FetchOwnRecord();
        CStateMgr::Get().GetCurrentState()->Open<CChibangDlg>();
        // Level and first task text come from separate answers, so waiting for both means the
        // first wing is filled in before a test goes on.
        Play("expect-sent 7031\nexpect-text LevelTxt 1\nexpect-text AssignmentT0 \"顺利完成2局自由模式歌曲\"");
    }

    // The position is the index of the task shown in the top row.
    static void Scroll(int top) {
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(CQelUIMgr::Get().FindControl("ScrollBar"));
        ASSERT_NE(bar, nullptr);
        bar->SetPos(top);
    }

    static bool Shows(std::string_view control, std::string_view picture) {
        // Compares the first frame of the control's background with the picture the manager holds
        // under that name. A control that is missing or has no frames counts as not showing it.
        const Ctl2D::CCtlBase* shown = CQelUIMgr::Get().FindControl(control);
        return shown && shown->GetBackground() && !shown->GetBackground()->GetFrames().empty() &&
               shown->GetBackground()->GetFrames().front() == CUIPicMgr::Get().GetPic(picture);
    }

    static int Bar() {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl("experienceMap")).GetPos();
    }
};

TEST_F(ChibangDlgTest, TwoWingsPageWithTheirLevelsGrowthAndTasks) {
    Open();
    // The growth of 80 is above the 75 needed, so the wing can rise. Its five main tasks exactly
    // fill the five rows.
    Play(R"~(
        expect-sent 7021 i32:1
        expect-sent 7033 i32:1
        expect-text experienceTxt 80/75
        expect-disabled BackButton
        expect-enabled NextButton
        expect-enabled upButton
        expect-hidden IcomS
        expect-text AssignmentT4 "顺利完成2首10级歌曲，使用4倍速，并且P达到600以上"
        wait 800
    )~");
    Shot("wings-main");
    EXPECT_TRUE(Shows("accomplish0", "ChibangDlg\\accomplish.an"));
    EXPECT_TRUE(Shows("accomplish1", "ChibangDlg\\empty.an"));
    // Task pictures are numbered from 1, so the row with index 3 shows task4.
    EXPECT_TRUE(Shows("Assignment3", "ChibangDlg\\task4.an"));
    // The bar stops at 99 even though 80 of 75 is more than full.
    EXPECT_EQ(Bar(), 99);

    Play(R"~(
        click NextButton
        expect-sent 7021 i32:2
        expect-text LevelTxt 3
        expect-text experienceTxt 582/1165
        expect-disabled NextButton
        expect-enabled BackButton
        expect-text AssignmentT0 "2人顺利完成2局8级以上自由模式歌曲，并且BAD到300个"
    )~");
    // 582 of 1165 is 49.96 in a hundred; the bar stands at 49, so the fraction is dropped.
    EXPECT_EQ(Bar(), 49);
    // Eight main tasks: the last scroll position that shows one in every row is 3.
    Scroll(3);
    Play("expect-text AssignmentT4 \"任意模式4场，歌曲达到16级以上，并获得第一名\"\nexpect-enabled ServerState4");
    EXPECT_TRUE(Shows("Assignment4", "ChibangDlg\\task8.an"));
    // One step further leaves the last row without a task: its button is disabled and its text
    // must be cleared, or the eighth task would appear twice.
    Scroll(4);
    Play("expect-disabled ServerState4\nexpect-text AssignmentT3 \"任意模式4场，歌曲达到16级以上，并获得第一名\"");
    EXPECT_EQ(dynamic_cast<const Ctl2D::CCtlLabel&>(*CQelUIMgr::Get().FindControl("AssignmentT4")).GetText(), "");

    Play(R"~(
        click BackButton
        expect-text LevelTxt 1
        expect-disabled BackButton
        click ServerNow1
        expect-sent 7029 i32:1
        expect-shown IcomS
        expect-disabled immediacyButton
        expect-text AssignmentT0 "顺利完成1局情侣模式"
        expect-text AssignmentT1 "顺利完成2局PK模式，并且获胜"
        expect-disabled ServerState2
        wait 300
    )~");
    Shot("wings-extra");
    // Only the second extra task is bought, so only its row carries the mark.
    EXPECT_TRUE(Shows("BuyLable1", "ChibangDlg\\Buy.an"));
    EXPECT_TRUE(Shows("BuyLable0", "ChibangDlg\\empty.an"));
}

TEST_F(ChibangDlgTest, TasksAreCompletedAndBoughtForMCoins) {
    Open();
    // In 7023 the second number is the main task's index, 10 plus the index for an extra task, or
    // 12 for all main tasks at once; 7025 takes the extra task's plain index. One task costs 500
    // and brings 40 growth, from 80 to 120. The rest then cost 1000 and bring 80, which is two
    // tasks: the one whose state is 0 is not counted.
    Play(R"~(
        click ServerState0
        expect-box 你已经完成该任务
        click Dialog-Close
        click ServerState1
        expect-box 是否花费500M币完成此任务
        click Dialog-Cancel
        expect-not-sent 7023
        click ServerState1
        click Dialog-OK
        expect-sent 7023 i32:1 i32:1
        expect-box 成功
        click Dialog-Close
        expect-sent 7021 i32:1
        expect-sent 7033 i32:1
        expect-text experienceTxt 120/75
        click immediacyButton
        expect-box "一共需要1000M币,是否全部完成(额外任务除外)"
        click Dialog-OK
        expect-sent 7023 i32:1 i32:12
        expect-box 成功
        click Dialog-Close
        expect-text experienceTxt 200/75
        click immediacyButton
        expect-box 任务已经全部完成
        click Dialog-Close

        click ServerNow1
        click ServerState0
        expect-box 是否花费500M币购买任务
        click Dialog-OK
        expect-sent 7025 i32:1 i32:0
        expect-box 成功
        click Dialog-Close
        expect-sent 7029 i32:1
        click ServerState0
        expect-box 是否花费500M币完成此任务
        click Dialog-OK
        expect-sent 7023 i32:1 i32:10
        click Dialog-Close
    )~");
}

// The extra task's own state decides, not that of the main task in the same place: main task 1 is done here while
// extra task 1 is bought and still open.
TEST_F(ChibangDlgTest, ABoughtExtraTaskIsOfferedWhateverTheMainTaskBesideItIs) {
    Open();
    // Completing main task 1 first makes the two states in this row differ. The number 11 in the
    // last request is 10 plus the extra task's index 1.
    Play(R"~(
        click ServerState1
        click Dialog-OK
        expect-box 成功
        click Dialog-Close
        expect-sent 7033 i32:1
        click ServerNow1
        expect-sent 7029 i32:1
        wait 100
        click ServerState1
        expect-box 是否花费500M币完成此任务
        click Dialog-OK
        expect-sent 7023 i32:1 i32:11
        expect-box 成功
        click Dialog-Close
    )~");
}

// An extra task is bought (1) or done (2) or not bought (0); any other state offers nothing.
TEST_F(ChibangDlgTest, AnExtraTaskInAnUnknownStateOffersNothing) {
    Open();
    // The mute comes after the first request, so the pushed states 3 and 0 are the last to arrive.
    // The second row's offer to buy shows that they were taken in, so the silence of the first is
    // due to its state.
    Play(R"~(
        click ServerNow1
        expect-sent 7029 i32:1
        mute 7029
        push 7030 i32:3 i32:0
        wait 100
        click ServerState0
        wait 100
        expect-no-box
        click ServerState1
        expect-box 是否花费500M币购买任务
        click Dialog-Cancel
    )~");
}

TEST_F(ChibangDlgTest, AWingWithGrowthEnoughRisesAndIsWornAtItsNewLevel) {
    Open();
    // Rising uses up the growth needed and keeps the rest: 80 less 75 leaves 5, now of 325. The
    // raised wing is another item, 28318, which the client then asks to wear.
    Play(R"~(
        click upButton
        expect-sent 7027 i32:1
        expect-sent 7000 i32:28318
        expect-sent 7021 i32:1
        expect-text LevelTxt 2
        expect-text experienceTxt 5/325
    )~");
    EXPECT_EQ(OwnPlayer()->m_anEquip[8], 28318);
    EXPECT_TRUE(dynamic_cast<const Ctl2D::CCtlButton&>(*CQelUIMgr::Get().FindControl("ServerNow")).IsChecked());
    Shot("wings-raised");
    // The second wing has too little growth, 582 of 1165, yet the request is sent and the refusal
    // comes from the server. Result codes without a text, such as 9, show no box.
    Play(R"~(
        click NextButton
        expect-text LevelTxt 3
        click upButton
        expect-sent 7027 i32:2
        expect-box 成长值不足
        click Dialog-Close
        expect-text LevelTxt 3
        push 7028 i32:9
        push 7024 i32:9
        wait 50
        expect-no-box
    )~");
}

TEST_F(ChibangDlgTest, TheTopLevelOffersNoTasksNorGrowth) {
    Open();
    Play(R"~(
        mute 7033
        push 7022 i32:28317 i32:5 i32:4000
        expect-text experienceTxt 4000/3665
        expect-text LevelTxt 5
        expect-disabled upButton
        expect-disabled immediacyButton
        expect-disabled ScrollBar
        push 7034
        expect-disabled ServerState0
        expect-disabled AssignmentT0
    )~");
    EXPECT_EQ(Bar(), 99);
}

TEST_F(ChibangDlgTest, BadAnswersChangeNothingAndNoWingsCloseTheWindow) {
    Open();
    // Level 9 does not exist, and two states do not match the wing's five main tasks; both answers
    // are dropped whole and the window keeps what it showed. A wing count of 0 is a valid answer
    // and closes the window.
    Play(R"~(
        push 7022 i32:28317 i32:9 i32:0
        expect-error "message 7022 dropped"
        wait 100
        expect-text LevelTxt 1
        push 7034 i32:2 i32:2
        expect-error "message 7034 dropped"
        wait 100
        expect-text AssignmentT4 "顺利完成2首10级歌曲"
        push 7032 i32:0
        expect-box 你还未拥有成长翅膀
        expect-hidden xButton
    )~");
}

// Completing and buying tasks cost M coins: each waits for the security password, and an answer that comes again
// asks nothing more.
TEST_F(ChibangDlgTest, TasksPaidInMCoinsWaitForTheSecurityPassword) {
    Open();
    SwitchSecurityPasswordOn();
    // The clicks are given twice, for the try before the password and for the one after it.
    Play(GatedSpend("click ServerState1\nclick Dialog-OK", "click ServerState1\nclick Dialog-OK", 7023));
    // Forgetting the requests sent so far makes the later check for 7021 cover only what the
    // repeated answer causes.
    Play("expect-box 成功\nclick Dialog-Close\nexpect-sent 7021 i32:1\nforget-sent");
    Client().Push(WingCompleteAck{0});
    Play("wait 300\nexpect-not-sent 7021\nexpect-no-box");
    // The second script leaves out the tab, which the first one has already opened.
    Play(GatedSpend("click ServerNow1\nclick ServerState0\nclick Dialog-OK", "click ServerState0\nclick Dialog-OK",
                    7025));
    Play("expect-box 成功\nclick Dialog-Close\nexpect-sent 7029 i32:1");
}

}  // namespace

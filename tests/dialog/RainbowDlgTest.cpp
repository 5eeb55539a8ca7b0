#include "dialog/rainbow/RainbowDlg.h"

#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Hall.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"
#include "system/InstanceMgr.h"

namespace {

class RainbowDlgTest : public CClientTest {
protected:
    static CRainbow& Rainbow() { return CPlayerInfoMgr::Get().Rainbow(); }

    /// The window over a screen of its own, on a state that arrived just now, as its screens open it.
    void OpenWith(std::array<uint8_t, 4> bytes, std::array<int32_t, 3> values) {
        StartOnBlankScreen();
        FetchOwnRecord();
        Rainbow().SetState(bytes, values, LocalTime().Now());
        CStateMgr::Get().GetCurrentState()->Open<CRainbowDlg>();
        Play("expect-shown RainbowDlg_Close");
    }
};

TEST_F(RainbowDlgTest, TheRoomsCarnivalOpensTheTasksAndAnotherStateReplacesThem) {
    Play(R"~(
        include to-room.txt
        click roomangel
        expect-shown wincarnieCheck
        wait 800
        click carnieCheck1
        expect-sent 63300
        expect-shown RainbowTransformBGRoot
        push 63301 i32:0 u8:2 u8:1 u8:4 u8:1 i32:0 i32:1 i32:0
        expect-shown RainbowMissionBBGRoot
        expect-hidden RainbowTransformBGRoot
        expect-text RainbowDlgRedTimesBG 1
        expect-enabled RainbowDlg_Mission_Submission
        push 63301 i32:-1
        expect-box 数据库错误
        click Dialog-Close
    )~");
    EXPECT_EQ(Rainbow().m_byRing, 4);
    EXPECT_NE(CStateMgr::Get().GetCurrentState()->Dialogs().Find<CRainbowDlg>(), nullptr);
}

TEST_F(RainbowDlgTest, TheCooldownCountsFromTheStateAndEndsAtZero) {
    OpenWith({0, 0, 0, 0}, {0, 0, 5});
    Play("wait 89500\nexpect-text RainbowTimeBG 00:3:30\nwait 210000\nexpect-text RainbowTimeBG 00:0:0");
    // A cooldown that comes later counts from the same state.
    Play("push 63315 u32:10\nexpect-text RainbowTimeBG 00:5:0");
}

TEST_F(RainbowDlgTest, AnswersToSubmissionsLeaveTheStagesTheServerMeans) {
    OpenWith({2, 1, 19, 1}, {0, 0, 0});
    // The last ring: the completed panel while the answer is shown, and the ring task running once it is.
    Play("push 63305 i32:0 u8:2 u8:0 u8:20\nexpect-box 提交任务成功\nexpect-shown RainbowMissionCompletedBGRoot");
    EXPECT_EQ(Rainbow().m_stage, RainbowStage::Running);
    EXPECT_EQ(Rainbow().m_byRing, 20);
    Play("click Dialog-Close\npush 63305 i32:0 u8:2 u8:1 u8:3");
    Play("expect-box 快速完成了20环任务，您可以提交任务一次获得所有的奖励\nexpect-shown RainbowMissionCompletedBGRoot");
    EXPECT_EQ(Rainbow().m_stage, RainbowStage::Completed);
    EXPECT_EQ(Rainbow().m_byRing, 19);

    Play(R"~(
        click Dialog-Close
        push 63307 i32:0
        expect-box 重置任务任务成功
        expect-shown RainbowTransformBGRoot
        expect-hidden RainbowMissionCompletedBGRoot
        expect-hidden RainbowCup1BG
        click Dialog-Close
    )~");
    EXPECT_FALSE(Rainbow().m_bAccepted);
    EXPECT_EQ(Rainbow().m_byRainbowTask, 0);
    EXPECT_EQ(Rainbow().m_nCooldownMinutes, 0);
}

TEST_F(RainbowDlgTest, RefusalsChangeNothingAndEveryTransformAnswerAsksForTheCooldown) {
    OpenWith({3, 0, 0, 0}, {0, 0, 0});
    const struct {
        const char* push;
        const char* box;
    } refusals[] = {
        {"63303 i32:-3", "该任务已经接受"}, {"63305 i32:-9", "小任务编号不对"},
        {"63307 i32:-4", "当前没有接任务"}, {"63309 i32:-4", "冷却时间未到"},
        {"63311 i32:-3", "冷却时间已过"},   {"63313 i32:-4", "颜色不对，紫色不需要保留"},
    };
    for (const auto& refusal : refusals) {
        Play(Format("push %s\nexpect-box %s\nclick Dialog-Close", refusal.push, refusal.box));
        EXPECT_EQ(Rainbow().m_byRainbowTask, 3) << refusal.push;
    }
    Play("expect-sent 63314\npush 63309 i32:-99\nexpect-sent 63314\nexpect-no-box");
    Play("expect-shown RainbowTransformBGRoot\nexpect-shown RainbowCup3BG\nexpect-hidden RainbowCup4BG");
}

// A colour that the reward table lacks has no price for a paid change: it is still asked, without words, and sent.
TEST_F(RainbowDlgTest, AChangeWithoutAKnownPriceIsAskedWithoutATextAndSent) {
    OpenWith({9, 0, 0, 0}, {0, 0, 0});
    Play(R"~(
        click RainbowDlg_GB_Transform_chk
        click RainbowDlg_Transform
        expect-box ""
        click Dialog-No
        expect-not-sent 63308
        click RainbowDlg_Transform
        click Dialog-Yes
        expect-sent 63308 u32:1
    )~");
}

// A state the window cannot make sense of shows no panel, and what it would send for it is not sent.
TEST_F(RainbowDlgTest, AColourOrStageOutOfRangeSendsNothing) {
    Play("include to-hall.txt\npush 63301 i32:0 u8:9 u8:1 u8:0 u8:9 i32:0 i32:0 i32:0\nexpect-shown RainbowDlg_Close");
    Play(R"~(
        expect-hidden RainbowTransformBGRoot
        expect-hidden RainbowMissionABGRoot
        expect-hidden RainbowMissionBBGRoot
        expect-hidden RainbowMissionCompletedBGRoot
        expect-shown RainbowCup6BG
        forget-sent
        click RainbowDlg_Mission_Accept
        click RainbowDlg_Mission_Submission
        click Dialog-Yes
        wait 100
        expect-not-sent 63302
        expect-not-sent 63304
    )~");
}

// Skipping the wait costs M coins, so it waits for the security password.
TEST_F(RainbowDlgTest, SkippingTheWaitWaitsForTheSecurityPassword) {
    OpenWith({0, 0, 0, 0}, {0, 0, 5});
    SwitchSecurityPasswordOn();
    Play(GatedSpend("click RainbowDlg_Add\nclick Dialog-Yes", "click RainbowDlg_Add\nclick Dialog-Yes", 63310));
}

}  // namespace

/*
 * Tests the talent scout's dialog: showing four candidates, signing one, getting a new batch by
 * timer or for M coins, and upgrading the office. Open mutes the four requests, so a test first
 * checks what was sent and then pushes the answer itself. Signed stars, the coin balance and timer
 * group 3 live in shared managers, where the tests look for the effects.
 */
#include "dialog/star/DetectorDlg.h"

#include "data/security/SecurityPassword.h"
#include "dialog/star/AgencyDlgFixture.h"
#include "net/msg/StarFacilities.h"

namespace {

// The three attributes are consecutive, so a label showing the wrong one is noticed. The growth
// values add up to 3.6 for whichever candidate is built.
ReportStar Report(std::string name, int32_t gender, float attr) {
    return {.name = std::move(name),
            .gender = gender,
            .attr = {attr, attr + 1, attr + 2},
            .growth = {1.2f, 1.1f, 1.3f},
            .wear = {1130090, 1130091, 1130092, 1130093}};
}

// Just the first name varies, which lets a test tell batches apart by StarName_0. The position in
// the list is the number at the end of the control names.
ReportStars Batch(std::string_view first) {
    return {Report(std::string(first), 1, 30), Report("夏雨", 0, 20), Report("白露", 2, 10), Report("青禾", 1, 40)};
}

class DetectorDlgTest : public AgencyDlgTest {
protected:
    void Open() {
        Client().Mute(ScoutReportsReq::kId);
        Client().Mute(SignStarReq::kId);
        Client().Mute(NewBatchReq::kId);
        Client().Mute(UpgradeReq::kId);
        m_pScreen->Open<CDetectorDlg>();
        Client().ExpectSent(ScoutReportsReq::kId);
        Play("wait 500");
    }
};

TEST_F(DetectorDlgTest, ShowsTheCandidatesAndSignsOneThatTheAgencyHasNot) {
    // The agency already owns a star with the first candidate's name, and that match by name is
    // what disables Buy_0.
    AddStar("星辰", 3);
    Open();
    Client().Push(ScoutReportsAck{.batchValue = 7, .nextBatchSeconds = 300, .reports = Batch("星辰")});
    Play("wait 100\nexpect-text StarName_0 星辰\nexpect-disabled Buy_0\nexpect-enabled Buy_1");
    Play("expect-text GeYi_1 20.0\nexpect-text YanJi_1 21.0\nexpect-text WuDao_1 22.0\nexpect-text ChengZhang_1 3.6");
    // The seconds are left out because the countdown from 300 is already running.
    Play("expect-text CurLv 1\nexpect-text NextTime 00:04:");
    EXPECT_NEAR(CTimerMgr::Get().GetRemainingSeconds(3), 300, 1);

    Play("click Buy_1");
    EXPECT_EQ(Client().ExpectSent<SignStarReq>().name, "夏雨");
    Client().Push(SignStarAck{.star = Report("夏雨", 0, 20), .id = 900});
    Play("wait 100\nexpect-box 恭喜你，成功签约艺人：夏雨\nexpect-disabled Buy_1");
    const StarInfo* signed_ = CSuperStarData::Get().OwnStars().Find("夏雨");
    ASSERT_NE(signed_, nullptr);
    EXPECT_EQ(signed_->id, 900);
    EXPECT_EQ(signed_->level, 1);
    ASSERT_EQ(signed_->items.size(), 4u);
    // The item's slot and its place in the wear array are different numbers: the fourth code is
    // slot 3 but is worn at index 5.
    EXPECT_EQ(signed_->items[3].slot, 3);
    EXPECT_EQ(signed_->items[3].code, 1130093);
    EXPECT_EQ(signed_->wear[5], 1130093);
    // The client takes the price of 200 off the fixture's 5000 itself when the answer arrives.
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 4800);
    Play("click Dialog-Close");

    // A repeated answer neither signs nor charges again.
    Client().Push(SignStarAck{.star = Report("夏雨", 0, 20), .id = 900});
    Play("wait 100\nexpect-no-box");
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 4800);

    // Below 200 M coins the balance stays as it is.
    OwnPlayer()->m_nMCoin = 150;
    // The request goes out even with 150 coins. A successful answer then signs the star without
    // driving the balance below zero.
    Play("click Buy_2");
    Client().ExpectSent<SignStarReq>();
    Client().Push(SignStarAck{.star = Report("白露", 2, 10), .id = 901});
    Play("wait 100");
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 150);
    Play("click Dialog-Close\nclick Buy_3");
    Client().ExpectSent<SignStarReq>();
    Client().Push(SignStarAck{.result = 2});
    Play("wait 100\nexpect-box 明星到达上限");
}

TEST_F(DetectorDlgTest, BatchesComeByTheTimerOrForMCoinsAndTheTimerGoesWithTheDialog) {
    Open();
    Client().Push(ScoutReportsAck{.nextBatchSeconds = 2, .reports = Batch("晨曦")});
    Play("wait 2500");
    // The value tells the two kinds of request apart: 0 when the timer ran out, 1 when the player
    // pays.
    EXPECT_EQ(Client().ExpectSent<NewBatchReq>().value, 0);
    // Not yet: only the timer changes.
    Client().Push(NewBatchAck{.result = NewBatchAck::kNotYet, .nextBatchSeconds = 120});
    Play("wait 100\nexpect-text StarName_0 晨曦");
    EXPECT_NEAR(CTimerMgr::Get().GetRemainingSeconds(3), 120, 1);

    Play("click Submit\nexpect-box 需要花费200M币，可立即查看新一轮星探的汇报情况，确定？取消？\nclick Dialog-Yes");
    EXPECT_EQ(Client().ExpectSent<NewBatchReq>().value, 1);
    // This answer names no waiting time, so the countdown restarts from the office's own interval.
    Client().Push(NewBatchAck{.reports = Batch("流星")});
    Play("wait 100\nexpect-text StarName_0 流星");
    // The office at level 1 reports every 600 s.
    EXPECT_NEAR(CTimerMgr::Get().GetRemainingSeconds(3), 600, 1);
    // A refused batch leaves the candidates on show as they were.
    Client().Push(NewBatchAck{.result = 1});
    Play("wait 100\nexpect-box M币不足！\nclick Dialog-Close\nexpect-no-box\nexpect-text StarName_0 流星");

    Play("click Update\nexpect-box 需要花费4000星币升级星探，是否升级？\nclick Dialog-Yes");
    EXPECT_EQ(Client().ExpectSent<UpgradeReq>().what, FacilityKind::TalentScout);
    Client().Push(UpgradeAck{.value = 4000});
    // While the upgrade runs, Limit takes the button's place and a countdown of about half an hour
    // starts.
    Play("wait 100\nexpect-hidden Update\nexpect-shown Limit\nexpect-text Time 00:29:");

    Play("click Close\nwait 1000");
    // The fixture created groups 0 to 7, so the missing group shows that closing the dialog
    // removed it.
    EXPECT_FALSE(CTimerMgr::Get().HasGroup(3));
}

TEST_F(DetectorDlgTest, SigningAndABoughtBatchWaitForTheSecurityPassword) {
    CSecurityPassword::Get().OnLoggedIn(true);
    Open();
    Client().Push(ScoutReportsAck{.nextBatchSeconds = 300, .reports = Batch("紫烟")});
    // Forgetting earlier messages first makes the not-sent checks cover just these clicks. Signing
    // goes straight to the password, while the batch asks for its price before that. Entering the
    // password releases the held request, and Cancel drops it.
    Play(R"(
        wait 100
        forget-sent
        click Buy_0
        expect-shown SecPassword
        expect-not-sent 63009
        wait 300
        type abc
        key Enter
        expect-sent 63009 str:"紫烟"
        expect-box 密码正确,操作成功
        click Dialog-Close
        click Submit
        click Dialog-Yes
        expect-shown SecPassword
        wait 300
        click Cancel
        expect-hidden SecPassword
        expect-not-sent 63011
    )");
}

}  // namespace

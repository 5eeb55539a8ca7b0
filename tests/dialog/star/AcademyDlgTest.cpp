#include "dialog/star/AcademyDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "data/security/SecurityPassword.h"
#include "dialog/star/AgencyDlgFixture.h"
#include "net/msg/StarFacilities.h"
#include "support/SpendGate.h"

namespace {

class AcademyDlgTest : public AgencyDlgTest {
protected:
    CAcademyDlg& Open() { return OpenDialog<CAcademyDlg>(); }
};

TEST_F(AcademyDlgTest, ListsStudiesFirstAndStudiesTheChosenIdleStarsForTheHoursChosen) {
    AddStar("闲云", 3);
    StarInfo& studying = AddStar("学子", 2, StarState::Studying);
    studying.studyHours = 2;
    CTimerMgr::Get().SetCountdown(4, "学子", 3600);
    AddStar("忙人", 4, StarState::Producing);
    Open();
    EXPECT_EQ(Cell("StarList", 0, 1), "学子");
    EXPECT_EQ(Cell("StarList", 0, 3), "学习");
    EXPECT_EQ(Cell("StarList", 0, 5), "2小时");
    // An hour of two gone at 100 experience an hour: 100 gained, and 150 of the level's 100 more is full.
    EXPECT_EQ(Cell("StarList", 0, 7), "100");
    EXPECT_EQ(Cell("StarList", 0, 4), "100%");
    EXPECT_EQ(Cell("StarList", 1, 1), "闲云");
    EXPECT_EQ(Cell("StarList", 1, 4), "50%");
    EXPECT_EQ(Cell("StarList", 2, 3), "录制");
    Play("expect-shown Stop_0\nexpect-hidden Stop_1\nexpect-enabled StopAll\nexpect-disabled NormalClassroom");

    // The producing star is passed over; the idle one studies.
    Play(
        "click-row StarList 2\nclick NormalClassroom\nexpect-box 只有选择了空闲的明星才可以学习哦\nclick Dialog-Close");
    Play(
        "expect-no-box\nclick-row StarList 1\nclick NormalClassroom\nexpect-shown WinClassroom\nexpect-disabled "
        "WinAcademyDlg");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 0), "闲云");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 2), "100");  // 100 x 10 x 1 x 100 / 1000
    EXPECT_EQ(Cell("ClassroomStarList", 0, 3), "50");
    for (int i = 0; i < 12; ++i) Play("click TimeUp");
    Play("expect-text StudyTime 10");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 3), "500");
    Client().Mute(StudyReq::kId);
    Play("click Study");
    const StudyReq sent = Client().ExpectSent<StudyReq>();
    EXPECT_EQ(sent.kind, StudyKind::Normal);
    EXPECT_EQ(sent.hours, 10);
    EXPECT_EQ(sent.starNames, std::vector<std::string>{"闲云"});
    Client().Push(StudyAck{.kind = StudyKind::Normal, .starCoinsSpent = 500, .mcoins = 4000});
    Play("wait 100\nexpect-hidden WinClassroom\nexpect-enabled WinAcademyDlg");
    const StarInfo* star = CSuperStarData::Get().OwnStars().Find("闲云");
    EXPECT_EQ(star->state, StarState::Studying);
    EXPECT_EQ(star->studyHours, 10);
    EXPECT_NEAR(CTimerMgr::Get().GetRemainingSecondsOf(4, "闲云"), 36000, 1);
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->takings, 49500);
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 4000);
}

TEST_F(AcademyDlgTest, KeepsStarsAtTheCapOutOfNormalStudyButNotOfEfficientStudy) {
    // Normal study reaches level 10 at academy level 1; this star has the experience of level 11.
    AddStar("高手", 11, StarState::Idle, 1000);
    Open();
    Play("expect-text Tip 明星接受普通学习可修炼至Lv.10高效学习可修满至Lv.60");
    Play("click-row StarList 0\nclick NormalClassroom");
    Play(
        "expect-box 当前学院只有那些没实力晋升10级的明星才可以学习哦\nclick Dialog-Close\nexpect-no-box\nexpect-hidden "
        "WinClassroom");
    Play("click EfficientClassroom\nexpect-shown WinClassroom");  // The star is still selected.
    for (int i = 0; i < 30; ++i) Play("click TimeUp");
    Play("expect-text StudyTime 24\nclick TimeDown\nexpect-text StudyTime 23");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 2), "3450");  // 100 x 15 x 23 x 100 / 1000
}

TEST_F(AcademyDlgTest, StopsTheStarAskedAboutEvenWhenTheListChangesUnderTheQuestion) {
    for (const char* name : {"甲", "乙"}) {
        AddStar(name, 2, StarState::Studying).studyHours = 1;
        CTimerMgr::Get().SetCountdown(4, name, 1800);
    }
    CAcademyDlg& dialog = Open();
    EXPECT_EQ(Cell("StarList", 1, 1), "乙");
    Play("click Stop_1\nexpect-box 停止学习只能获得当前所花时间修炼得到的经验，是否停止？");
    // The first star's study ends meanwhile, and the list is rebuilt with it below.
    CSuperStarData::Get().OwnStars().SetState("甲", StarState::Idle);
    CTimerMgr::Get().RemoveCountdown(4, "甲");
    dialog.OnStudyChanged();
    EXPECT_EQ(Cell("StarList", 1, 1), "甲");
    Client().Mute(StopStudyReq::kId);
    Play("click Dialog-Yes");
    EXPECT_EQ(Client().ExpectSent<StopStudyReq>().starName, "乙");
    Client().Push(StopStudyAck{.stopped = {"乙", 170}});
    Play("wait 100");
    const StarInfo* stopped = CSuperStarData::Get().OwnStars().Find("乙");
    EXPECT_EQ(stopped->state, StarState::Idle);
    EXPECT_EQ(stopped->exp, 170);
    EXPECT_EQ(CTimerMgr::Get().GetRemainingSecondsOf(4, "乙"), 0u);
    Play("expect-disabled StopAll");
}

// Each state's stars keep the order in which they came to it: a star whose study is stopped joins the idle ones
// last, below those idle before him, whatever the names.
TEST_F(AcademyDlgTest, AStoppedStarJoinsTheIdleStarsLast) {
    AddStar("星辰", 3, StarState::Studying).studyHours = 1;
    CTimerMgr::Get().SetCountdown(4, "星辰", 1800);
    AddStar("月影", 2);
    Open();
    EXPECT_EQ(Cell("StarList", 0, 1), "星辰");
    EXPECT_EQ(Cell("StarList", 1, 1), "月影");
    Play("click Stop_0\nclick Dialog-Yes\nexpect-sent 63039");
    Client().Push(StopStudyAck{.stopped = {"星辰", 170}});
    Play("expect-disabled StopAll");
    EXPECT_EQ(Cell("StarList", 0, 1), "月影");
    EXPECT_EQ(Cell("StarList", 1, 1), "星辰");
    EXPECT_EQ(Cell("StarList", 1, 3), "空闲");
}

TEST_F(AcademyDlgTest, UpgradesOnACountdownThatTheSpeedUpPanelEnds) {
    Open();
    Play("expect-text Level 1\nexpect-enabled Upgrade\nexpect-hidden UpgradeTimer");
    Client().Mute(UpgradeReq::kId);
    Client().Mute(FacilitySpeedUpReq::kId);
    Play("click Upgrade\nexpect-box 需要花费5000星币升级明星学院，是否升级？\nclick Dialog-Yes");
    EXPECT_EQ(Client().ExpectSent<UpgradeReq>().what, FacilityKind::Academy);
    // A refusal that has no text shows nothing and starts nothing.
    Client().Push(UpgradeAck{.result = 9});
    Play("wait 100\nexpect-no-box\nexpect-hidden UpgradeTimer");
    Play("wait 6000");  // The reply arrives 6 s later: the server started 3 s ago.
    Client().Push(UpgradeAck{.value = 5000});
    Play("wait 100\nexpect-hidden Upgrade\nexpect-shown UpgradeTimer\nexpect-shown UpgradeSpeedUp");
    // 1800 s less half the reply's delay; the frames since then take a second at most.
    EXPECT_NEAR(CTimerMgr::Get().GetRemainingSeconds(1), 1800 - 3, 1);
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->takings, 45000);

    Play("click UpgradeSpeedUp\nexpect-shown SP\nclick SP:SpeedUp");
    const FacilitySpeedUpReq sent = Client().ExpectSent<FacilitySpeedUpReq>();
    EXPECT_EQ(sent.facility, FacilityKind::Academy);
    EXPECT_EQ(sent.option, 1);
    Client().Push(FacilitySpeedUpAck{.mcoins = 4800, .remaining = 0});
    Play("wait 100\nexpect-text Level 2\nexpect-shown Upgrade\nexpect-hidden UpgradeTimer");
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->facilityLevel[1], 2);
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 4800);
    Play("expect-text Tip 明星接受普通学习可修炼至Lv.20");
}

// Speeding the upgrade up costs M coins: the password is asked once, and the answer that ends the upgrade, come again,
// raises the academy no further.
TEST_F(AcademyDlgTest, ASpeedUpAsksThePasswordOnceAndARepeatedAnswerRaisesTheAcademyOnce) {
    SwitchSecurityPasswordOn();
    Open();
    Client().Mute(UpgradeReq::kId);
    Play("click Upgrade\nexpect-box 需要花费5000星币升级明星学院，是否升级？\nclick Dialog-Yes\nexpect-sent 63062");
    Client().Push(UpgradeAck{.value = 5000});
    Play("wait 100\nexpect-shown UpgradeSpeedUp");
    Client().Mute(FacilitySpeedUpReq::kId);
    const char* speedUp = "click UpgradeSpeedUp\nexpect-shown SP\nclick SP:SpeedUp";
    Play(GatedSpend(speedUp, speedUp, FacilitySpeedUpReq::kId));
    Client().Push(FacilitySpeedUpAck{.mcoins = 4800, .remaining = 0});
    Play("wait 100\nexpect-text Level 2\nexpect-hidden UpgradeTimer");
    Client().Push(FacilitySpeedUpAck{.mcoins = 4800, .remaining = 0});
    Play("wait 100\nexpect-text Level 2");
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->facilityLevel[1], 2) << "a repeated answer raised it again";
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 4800);
}

TEST_F(AcademyDlgTest, AtItsTopLevelTheAcademyCannotBeUpgradedAndItsStarsAtTheCapStudyNoMore) {
    CSuperStarCompanyMgr::Get().GetCompany()->facilityLevel[1] = 6;
    AddStar("满级", 60, StarState::Idle, 9000);
    Open();
    Play("expect-disabled Upgrade\nexpect-enabled UpgradeTip");
    EXPECT_EQ(Cell("StarList", 0, 4), "99%");  // Past the level table.
    Play("click-row StarList 0\nclick EfficientClassroom");
    Play("expect-box 有明星已经修满学业了，请选择那些未能晋升60级的明星进行修炼");
}

TEST_F(AcademyDlgTest, AnEfficientStudyIsPaidBehindTheSecurityPasswordAndACancelledOneFreesTheClassroom) {
    CSecurityPassword::Get().OnLoggedIn(true);
    AddStar("闲云", 3);
    AddStar("星辰", 3);
    Open();
    Client().Mute(StudyReq::kId);
    Play(R"(
        forget-sent
        click-row StarList 0
        click EfficientClassroom
        click Study
        expect-shown SecPassword
        expect-disabled WinClassroom
        wait 300
        click Cancel
        expect-hidden SecPassword
        expect-enabled WinClassroom
        expect-disabled WinAcademyDlg
        expect-not-sent 63023
        click Study
        expect-shown SecPassword
        wait 300
        type abc
        key Enter
        expect-sent 2155
        expect-sent 63023 i32:1 i32:1 i32:1
        expect-box 密码正确,操作成功
        click Dialog-Close
        expect-disabled WinClassroom
    )");
    Client().Push(StudyAck{.kind = StudyKind::Efficient, .mcoins = 4900});
    Play("wait 100\nexpect-hidden WinClassroom");
    // The normal classroom is paid in star coins.
    Play(
        "click-row StarList 1\nclick NormalClassroom\nclick Study\nexpect-sent 63023 i32:0\nexpect-hidden SecPassword");
}

TEST_F(AcademyDlgTest, AnAcademyPastTheLastRowOfItsTableIsAtItsTopAndCapsNoStudy) {
    // The table has six rows: level 9 has neither an upgrade nor a cap of its own.
    CSuperStarCompanyMgr::Get().GetCompany()->facilityLevel[1] = 9;
    AddStar("老将", 59, StarState::Idle, 9000);
    Open();
    Play("expect-text Level 9\nexpect-disabled Upgrade\nexpect-enabled UpgradeTip");
    EXPECT_EQ(dynamic_cast<const Ctl2D::CCtlLabel*>(CQelUIMgr::Get().FindControl("Tip"))->GetText(), "");
    Play("click-row StarList 0\nclick NormalClassroom\nexpect-no-box\nexpect-shown WinClassroom");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 0), "老将");
}

}  // namespace

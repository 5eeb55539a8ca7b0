/*
 * Checks the partner team's name rule and its information dialog. The dialog draws on two sources:
 * the team kept by CPartnerTeamMgr, which the tests edit in place, and the PartnerInfoAck that
 * answers its request 12000. StartWithTeam mutes that request and must run before OpenDialog,
 * which then pushes the test's own answer. To show a change to the team, a test pushes a further
 * answer, and the open dialog is drawn anew.
 */
#include "dialog/partner/PartnerDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/Levels.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "net/msg/Partner.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

// In GBK the second byte of a Chinese character can equal '@', '^', '|' or '~', so a check byte by
// byte would refuse names such as 丂亅乛亊. A name of spaces alone passes.
TEST(PartnerDlgTest, ANameIsRefusedForItsOwnCharactersNotForTheSecondBytesOfChineseOnes) {
    const std::pair<std::string_view, bool> cases[] = {
        {"#dance", false}, {"da#nce", false}, {"星*光", false}, {"a$", false}, {"a@b", false},     {"100%", false},
        {"a|b", false},    {"a~", false},     {"a^", false},    {"   ", true}, {"丂亅乛亊", true}, {"舞星光", true},
    };
    for (const auto& [name, sound] : cases) EXPECT_EQ(CPartnerDlg::IsSoundTeamName(name), sound) << name;
}

// The sheet holds experience, not a level, so the level is turned into the threshold at which it
// starts; level 193 asks for LevelThreshold(192). An unknown level becomes -1. Pass 1 or more,
// since 0 would ask for threshold -1.
PlayerSheet Mate(uint8_t sex, uint16_t level) {
    PlayerSheet mate;
    mate.m_szName = "mate";
    mate.m_bySex = sex;
    mate.m_nExp = level == kUnknownLevel ? -1 : LevelThreshold(level - 1);
    return mate;
}

// A missing control and one that is not a label both give "(none)", so a comparison fails with a
// readable text instead of a null access.
std::string TextOf(std::string_view name) {
    const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(CQelUIMgr::Get().FindControl(name));
    return label ? label->GetText() : std::string("(none)");
}

class PartnerInfoDlgTest : public CClientTest {
protected:
    /// The player's team as the manager keeps it; the server's answers are the test's.
    PartnerTeamInfo& StartWithTeam(std::string_view account = "tester", uint16_t points = 260) {
        StartOnBlankScreen(StateId::CommunityHall, account);
        const std::string own = FetchOwnRecord().m_szName;
        Play("mute 12000");
        PartnerTeamInfo& team = CPartnerTeamMgr::Get().GetOwnTeam();
        team.id = 7;
        team.name = "duo";
        team.points = points;
        team.firstMember = own;
        team.exchangeCounters = {50, 20};
        return team;
    }

    void OpenDialog(const PartnerInfoAck& answer) {
        CStateMgr::Get().GetCurrentState()->Open<CPartnerInfoDlg>();
        Play("expect-sent 12000\nwait 500");
        Client().Push(answer);
        Play("wait 100");
    }
};

// The lines stand under the figures, and a pair of a man and a woman puts the man first.
TEST_F(PartnerInfoDlgTest, LevelLinesFollowTheFiguresWithEmblemsAndSLevels) {
    StartWithTeam("girl");
    OpenDialog({.partner = Mate(kMale, 193), .partnerIsFirst = false});
    // lbl14 and lbl15 stand under the figures and put the man first, though the mate is not the
    // captain here. lbl12 and lbl13 go by captaincy instead, so the mate is in lbl13 too. At 193
    // the level line is absent from the text.
    EXPECT_EQ(TextOf("lbl14"), "mate");
    EXPECT_EQ(TextOf("lbl15"), "girl\nLevel: 12");
    EXPECT_EQ(TextOf("lbl13"), "mate");

    Client().Push(PartnerInfoAck{.partner = Mate(kMale, 197), .partnerIsFirst = false});
    Play("wait 100");
    // Level 197 is written as S2, that is 197 - 195.
    EXPECT_EQ(TextOf("lbl14"), "mate\nLevel: S2");
    Client().Push(PartnerInfoAck{.partner = Mate(kMale, kUnknownLevel), .partnerIsFirst = false});
    Play("wait 100");
    EXPECT_EQ(TextOf("lbl14"), "mate\nLevel: ???");
}

// The tenth gem is lbl11, so 1200 points fill the row and go no further. With 150 points the
// second gem, lbl3, is the last one shown.
TEST_F(PartnerInfoDlgTest, GemsStopAtTenAndAnUnknownLevelIsAsked) {
    PartnerTeamInfo& team = StartWithTeam("tester", 1200);
    OpenDialog({.result = PartnerInfoAck::kNoPartner});
    Play("expect-shown lbl11\nexpect-text lbl1 \"1200\"\nexpect-hidden lbl15\nexpect-text lbl13 \"暂无搭档\"");

    team.points = 150;
    Client().Push(PartnerInfoAck{.result = PartnerInfoAck::kNoPartner});
    Play("expect-shown lbl3\nexpect-hidden lbl4\nexpect-text lbl1 \"150\"");
    team.points = kUnknownLevel;
    Client().Push(PartnerInfoAck{.result = PartnerInfoAck::kNoPartner});
    Play("expect-text lbl1 \"???\"");
}

TEST_F(PartnerInfoDlgTest, ASignedUpCaptainChangesNothingAndAMemberMayOnlyLeave) {
    StartWithTeam();
    CPartnerTeamMgr::Get().SetSignedUp(true);
    OpenDialog({.partner = Mate(kFemale, 20), .partnerIsFirst = false});
    for (const char* button : {"btn1", "btn3", "btn4", "btn6", "btn7"}) Play(Format("expect-disabled %s", button));
    Play("expect-hidden btn5\nexpect-hidden btn2");

    // The mate is the captain now.
    CPartnerTeamMgr::Get().SetSignedUp(false);
    // The sign-up is lifted first, so the buttons still disabled are so because the player is no
    // longer captain. btn5 takes the place of btn4.
    Client().Push(PartnerInfoAck{.partner = Mate(kFemale, 20), .partnerIsFirst = true});
    Play("expect-enabled btn5\nexpect-hidden btn4\nexpect-disabled btn1\nexpect-disabled btn6\nexpect-text lbl12 mate");
}

TEST_F(PartnerInfoDlgTest, ATeamThatIsGoneClosesTheDialog) {
    StartWithTeam();
    OpenDialog({.result = PartnerInfoAck::kNoTeam});
    Client().ExpectBox(
        "您所在的队伍已经解散或被队长踢除，请与大厅再次单击“搭档”以建立搭档队伍或等待其他玩家的邀请，谢谢！");
    Play("click Dialog-Close\nexpect-hidden lbl0");
}

// A list shorter than a page shows the rules it has, and no arrow leads past them.
TEST_F(PartnerInfoDlgTest, AShortPrizeListShowsOnlyItsRules) {
    StartWithTeam();
    CPartnerPrizeTable shortList;
    // Two rewards, 100987 and 100988, each followed by its two rule lines. They fill two of the
    // page's three rows, so the third stays hidden and both arrows are disabled.
    shortList.Parse("100987,1,2,\n0,0,20\n1,1,0\n100988,1,2,\n0,0,20\n1,1,0\n");
    CPartnerTeamMgr::Get().GetPrizeTable() = shortList;
    OpenDialog({.result = PartnerInfoAck::kNoPartner});
    Play(R"(
        expect-shown btn_tip1
        expect-hidden btn_tip2
        expect-hidden lbl20
        expect-disabled btn9
        expect-disabled btn8
        click btn_tip1
        click btn10
        expect-box "确定要兑换 双绿钻 吗？"
    )");
}

// The exchange asks for the framed reward however often it is clicked.
TEST_F(PartnerInfoDlgTest, ASecondExchangeClickAsksForTheSameReward) {
    // btn10 needs a chosen reward first. After the cancel it is clicked without choosing again,
    // and the request must still carry 100987.
    StartWithTeam();
    OpenDialog({.result = PartnerInfoAck::kNoPartner});
    Play(R"(
        expect-disabled btn10
        click btn_tip0
        click btn10
        expect-box "确定要兑换 绿钻 吗？"
        click Dialog-Cancel
        wait 500
        click btn10
        expect-box "确定要兑换 绿钻 吗？"
        click Dialog-OK
        expect-sent 12016 i32:100987
        push 12017 i32:-1
        expect-box "对不起，您不满足兑换要求，兑换失败。"
    )");
}

TEST_F(PartnerInfoDlgTest, LevelsLockTheRewardsBeyondThem) {
    StartWithTeam("tester", 760);
    OpenDialog({.result = PartnerInfoAck::kNoPartner});
    // lbl18 to lbl20 mark locked rows, so at 760 points none may show on the way. btn9 moves the
    // list by one reward, not by a page.
    for (int page = 0; page < 10; ++page)
        Play("expect-hidden lbl18\nexpect-hidden lbl19\nexpect-hidden lbl20\nclick btn9");
    Play("expect-disabled btn9\nexpect-hidden lbl20\nclick btn_tip2\nclick btn10\nexpect-box \"确定要兑换 天使 吗？\"");

    // At 250 the fourth reward is the last one open.
    Play("click Dialog-Cancel");
    CPartnerTeamMgr::Get().GetOwnTeam().points = 250;
    Client().Push(PartnerInfoAck{.result = PartnerInfoAck::kNoPartner});
    for (int page = 0; page < 10; ++page) Play("wait 100\nclick btn8");
    // Two steps from the start put rewards three to five on the page: lbl19 belongs to the fourth,
    // still open, and lbl20 to the fifth, which is locked. A locked reward can be chosen, but
    // btn10 stays disabled.
    Play("click btn9\nclick btn9\nexpect-hidden lbl19\nexpect-shown lbl20\nclick btn_tip2\nexpect-disabled btn10");
}

}  // namespace

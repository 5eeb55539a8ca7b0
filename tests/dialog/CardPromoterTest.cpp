/*
 * Checks the promoter side of the player card, from the arithmetic of exchanging points to the
 * buttons, windows and boxes the card shows. The plain tests call the exchange functions and
 * message readers directly. The fixture tests steer a whole client with scripts: they open a card,
 * push a server answer, let a little time pass and then look at controls, boxes and sent messages.
 * Some of them also change the own player's record in place and expect the card to follow. The way
 * a card is opened matters, because the dialogs and menus that are listening decide by whose texts
 * an answer is told.
 */
#include <gtest/gtest.h>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/card/PointExchange.h"
#include "net/msg/Promoter.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

// A choice is a kind and a step, both counted from 0 and both wrapping round. From {3, 1} the next
// kind is {0, 0}, so the step falls back to 0 as well; from {0, 0} the previous step is {0, 3},
// which costs 2000. The ids count from 1, so step 3 has cost id 4.
TEST(PointExchangeTest, TheKindButtonsStartTheStepsAgainAndOnlyNextKindKeepsTheBlank) {
    struct Case {
        // A pointer to a const member function, so that one table drives all four moves and each
        // returns a new choice.
        ExchangeChoice (ExchangeChoice::*step)() const;
        ExchangeChoice from;
        std::string_view label, gain, cost;
        uint8_t kindId, costId;
    };
    const Case cases[] = {
        {&ExchangeChoice::NextKind, {0, 2}, "魅力", "+5 魅力", "500", 2, 1},
        {&ExchangeChoice::NextKind, {3, 1}, "经验", "+500 经验", "500", 1, 1},
        {&ExchangeChoice::PreviousKind, {0, 3}, "幸运", "+2幸运", "500", 4, 1},
        {&ExchangeChoice::NextStep, {1, 0}, "魅力", "+10魅力", "1000", 2, 2},
        {&ExchangeChoice::NextStep, {2, 3}, "MVP", "+2MVP", "500", 3, 1},
        {&ExchangeChoice::PreviousStep, {0, 0}, "经验", "+2000经验", "2000", 1, 4},
        {&ExchangeChoice::PreviousStep, {3, 2}, "幸运", "+4幸运", "1000", 4, 2},
    };
    for (const Case& c : cases) {
        const ExchangeChoice chosen = (c.from.*c.step)();
        EXPECT_EQ(chosen.Kind().name, c.label);
        EXPECT_EQ(chosen.GainText(), c.gain) << c.label;
        EXPECT_EQ(chosen.Cost(), c.cost) << c.label;
        EXPECT_EQ(chosen.Kind().id, c.kindId) << c.label;
        EXPECT_EQ(chosen.CostId(), c.costId) << c.label;
    }
    EXPECT_EQ(ExchangeChoice{}.GainText(), "+500 经验") << "the first state";
}

// The gain counts towards the limit, and meeting it exactly is enough. At level 10 a gain of 500
// on 10499 makes 10999 and goes through, while on 10500 it makes 11000 and is capped. Level 21
// turns in the same way between 126299 and 126300. Level 11 is let through with the very numbers
// that stop level 10.
TEST(PointExchangeTest, OnlyLevelsWithAnUpgradeTaskStopTheExperience) {
    struct Case {
        uint16_t level;
        int32_t exp, gain;
        bool capped;
    };
    const Case cases[] = {{10, 10800, 500, true},  {11, 10800, 500, false},  {10, 10499, 500, false},
                          {10, 10500, 500, true},  {12, 21000, 2000, false}, {12, 21400, 2000, true},
                          {21, 126000, 300, true}, {21, 125999, 300, false}, {97, 0, 2000, false},
                          {99, 0, 2000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsExperienceCapReached(c.level, c.exp, c.gain), c.capped) << c.level << " " << c.exp;
}

TEST(PromoterRecordsTest, AForgedStudentCountRunsIntoTheEndOfTheReply) {
    // The count announces a million students, but the bytes hold a single pair of texts, so
    // reading has to end in an exception when they run out.
    const Bytes forged = CByteWriter().I32(0).I32(3).I32(1000000).WriteText("小月").WriteText("x").Take();
    EXPECT_THROW(CMsg(StudentListAck::kId, forged).As<StudentListAck>(), CBadInput);
    // A refusal may consist of its result alone. A reader that insisted on the remaining fields
    // would throw here for want of bytes.
    const auto refused = CMsg(StudentListAck::kId, CByteWriter().I32(1).Take()).As<StudentListAck>();
    EXPECT_TRUE(refused.students.empty());
    const auto nobody = CMsg(OwnPromoterAck::kId, CByteWriter().I32(1).Take()).As<OwnPromoterAck>();
    EXPECT_EQ(nobody.result, 1);
}

// `text` is only a view, so it must point at something that outlives the table, as the string
// literals below do.
struct PromoterAnswer {
    CMsg answer;
    std::string_view text;
};

class CardPromoterTest : public CClientTest {
protected:
    /// The one box that each answer opens: its text, and nothing behind it once it is closed.
    void ExpectToldOnce(std::span<const PromoterAnswer> answers) {
        for (const auto& [answer, text] : answers) {
            Client().Push(answer);
            // Gives the client time to handle the pushed answer before the box is read.
            Play("wait 50");
            EXPECT_EQ(Client().BoxText(), std::string(text)) << answer.Id();
            // If a second listener told the same answer, its box would turn up once the first is
            // closed.
            Play("click Dialog-Close\nwait 50\nexpect-no-box");
        }
    }
    /// The own card in the hall, then `more`.
    void PlayOnOwnCard(std::string_view more) {
        // Waiting for 2037 makes sure the card has asked for its player before `more` begins.
        Play("include to-hall-rooms.txt\nclick DetailButton\nexpect-sent 2037");
        Play(more);
    }
};

// The wait before looking for hidden controls matters: buttons that came up a little late would
// otherwise go unnoticed.
TEST_F(CardPromoterTest, OutsideTheHallAndTheRoomTheOwnCardHasNoRoleButtons) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 0 right
        click PopBtn_Info
        expect-enabled Confirm
        wait 50
        expect-hidden PointChange
        expect-hidden SpreaderApply
    )");
}

// Counterpart of the lobby case: the same player's card does have the buttons here, so the place
// decides and not only the player.
TEST_F(CardPromoterTest, InTheGameRoomTheOwnCardHasItsRoleButtons) {
    Play(R"(
        include to-room.txt
        click AvatarCtl1 right
        expect-sent 2037 str:"Ann"
        expect-shown PointChange
        expect-shown AccepterApply
    )");
}

// The hall alone is not enough either. Row 1 is somebody else, and his card stays without the
// buttons that the own card has in the same place.
TEST_F(CardPromoterTest, AnotherPlayersCardInTheHallHasNoRoleButtons) {
    Play(R"(
        include to-hall-rooms.txt
        click ListShow
        wait 800
        click-row AllUserList 1 right
        click PopBtn_Info
        expect-sent 2037
        expect-enabled AddFriend
        wait 50
        expect-hidden PointChange
        expect-hidden SpreaderApply
    )");
}

TEST_F(CardPromoterTest, TheRoleButtonsFollowTheOwnRecordOnTheOwnCardInTheHall) {
    PlayOnOwnCard(R"(
        expect-shown PointChange
        expect-shown SpreaderApply
        expect-shown AccepterApply
        expect-hidden Accepter
        expect-hidden Spreader
    )");
    // The buttons follow the own record from frame to frame; the first byte that is set decides.
    OwnPlayer()->m_byPromoter = 1;
    // Both bytes are set at once so that their priority shows: Accepter wins over Spreader, and
    // AccepterApply goes away with it.
    OwnPlayer()->m_byStudent = 1;
    Play(
        "wait 50\nexpect-shown Accepter\nexpect-hidden Spreader\nexpect-hidden AccepterApply\nexpect-shown "
        "PointChange");
    // The student byte is still 1 and now takes over, so Spreader replaces SpreaderApply.
    OwnPlayer()->m_byPromoter = 0;
    Play("wait 50\nexpect-shown Spreader\nexpect-hidden Accepter\nexpect-hidden SpreaderApply");
    // With neither role set SpreaderApply returns, but AccepterApply also depends on
    // m_byMayBecomeStudent and stays hidden.
    OwnPlayer()->m_byStudent = 0;
    OwnPlayer()->m_byMayBecomeStudent = 0;
    Play("wait 50\nexpect-shown SpreaderApply\nexpect-hidden AccepterApply");
}

// Muting 4512 keeps the application from being answered on its own, so each box below belongs to a
// pushed code.
TEST_F(CardPromoterTest, RefusalsAreToldByTheCardsOwnTextsAndUnknownOnesAsUnknown) {
    PlayOnOwnCard(R"(
        click AccepterApply
        click SpreaderName
        type 无名
        mute 4512
        click AccepterApplyWindow_OK
        expect-sent 4512 str:"无名"
    )");
    Client().Push(ApplyStudentAck{7});
    Play("expect-box \"您已经招募过此学员\"\nclick Dialog-Close\nexpect-hidden AccepterApplyWindow");
    Client().Push(ApplyStudentAck{99});
    Play("expect-box \"未知错误\"\nclick Dialog-Close");
    // Result 2 is passed over in silence while result 1 gets a box; neither may open the exchange
    // window.
    Client().Push(StudyPointsAck{.result = 2});
    Play("wait 100\nexpect-no-box\nexpect-hidden PointChangeWindow");
    Client().Push(StudyPointsAck{.result = 1});
    Play("expect-box \"学习点数查询失败！\"\nclick Dialog-Close\nexpect-hidden PointChangeWindow");
}

TEST_F(CardPromoterTest, ExperienceAtTheLimitOfATaskLevelIsNotExchanged) {
    PlayOnOwnCard("click PointChange\nexpect-shown PointChangeWindow");
    // The record changes after the window has opened, so the check has to use the level and
    // experience of the moment of the click. 10800 and the first state's gain of 500 make 11300,
    // which is past the 11000 where level 10 stops.
    OwnPlayer()->m_wLevel = 10;
    OwnPlayer()->m_nExp = 10800;
    Play(R"(
        forget-sent
        click PC_Change
        expect-box "您的经验值已达到上限，请先完成升级任务"
        click Dialog-Close
        wait 100
        expect-not-sent 4524
    )");
    // The same experience now reaches the question. No sends nothing; only Yes sends 4524, with
    // kind id 1 and cost id 1 of the first state.
    OwnPlayer()->m_wLevel = 11;
    Play(R"(
        click PC_Change
        expect-box "确定要花费 500 点学习点数兑换 500 点 经验 值吗?"
        click Dialog-No
        wait 100
        expect-not-sent 4524
        click PC_Change
        click Dialog-Yes
        expect-sent 4524 u8:1 u8:1
    )");
}

TEST_F(CardPromoterTest, YesterdaysOnlineTimeShowsUpToFourHoursWithThePointsOnIt) {
    PlayOnOwnCard("wait 50");
    // The bar is held between 0 and 4, while the hours text keeps the number as it came: 7 hours
    // fill the bar at 4 but still read "7", and -2 leaves it at 0.
    const std::pair<int32_t, int> cases[] = {{0, 0}, {3, 3}, {4, 4}, {7, 4}, {-2, 0}};
    for (const auto& [hours, shown] : cases) {
        // The points follow the hours, 67 for 7 and 58 for -2, so a label left over from the round
        // before cannot pass.
        Client().Push(OwnPromoterAck{.yesterdayPoints = 60 + hours, .yesterdayHours = hours, .promoter = "夜风"});
        Play("expect-shown SpreaderWindow\nwait 50");
        EXPECT_EQ(Client().TextOf("S_YesterdayHours"), std::to_string(hours));
        // A cast to a reference throws if the control is of another type, so the test fails there
        // instead of going on with a null pointer.
        const auto& bar = dynamic_cast<const Ctl2D::CCtlProgressBar&>(Client().Control("MS_OnlineTime"));
        EXPECT_EQ(bar.GetPos(), shown) << hours;
        EXPECT_EQ(Client().TextOf("MS_OnlineTime"), std::to_string(60 + hours)) << hours;
    }
}

// The window is closed on its detail page and opened again by the same answer, which has to bring
// back the first page. The button of the open page is hidden and its BG control stands in its
// place.
TEST_F(CardPromoterTest, TheStudentListOpensOnItsStudentsWhicheverPageWasLeftOpen) {
    PlayOnOwnCard("wait 50");
    const StudentListAck students{.mcount = 1, .students = {{"小月", "本周在线8小时"}}};
    Client().Push(students);
    Play("expect-shown AccepterWindow\nclick A_SpreaderDetail\nexpect-shown SpreaderDetailWindow\nclick AClose");
    Client().Push(students);
    Play(R"(
        expect-shown AccepterWindow
        expect-shown MyAccepterWindow
        expect-hidden SpreaderDetailWindow
        expect-hidden A_MyAccepter
        expect-shown A_SpreaderDetail
        expect-shown A_MyAccepterBG
        expect-hidden A_SpreaderDetailBG
        expect-text AccepterList "小月"
    )");
}

// Brings in the hall's player menu as a second listener for promoter answers. Tests that care
// which of the two tells an answer need this way to the card.
class CardPromoterHallTest : public CardPromoterTest {
protected:
    /// The own card opened from the hall's player list, which builds the hall's player menu on the way.
    void OpenOwnCardFromTheList() {
        Play("include to-hall-rooms.txt");
        const std::string own = OwnPlayer()->m_szName;
        Play(
            "click ListShow\nwait 800\nclick-row AllUserList 0 right\nexpect-shown Pop_SPMenu\nclick "
            "PopBtn_Info\nexpect-sent 2037");
        Play("expect-text name \"" + own + "\"\nexpect-shown PointChange");
    }
};

// The card is reused for the student: the name changes, the exchange button goes because this is
// not the own player, and the student window closes.
TEST_F(CardPromoterHallTest, TheStudentMenuOfACardFromTheHallsListOpensTheStudentsCard) {
    OpenOwnCardFromTheList();
    Client().Push(StudentListAck{.mcount = 1, .students = {{"小月", "本周在线8小时"}}});
    Play(R"(
        expect-shown AccepterWindow
        click-row AccepterList 0
        expect-shown Pop_Menu
        expect-hidden PopBtn_SpInfo
        forget-sent
        click PopBtn_AccepterInfo
        expect-sent 2037 str:"小月"
        expect-text name "小月"
        expect-hidden PointChange
        expect-hidden AccepterWindow
    )");
}

TEST_F(CardPromoterHallTest, WhileTheCardIsOpenItAloneTellsTheAnswerByItsOwnTexts) {
    OpenOwnCardFromTheList();
    // The menu handles these answers too, so ExpectToldOnce would find a second box if it spoke up
    // beside the card.
    const PromoterAnswer cases[] = {{ApplyStudentAck{0}, "学员申请已经发送，请等待推广员回应"},
                                    {ApplyStudentAck{4}, "只有距离第一次登录2个月内的玩家才能作为学员"},
                                    {ApplyStudentAck{99}, "未知错误"},
                                    {InviteStudentAck{7}, "您已经招募过此学员"},
                                    {InviteStudentAck{99}, "未知错误"}};
    ExpectToldOnce(cases);
    // Once the card is closed, the hall's player menu tells them by the hall's texts.
    Play("click close\nexpect-hidden WinPlayerInfo");
    // The same codes now read differently: 4 is a plain failure, and 7, which the card has a text
    // for, is unknown to the menu.
    const PromoterAnswer byTheMenu[] = {{ApplyStudentAck{4}, "学员申请失败"},
                                        {InviteStudentAck{7}, "未知错误"},
                                        {InviteStudentAck{2}, "该玩家不是Tarvio推广员"}};
    ExpectToldOnce(byTheMenu);
}

TEST_F(CardPromoterTest, ACardOpenedWhereNoPlayerMenuListensTellsEveryRefusal) {
    // The family's member list opens the card; the family screen has no player menu.
    Play(R"(
        include to-family-members.txt
        click-row formalmember 0 right
        click Formal_Pop0
        expect-shown WinPlayerInfo
        wait 500
        expect-no-box
        expect-shown WinPlayerInfo
    )");
    // Unknown covers negative codes such as -3 as well as high ones such as 99.
    const PromoterAnswer cases[] = {
        {ApplyStudentAck{99}, "未知错误"}, {ApplyStudentAck{5}, "不满足学员条件"}, {InviteStudentAck{-3}, "未知错误"}};
    ExpectToldOnce(cases);
}

TEST_F(CardPromoterTest, ANewStudentAsksForTheStudentListWhileTheCardIsOpenInTheHall) {
    PlayOnOwnCard("forget-sent");
    // Muted requests are still recorded, which the expect-sent below relies on, but no list comes
    // back to open the student window.
    Client().Mute(StudentListReq::kId);
    const PromoterAnswer accepted[] = {
        {InviteStudentResult{.name = "小月"}, "玩家小月已经接受您的请求，已经成为您的学员"},
        {StudentApplyAnswerAck{}, "回复消息已经向学员传递"},
    };
    for (const PromoterAnswer& answer : accepted) {
        // One answer at a time, with the sent record emptied in between, so that each is seen to
        // cause a request of its own.
        ExpectToldOnce({&answer, 1});
        Play("expect-sent 4520\nforget-sent");
    }
    // A refusal, a failed acceptance and an answer of another kind bring no new student; the last is told as unknown.
    const PromoterAnswer others[] = {
        {InviteStudentResult{.name = "小月", .answer = InviteStudentResult::kDeclined}, "玩家小月已经拒绝您的请求"},
        {InviteStudentResult{.name = "小月", .answer = 7}, "未知错误"},
    };
    ExpectToldOnce(others);
    Play("expect-not-sent 4520\nforget-sent");
    // The applicant hears nothing of an answer of another kind.
    Client().Push(ApplyStudentResult{.name = "阿峰", .answer = 7});
    Play("wait 50\nexpect-no-box");
    // Without the card nothing is asked for.
    CStateMgr::Get().GetCurrentState()->Dialogs().Find<CPlayerInformationDlg>()->Close();
    Play("wait 1000\nforget-sent");
    // If the card were still open, the check for a missing request would say nothing about a
    // closed one, so the test stops here.
    ASSERT_FALSE(CStateMgr::Get().GetCurrentState()->Dialogs().IsOpen<CPlayerInformationDlg>());
    // Both answers are still told without the card; only the request for the list falls away.
    ExpectToldOnce(accepted);
    Play("expect-not-sent 4520");
}

}  // namespace

#include <gtest/gtest.h>

#include "2DControl/QelUIMgr.h"
#include "base/Bytes.h"
#include "base/FieldIo.h"
#include "dialog/reward/RankRewardDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"

namespace {

TEST(ExchangeAwardDlg, TheScrollBarEndsWhereTheLastPageIsFull) {
    const struct { int awards, lastPos; } cases[] = {{26, 22}, {25, 22}, {5, 2}, {4, 0}, {3, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(CExchangeAwardDlg::LastScrollPos(c.awards), c.lastPos) << c.awards;
}

TEST(RankRewardDlg, APrizeTipSaysItsNameValidityAndCount) {
    EXPECT_EQ(CRankRewardDlg::PrizeTip({100140, -1, -1, "大喇叭"}), "大喇叭\n期限：永久\n");
    EXPECT_EQ(CRankRewardDlg::PrizeTip({100140, 3, 7, "大喇叭"}), "大喇叭\n期限：7天\n个数：3\n");
    EXPECT_EQ(CRankRewardDlg::PrizeTip({100140, 0, 0, ""}), "\n期限：0天\n个数：0\n");
}

// A name that fills its field to the end is shown without the part of a character that would not fit.
TEST(RankRewardDlg, ANameWithoutItsEndIsCutAtACharacter) {
    CByteWriter writer;
    writer.Write(int32_t{0});
    for (int prize = 0; prize < 6; ++prize) {
        writer.Write(int32_t{100140});
        writer.Write(int16_t{-1});
        writer.Write(int16_t{-1});
        std::string name = "x";
        while (name.size() < RankPrize::kNameBytes) name += "喇";
        writer.WriteBytes(AsBytes(std::string_view(name).substr(0, RankPrize::kNameBytes)));
    }
    CByteReader reader(writer.Data());
    const auto ack = ReadRecord<RankPrizesAck>(reader);
    ASSERT_EQ(ack.prizes[5].name.size(), RankPrize::kNameBytes);
    std::string shown = "x";
    for (int i = 0; i < 24; ++i) shown += "喇";
    EXPECT_EQ(CRankRewardDlg::PrizeTip(ack.prizes[5]), shown + "\n期限：永久\n");
}

class TaskDlgsTest : public CClientTest {};

// The hall keeps today's tasks by their slots, ignores an id beyond them, and keeps the star item, which the task
// shows.
TEST_F(TaskDlgsTest, TodaysTasksAndTheirStarComeFromTheHall) {
    Play(R"(
        include to-hall.txt
        wait 500
        push 12101 i32:6 i32:512 i32:112 u8:1
        expect-shown task3
        expect-hidden task6
        click-at 300 535
        expect-text TaskWinItemNum "丘比之心 X 1"
        expect-shown TaskCupidstar
        expect-hidden TaskVyostar
        key Escape
        expect-hidden WinDailyTask
        wait 500
        push 12101 i32:6 i32:112 i32:202 u8:7
        click-at 300 535
        expect-text TaskContent "在游戏中任意模式下个人获得第一名"
        expect-hidden TaskVyostar
        expect-hidden TaskCupidstar
    )");
}

// Answers that take or refuse: taken before keeps the dialog open, a result it does not know changes nothing, and a
// star of another kind leaves the notice's name empty, under the icon of today's star.
TEST_F(TaskDlgsTest, TheTaskDialogAnswersEachResult) {
    Play(R"(
        include to-hall.txt
        wait 500
        click-at 300 535
        expect-shown AcceptTask
        mute 12104
        click AcceptTask
        expect-sent 12104 i32:6
        push 12105 i32:1
        expect-box "任务已接受"
        click Dialog-Close
        expect-no-box
        expect-shown WinDailyTask
        expect-not-sent 12102
        push 12105 i32:5
        push 12107 i32:3
        wait 50
        expect-no-box
        push 12107 i32:1
        expect-box "任务未完成"
        click Dialog-Close
        push 12107 i32:2
        expect-box "任务已经完成，不能重复接受．"
        click Dialog-Close
        expect-no-box
        push 12107 i32:0 u8:2
        expect-shown WinNotice
        expect-text NoticeInfo "任务完成,获得物品【】,请到兑换界面查看."
        expect-shown NoticeVyostar
        expect-sent 12102
        expect-sent 2000
    )");
}

// A girl sees the women's awards. Every answer to an exchange opens a box, one that no text describes as unknown. An
// award that lasts for a number of uses says so.
TEST_F(TaskDlgsTest, TheExchangeShowsTheWomensAwardsAndEveryAnswer) {
    Play(R"(
        wait-state 1
        type "girl-ann"
        key Enter
        type "secret"
        key Enter
        wait-state 2
        click server0
        wait-state 16
        click TheBossDlg_Btn_OK
        expect-shown guangyun0
        click hallhouse
        click Formal_Pop1
        expect-text AwardName_0 "甜美卷发"
        expect-text AwardName_1 "俏皮套装"
        expect-text CurExchangeANum " x 20"
        expect-disabled TaskSubmit_0
        expect-hidden TaskCry_0
        mute 12108
        click Exchange_0
        expect-sent 12108 u8:13
        push 12109 i32:-1
        expect-box "不能兑换"
        click Dialog-Close
        expect-no-box
        forget-sent
        click Exchange_0
        expect-sent 12108
        push 12109 i32:-2
        expect-box "物品已通过邮件发送到您的邮箱"
        expect-sent 2000
        click Dialog-Close
        expect-no-box
        forget-sent
        click Exchange_0
        expect-sent 12108
        push 12109 i32:3
        expect-box "未知错误"
        expect-not-sent 2000
        click Dialog-Close
        expect-no-box
        move 400 300
        wheel -4
        expect-text AwardName_1 "普通礼堂房主卡"
        expect-text AwardCurStyle_1 "5 次"
    )");
}

// A task done and handed in from the exchange: the notice covers the window until it is confirmed, and the row's
// button stays off after it.
TEST_F(TaskDlgsTest, ATaskIsHandedInFromTheExchange) {
    Play(R"(
        include to-hall.txt
        wait 500
        click-at 300 535
        click AcceptTask
        expect-box "任务已接受"
        click Dialog-Close
        expect-no-box
        push 12110 i32:6
        click hallhouse
        click Formal_Pop1
        expect-shown TaskSmile_0
        expect-enabled TaskSubmit_0
        mute 12106
        click TaskSubmit_0
        expect-sent 12106 i32:6
        push 12107 i32:1
        expect-box "任务未完成"
        click Dialog-Close
        expect-no-box
        push 12107 i32:0 u8:0
        expect-shown WinNotice
        expect-disabled WinExchangeAward
        expect-text NoticeInfo "任务完成,获得物品【Tarvio之星】,请到兑换界面查看."
        expect-sent 12102
        expect-sent 2000
        wait 300
    )");
    Shot("exchange-task-notice");
    Play(R"(
        click NoticeOK
        expect-hidden WinNotice
        expect-enabled WinExchangeAward
        expect-disabled TaskSubmit_0
    )");
    Shot("exchange-task-handed-in");
}

// With the account's security password switched on, an exchange waits for it and goes out once; a second click
// before the answer sends no second one. An answer with no exchange out, such as one that comes after the wait was
// given up, is told all the same, and the coins asked for again.
TEST_F(TaskDlgsTest, AnAwardIsExchangedOnceBehindTheSecurityPasswordAndEveryAnswerIsTold) {
    Play(R"(
        include to-hall-secure.txt
        expect-shown guangyun0
        click hallhouse
        click Formal_Pop1
        expect-shown Exchange_0
        mute 12108
    )");
    Play(GatedSpend("click Exchange_0", "click Exchange_0", AwardExchangeReq::kId));
    Play(R"(
        expect-box 密码正确
        click Dialog-Close
        expect-no-box
        click Exchange_0
        wait 300
        expect-not-sent 12108
        push 12109 i32:0
        expect-box "物品已通过邮件发送到您的邮箱"
        expect-sent 2000
        click Dialog-Close
        expect-no-box
        forget-sent
        push 12109 i32:-2
        expect-box "物品已通过邮件发送到您的邮箱"
        expect-sent 2000
        click Dialog-Close
        push 12109 i32:-1
        expect-box "不能兑换"
    )");
}

}  // namespace

/*
 * Drives the rights page of a player card by pushing status notices and replies, then reads back
 * its texts, buttons, lists and requests. Each test opens the page first and then sets what it
 * knows through PushStatus or PushMaster, or with a message of its own. A status joins a summary
 * of counts with the details of a role. The checks cover what a new status overwrites, what it
 * must leave alone and which requests it sets off.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlListCtrl.h"
#include "data/security/SecurityPassword.h"
#include "net/msg/Rights.h"
#include "support/ClientTest.h"

namespace {

/// The card of 夜风, from the lobby's player menu, with its rights page open; the stand-in's own status for him is
/// kept away, so that each test says what the page hears.
class CardRightsTest : public CClientTest {
protected:
    // 2169 is muted before the card opens, or a status could arrive in the middle of a test and
    // replace the pushed one. The closing forget-sent drops what opening the page has sent, so
    // later checks see only what follows.
    void OpenPage() {
        Play(R"(
            include to-lobby.txt
            mute 2169
            click-row AllUserList 4 right
            click PopBtn_Info
            expect-text name "夜风"
            click RightsGameBtn
            expect-shown winRightGames
            forget-sent
        )");
    }

    // The summary has the same counts for any role, 3 confusions and 2 potions, which the tests
    // expect to read on the page. The wait lets the page take the status in before the caller
    // looks.
    void PushStatus(RightsRole role, RightsDetailAck::Detail holding) {
        RightsStatusNotice status{.holding = std::move(holding)};
        status.summary.role = role;
        status.summary.confusionsLeft = 3;
        status.summary.soberPotions = 2;
        Client().Push(status);
        Client().Wait(100);
    }
    // attendantCount is left alone, because a master's number comes from the list itself: two
    // attendants read "2/5".
    void PushMaster(std::vector<RightsAttendant> attendants) {
        RightsDetailAck::Detail holding{.interactions = 1, .attendantCapacity = 5};
        holding.attendants = std::move(attendants);
        PushStatus(RightsRole::Master, std::move(holding));
    }

    // The lobby's player list goes by the same name as the page's AllUserList, so ask only with
    // the page open. -1 marks a control that is missing or no list, which keeps it apart from an
    // empty list's 0.
    static int RowCount(std::string_view list) {
        const auto* rows = dynamic_cast<Ctl2D::CCtlListCtrl*>(CQelUIMgr::Get().FindControl(list));
        return rows ? rows->GetRowCount() : -1;
    }
};

TEST_F(CardRightsTest, EachStatusReplacesTheAttendantsOfTheLastAndAsksForNothing) {
    OpenPage();
    PushMaster({{"甲", 5000}, {"乙", 5000}});
    PushMaster({{"甲", 5000}, {"乙", 5000}});
    EXPECT_EQ(RowCount("AllUserList"), 2) << "a second status lists nobody twice";
    // The Torment buttons belong to rows counted from 0: two attendants enable Torment1 but not
    // Torment2, and a single one disables Torment1 as well.
    Play(R"(
        expect-text MyAttendantsNum "2/5"
        expect-text InteractiveNum "1"
        expect-text ConfuseNum "3"
        expect-enabled Torment1
        expect-disabled Torment2
        expect-enabled AllUserList
    )");
    PushMaster({{"丙", 5000}});
    EXPECT_EQ(RowCount("AllUserList"), 1);
    Play(R"(
        expect-text AllUserList "丙"
        expect-disabled Torment1
        wait 300
        expect-not-sent 63403
        expect-not-sent 63435
        expect-not-sent 63433
    )");
}

TEST_F(CardRightsTest, CountdownsThatHaveRunOutAreReportedAndTheOthersStayAsTheyCame) {
    OpenPage();
    // A countdown that arrives as 0 has already run out and is reported at once with the
    // attendant's name.
    PushMaster({{"甲", 5000}, {"乙", 0}});
    Play("expect-sent 63435 str:\"乙\"");
    EXPECT_EQ(Client().TextOf("FledCountdown"), "");
    PushStatus(RightsRole::Slave, {.master = "阿峰", .escapeSeconds = 0});
    Play("expect-sent 63433\nexpect-text MyNobility \"阿峰\"");
    EXPECT_EQ(Client().TextOf("FledCountdown"), "") << "a countdown that has run out is shown no more";
    // 152,420 seconds or more lose a minute on arrival.
    PushStatus(RightsRole::Slave, {.master = "阿峰", .escapeSeconds = 152420, .shieldSeconds = 3640});
    // 152420 seconds are 42:20:20, and the minute taken off makes 42:19:20. Three seconds later
    // the text is the same, since the page does not count down by itself.
    Play(R"(
        expect-text FledCountdown "42:19:20"
        expect-enabled Curse
        expect-disabled AllUserList
        wait 3000
        expect-text FledCountdown "42:19:20"
        expect-hidden JGZleft
    )");
    EXPECT_EQ(RowCount("AllUserList"), 0);
}

TEST_F(CardRightsTest, AStatusLeavesThePointsAndTheLogAndACommonersTakesTheMastersRowsAway) {
    OpenPage();
    // Points and log come in messages of their own, so the three statuses that follow must not
    // reset them.
    Play(R"(
        push 63439 i32:0 i32:800
        push 63431 i32:0 i32:2 str:"小月"
        expect-text MyInteractive "小月"
        expect-enabled change
    )");
    PushMaster({{"甲", 5000}, {"乙", 5000}});
    PushStatus(RightsRole::Slave, {.master = "阿峰", .escapeSeconds = 5000});
    EXPECT_EQ(Client().TextOf("MyNobility"), "阿峰");
    // A commoner's number comes from attendantCount and not from the list, so it reads "2/4"
    // beside an empty list.
    PushStatus(RightsRole::Commoner, {.interactions = 3, .attendantCapacity = 4, .attendantCount = 2});
    EXPECT_EQ(RowCount("AllUserList"), 0) << "a commoner carries no attendants, whatever his count says";
    EXPECT_EQ(RowCount("MyInteractive"), 1);
    EXPECT_EQ(Client().TextOf("MyNobility"), "");
    EXPECT_EQ(Client().TextOf("FledCountdown"), "");
    Play(R"(
        expect-text score "800"
        expect-enabled change
        expect-text MyAttendantsNum "2/4"
        expect-text InteractiveNum "3"
        expect-disabled AllUserList
        expect-disabled Torment0
        expect-disabled Release0
        expect-disabled Curse
        expect-hidden JGZleft
    )");
}

TEST_F(CardRightsTest, AnOfflinePlayerClosesThePageAndLeavesTheCardUsable) {
    OpenPage();
    // Result 2 changes nothing and tells nothing; only result 1 means that the player is gone.
    Client().Push(RightsStatusNotice{.result = 2});
    Play("wait 200\nexpect-no-box\nexpect-shown winRightGames");
    // The click on AddFriend shows that the card takes input again and is not left disabled behind
    // the closed page.
    Client().Push(RightsStatusNotice{.result = 1});
    Play(R"(
        expect-box "该玩家已离线"
        click Dialog-Close
        expect-hidden winRightGames
        expect-enabled WinPlayerInfo
        click AddFriend
        expect-sent 2033 str:"夜风"
    )");
}

TEST_F(CardRightsTest, TheDialogsRepliesReachThePageAndAPurchaseGoesThroughThePasswordOnce) {
    OpenPage();
    // A summary that reaches the card asks for the details, as the dialog's does.
    Client().Push(RightsSelfStatusAck{.role = RightsRole::Commoner, .soberPotions = 2});
    Play(R"(
        expect-sent 63403
        expect-text buynum2 "拥有此道具2个"
        push 63439 i32:0 i32:800
        expect-text score "800"
    )");
    PushMaster({{"甲", 5000}});
    Play("expect-text score \"800\"\nexpect-text buynum2 \"拥有此道具2个\"");

    // The password has to be on before the purchase, as it is what holds 5002 back until Enter.
    // One purchase takes the potions from 2 to 3, and the later wait would catch a 5002 sent a
    // second time.
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().SwitchOn();
    Play(R"(
        forget-sent
        click buybutton2
        expect-shown SecPassword
        expect-not-sent 5002
        type "abc"
        key Enter
        expect-box "购买清醒药成功"
        expect-sent 5002 u32:101248 u8:0 u8:0
        click Dialog-Close
        expect-text buynum2 "拥有此道具3个"
        expect-shown winRightGames
        forget-sent
        wait 500
        expect-not-sent 5002
        click change
        expect-sent 63440
        expect-box "你的兑换卷点数不够"
        click Dialog-Close
        push 63441 i32:9
        wait 50
        expect-no-box
    )");
}

TEST_F(CardRightsTest, CountsAtTheEndsOfTheirRangeStayThereWhenAttemptsAreBoughtOrUsed) {
    OpenPage();
    // The counts sit at the ends of int32, where a plain step further would be signed overflow,
    // which C++ leaves undefined. A rescue used at INT32_MIN must leave INT32_MIN, and a confusion
    // bought at INT32_MAX must leave INT32_MAX.
    RightsStatusNotice status{.holding = {.interactions = INT32_MAX, .attendantCapacity = INT32_MAX}};
    status.summary.role = RightsRole::Master;
    status.summary.soberPotions = INT32_MIN;
    status.summary.confusionsLeft = INT32_MAX;
    status.summary.confusionsBought = INT32_MAX;
    status.summary.rescuesLeft = INT32_MIN;
    status.summary.rescuesBought = INT32_MAX;
    Client().Push(status);
    Client().Push(BuyConfusionAck{});
    Client().Push(RescueFriendAck{});
    Client().Push(InteractAck{});
    Client().Push(AddAttendantSlotAck{});
    Play(R"(
        expect-box "您成功解救了好友"
        click Dialog-Close
        expect-text ConfuseNum "2147483647"
        expect-text RescueNum "-2147483648"
        expect-text buynum2 "拥有此道具-2147483648个"
        expect-text InteractiveNum "2147483647"
        expect-text MyAttendantsNum "0/2147483647"
    )");
    // Rescues are both used and bought, so the upper end gets a round of its own with a fresh
    // status.
    status.summary.rescuesLeft = INT32_MAX;
    Client().Push(status);
    Client().Push(BuyRescueAck{});
    Play("expect-text RescueNum \"2147483647\"");
}

}  // namespace

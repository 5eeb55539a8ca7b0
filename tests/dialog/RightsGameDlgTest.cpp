/*
 * Drives the rights dialog as a player would, with scripts of clicks, pushed messages and
 * expectations. Some tests let the test server answer, so that a click, its request and the
 * resulting page are checked together. Others mute the server's status and detail answers and push
 * their own, which gives exact control over counts, countdowns and the order of replies. In both,
 * a script's expect-sent and forget-sent steps mark off which requests belong to which click.
 */
#include "dialog/rights/RightsGameDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlListCtrl.h"
#include "base/Random.h"
#include "data/security/SecurityPassword.h"
#include "dialog/angel/AngelNavigation.h"
#include "net/msg/Rights.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "support/Peer.h"
#include "system/InstanceMgr.h"

namespace {

class RightsGameDlgTest : public CClientTest {
protected:
    /// The hall hides its way to the rights game; its click is what is tested here.
    void OpenFromTheHall(std::string_view before = {}) {
        Play("include to-hall.txt");
        // Runs once the hall is up but before the click, so that a mute given here is in force
        // when the dialog sends its first request.
        if (!before.empty()) Play(before);
        ShowHallButton();
        Play("click lobbyrightsgame\nexpect-sent 63401\nexpect-shown WinCapture");
    }
    // The control is used without a null check, so the hall must already be loaded.
    static void ShowHallButton() { CQelUIMgr::Get().FindControl("lobbyrightsgame")->SetVisible(true); }

    /// Lets the client and the peer take turns for a while.
    void Exchange(CPeer& peer, uint32_t ms = 300) {
        // Client and peer run on this one thread, so neither may wait long for the other. The
        // default of 300 ms makes 30 turns of 10 ms.
        for (uint32_t waited = 0; waited < ms; waited += 10) {
            peer.Pump();
            Client().Wait(10);
        }
    }

    /// The newest line of a text list, or nothing.
    static std::string LastLine(std::string_view list) {
        // A missing control, one of another type, a list without rows and an empty last cell all
        // come out as an empty string.
        const auto* log = dynamic_cast<Ctl2D::CCtlListCtrl*>(CQelUIMgr::Get().FindControl(list));
        if (!log || log->GetRowCount() == 0) return {};
        return log->GetCellText(log->GetRowCount() - 1, 0).value_or("");
    }
    /// Every line of a text list, one after the other, as wrapped lines join again.
    static std::string AllText(std::string_view list) {
        const auto* log = dynamic_cast<Ctl2D::CCtlListCtrl*>(CQelUIMgr::Get().FindControl(list));
        std::string text;
        // The null check sits in the loop condition, so a missing list gives an empty text.
        for (int row = 0; log && row < log->GetRowCount(); ++row) text += log->GetCellText(row, 0).value_or("");
        return text;
    }
    // Returns -1 for a missing list, which keeps it apart from an empty one with 0 rows.
    static int RowCount(std::string_view list) {
        const auto* rows = dynamic_cast<Ctl2D::CCtlListCtrl*>(CQelUIMgr::Get().FindControl(list));
        return rows ? rows->GetRowCount() : -1;
    }

    /// The server's own answers stay away, so that the test says what the dialog hears.
    void OpenSilenced() { OpenFromTheHall("mute 63401\nmute 63403"); }
    void PushMaster(std::vector<RightsAttendant> attendants, int32_t interactions = 0,
                    std::vector<RightsEvent> events = {}) {
        // The status goes first because it brings the role, and the detail can only be read in the
        // layout of a role.
        Client().Push(RightsSelfStatusAck{.role = RightsRole::Master, .confusionsLeft = 2, .rescuesLeft = 1});
        RightsDetailAck::Detail detail{.interactions = interactions, .attendantCapacity = 5};
        detail.attendants = std::move(attendants);
        detail.events = std::move(events);
        Client().Push(RightsDetailAck::Of(std::move(detail), RightsRole::Master));
        // Gives the client time to take in both messages before the caller checks the page.
        Client().Wait(100);
    }
};

TEST_F(RightsGameDlgTest, AnAttemptIsBoughtAtItsPriceAShieldThroughTheGateAndFriendsAreListed) {
    OpenFromTheHall();
    // The price follows the purchases already made that day, counted apart for each kind: the
    // second confusion costs 10000 while the first rescue still costs 5000. The refused answer
    // 63412 opens no box and adds no purchase, as the next offer is still the second. The friends
    // are asked for on the first visit to their page, and going back to it sends no second 63423.
    Play(R"(
        expect-sent 63403
        expect-text ConfuseNum "5"
        expect-text RescueNum "5"
        expect-text MyAttendantsNum "0/3"
        expect-text InteractiveNum "0"
        expect-text score "740"
        expect-disabled change
        expect-text buynum1 "拥有此道具0个"
        expect-text buynum2 "拥有此道具5个"
        expect-disabled Curse
        expect-disabled Torment0
        expect-disabled AllUserList
        expect-enabled Attendantadd
        expect-hidden JGZleft
        expect-disabled CaptureBT
        wait 300
        shot rights-game.png

        click Confuseadd
        expect-box "这是你今天第1次购买迷惑次数，是否花费5000G币购买一次"
        click Dialog-Yes
        expect-sent 63411
        expect-text ConfuseNum "6"
        push 63412 i32:-9
        wait 50
        expect-no-box
        click Confuseadd
        expect-box "这是你今天第2次购买迷惑次数，是否花费10000G币购买一次"
        wait 400
        shot rights-attempt-price.png
        click Dialog-No
        expect-not-sent 63411
        click Rescueadd
        expect-box "这是你今天第1次购买解救次数，是否花费5000G币购买一次"
        click Dialog-Yes
        expect-text RescueNum "6"
        click Attendantadd
        expect-box "花费500M币扩充1个侍从数量（永久），是否扩充（最多扩充至7个名额）？"
        click Dialog-Yes
        expect-sent 63415
        expect-text MyAttendantsNum "0/4"
        expect-enabled Attendantadd

        click buybutton1
        expect-sent 5002 u32:101246 u8:0 u8:0
        expect-box "购买金刚罩成功"
        click Dialog-Close
        expect-text buynum1 "拥有此道具1个"
        click buybutton3
        expect-sent 5002 u32:101247
        expect-box "购买迷魂药成功"
        click Dialog-Close
        expect-text buynum3 "拥有此道具6个"

        click RescueBT
        expect-sent 63423
        expect-shown WinRescue
        expect-hidden WinCapture
        expect-enabled CaptureBT
        expect-text friend0 "阿峰"
        expect-text friend1 "小月"
        expect-text Nobility0 "平民"
        expect-text LCLB "1"
        expect-text RCLB "1"
        expect-disabled LCBT
        expect-disabled RCBT
        expect-enabled UseProps1
        expect-disabled UseProps2
        wait 300
        shot rights-friends.png
        click CaptureBT
        forget-sent
        click RescueBT
        expect-not-sent 63423

        click Help
        expect-shown WinHelp
        expect-disabled WinRescue
        click helpclose
        expect-enabled WinRescue
        click xinzi
        expect-shown WinXinzi
        click xinzi_close
        expect-hidden WinXinzi
        click CloseBT
        expect-hidden WinRescue
    )");
}

TEST_F(RightsGameDlgTest, AnItemOrASlotWaitsForTheSecurityPasswordAndIsBoughtOnce) {
    OpenFromTheHall();
    // The password is switched on directly and only after the dialog is open, so the purchases
    // below are what meets it.
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().SwitchOn();
    // The request must be held back until the password is entered and then go out a single time;
    // forget-sent followed by 500 ms of waiting would reveal a repeat. The slot has its own
    // confirmation first, so its order is box, password, request.
    Play(R"(
        click buybutton2
        expect-shown SecPassword
        wait 300
        expect-not-sent 5002
        type "abc"
        key Enter
        expect-sent 2155
        expect-sent 5002 u32:101248 u8:0 u8:0
        expect-text buynum2 "拥有此道具6个"
        forget-sent
        wait 500
        expect-not-sent 5002
        click Dialog-Close

        click Attendantadd
        click Dialog-Yes
        expect-shown SecPassword
        wait 300
        expect-not-sent 63415
        type "abc"
        key Enter
        expect-sent 63415
        expect-text MyAttendantsNum "0/4"
        forget-sent
        wait 500
        expect-not-sent 63415
    )");
}

TEST_F(RightsGameDlgTest, ConfusedByAnotherPlayerTheAttendantCountsDownAndCursesTheMaster) {
    OpenFromTheHall();
    CPeer bea(Client().Server(), "girlbea");
    // Ann is the tested client's own player, so this makes her the attendant of the peer.
    bea.Send(ConfuseReq{"Ann"});
    EXPECT_EQ(bea.Expect<ConfuseAck>().result, 0);
    Exchange(bea);
    EXPECT_EQ(LastLine("MyInteractive"), "【迷惑】girlbea成功迷惑你成为他的侍从。");

    // The page shows the new role once it is opened again.
    Play("click CloseBT\nwait 500");
    ShowHallButton();
    // The countdown is already running when the page opens, so "47:5" leaves its later digits
    // open.
    Play(R"(
        click lobbyrightsgame
        expect-text MyNobility "girlbea"
        expect-text FledCountdown "47:5"
        expect-enabled Curse
        expect-disabled AllUserList
        expect-text MyInteractive "【迷惑】girlbea成功迷惑你成为他的侍从。"
    )");
    // Each second of the wall clock counts one second.
    const auto secondsLeft = [this] {
        // Reads the fixed form hh:mm:ss, so "47:59:58" gives 169200 + 3540 + 58 = 172798. An empty
        // label makes stoi throw, which fails the test.
        const std::string shown = Client().TextOf("FledCountdown");
        return std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 +
               std::stoi(shown.substr(6, 2));
    };
    const int before = secondsLeft();
    EXPECT_GT(before, 47 * 3600);
    Play("wait 3000");
    EXPECT_EQ(before - secondsLeft(), 3);
    Play(R"(
        shot rights-attendant.png
        click Curse
        expect-box "你确定要诅咒吗？"
        click Dialog-Yes
        expect-sent 63421
        expect-text InteractiveNum "1"
        wait 300
        shot rights-curse.png
    )");
    // A long line is wrapped over several rows, so the search needs the joined text.
    const std::string log = AllText("MyInteractive");
    const size_t curse = log.find("【互动】你");
    ASSERT_NE(curse, std::string::npos) << log;
    // The search starts at the curse, because the confusion line above it already holds the same
    // name.
    EXPECT_NE(log.find("girlbea", curse), std::string::npos) << log;
    // The master hears of it as an event of the other side.
    Exchange(bea);
    const RightsEventNotice heard = bea.Expect<RightsEventNotice>();
    // Any code from 41 to 50 will do, as the test does not fix which curse is picked. The player's
    // own log words a curse with other codes, such as 30 where the master's side has 50.
    EXPECT_GE(heard.value.code, 41);
    EXPECT_LE(heard.value.code, 50);
    EXPECT_EQ(heard.value.name, "Ann");
}

TEST_F(RightsGameDlgTest, AMasterInteractsWithAndReleasesAnAttendant) {
    Play("include to-hall.txt");
    CPeer bea(Client().Server(), "girlbea");
    // Sent from the hall before the dialog is open, so the result box has to appear without it.
    Send(ConfuseReq{"girlbea"});
    Play("expect-box \"恭喜你迷惑成功！\"\nclick Dialog-Close");
    // A confusion or rescue result without a text shows nothing.
    Play("push 63408 i32:-9\nwait 50\nexpect-no-box\npush 63410 i32:-9\nwait 50\nexpect-no-box");
    ShowHallButton();
    // Each interaction adds 10 points, so two of them lift the starting 740 to 760, which enables
    // the exchange. The exchange takes 750 and leaves 10, too few for another, so the button goes
    // off again.
    Play(R"(
        click lobbyrightsgame
        expect-text AllUserList "girlbea"
        expect-enabled AllUserList
        expect-enabled Torment0
        expect-enabled Release0
        expect-disabled Torment1
        expect-disabled Curse
        expect-text MyAttendantsNum "1/3"
        expect-text MyInteractive "【迷惑】你成功迷惑girlbea成为你的侍从。"
        click Torment0
        expect-sent 63417 str:"girlbea"
        expect-text InteractiveNum "1"
        click Torment0
        expect-text InteractiveNum "2"
        expect-text score "760"
        expect-enabled change
        wait 300
        shot rights-master.png
        click Release0
        expect-sent 63419 str:"girlbea"
        expect-box "你的奴隶已经释放了"
        click Dialog-Close
        expect-text MyInteractive "【释放】你大发慈悲释放了你的侍从girlbea"
        expect-text MyAttendantsNum "0/3"
        expect-disabled Torment0
        click change
        expect-sent 63440
        expect-box "代金券已发送到你的邮箱，请查收"
        click Dialog-Close
        expect-text score "10"
        expect-disabled change
    )");
    EXPECT_EQ(RowCount("AllUserList"), 0);
    Play("wait 500\nkey Escape\nexpect-hidden WinCapture");
}

TEST_F(RightsGameDlgTest, RepliesRemoveTheAttendantTheyAnswerEvenAfterTwoQuickClicks) {
    OpenSilenced();
    // The answer 63420 carries a result but no name, so answers must be matched to requests in the
    // order sent. Both clicks happen before any answer. Were the second answer applied to row 1 at
    // that time, it would remove 丙, since 乙 has moved up to row 0.
    PushMaster({{"甲", 5000}, {"乙", 5000}, {"丙", 5000}});
    Play(R"(
        mute 63419
        click Release0
        expect-sent 63419 str:"甲"
        click Release1
        expect-sent 63419 str:"乙"
        push 63420 i32:0
        push 63420 i32:0
        expect-box "你的奴隶已经释放了"
        click Dialog-Close
        expect-text MyAttendantsNum "1/5"
        expect-text AllUserList "丙"
        expect-enabled Release0
        expect-disabled Release1
        expect-text MyInteractive "【释放】你大发慈悲释放了你的侍从乙"
    )");
    EXPECT_EQ(RowCount("AllUserList"), 1);
    EXPECT_EQ(RowCount("MyInteractive"), 2);
    // An answer for one who has escaped meanwhile removes nobody.
    Play("click Release0\npush 63436 i32:0 str:\"丙\"\nexpect-box \"你的侍从丙脱离了你的控制\"\nclick Dialog-Close");
    // The new list puts 丁 in row 0, where 丙 stood when his release was clicked. The late answer
    // must still mean 丙, who is gone, and leave 丁 in place.
    Client().Push(RightsSelfStatusAck{.role = RightsRole::Master});
    RightsDetailAck::Detail detail{.attendantCapacity = 5};
    detail.attendants = {{"丁", 5000}};
    Client().Push(RightsDetailAck::Of(detail, RightsRole::Master));
    Play("push 63420 i32:0\nwait 100\nexpect-text AllUserList \"丁\"");
    EXPECT_EQ(RowCount("AllUserList"), 1);
}

TEST_F(RightsGameDlgTest, ASecondDetailReplacesTheAttendantsAndTheLog) {
    OpenSilenced();
    PushMaster({{"甲", 5000}, {"乙", 5000}}, 0, {{2, "甲"}, {2, "乙"}});
    // One attendant instead of two, so rows or log lines left over from the first detail would
    // show in the counts and texts below.
    PushMaster({{"丙", 5000}}, 0, {{2, "丙"}});
    EXPECT_EQ(RowCount("AllUserList"), 1);
    EXPECT_EQ(AllText("MyInteractive"), "【迷惑】你成功迷惑丙成为你的侍从。");
    Client().ExpectText("MyAttendantsNum", "1/5");
    Play("expect-disabled Torment1\nclick Torment0\nexpect-sent 63417 str:\"丙\"");
}

TEST_F(RightsGameDlgTest, ACountdownOfZeroIsReportedOnceAndTheSixthInteractionDisablesTheRows) {
    OpenSilenced();
    // 甲 has no time left and is reported at once, while 乙 runs out two seconds later, within the
    // wait of 2500 ms. The further 3000 ms show that an expired row is not reported again.
    // Starting at 5 interactions, one accepted answer reaches 6 and switches off the buttons of
    // both rows.
    PushMaster({{"甲", 0}, {"乙", 2}}, 5);
    Play(R"(
        expect-sent 63435 str:"甲"
        expect-text FledCountdown ""
        mute 63417
        click Torment1
        expect-sent 63417 str:"乙"
        push 63418 i32:0
        expect-text InteractiveNum "6"
        expect-disabled Torment0
        expect-disabled Release1
        forget-sent
        wait 2500
        expect-sent 63435 str:"乙"
        wait 3000
        expect-not-sent 63435
    )");
}

TEST_F(RightsGameDlgTest, TheShieldAndTheEscapeAreCutOnArrivalAndShownInWholeSeconds) {
    OpenSilenced();
    // Seven purchases made mean that the next is the eighth. Its price is 50000, not eight times
    // the first price.
    Client().Push(RightsSelfStatusAck{.role = RightsRole::Commoner, .rescuesBought = 7});
    // From the fifth purchase of a day on, the price stays.
    Play(R"(
        click Rescueadd
        expect-box "这是你今天第8次购买解救次数，是否花费50000G币购买一次"
        click Dialog-No
    )");
    // The 3640 seconds are counted as 3600, so the label reads 00:59:59 after one second and
    // 00:58:59 a minute later.
    Client().Push(RightsDetailAck::Of({.shieldSeconds = 3640}, RightsRole::Commoner));
    Play(R"(
        wait 1100
        expect-shown JGZleft
        expect-text JGZleft "金刚罩倒计时:00:59:59"
        wait 60000
        expect-text JGZleft "金刚罩倒计时:00:58:59"
    )");
    Client().Push(RightsSelfStatusAck{.role = RightsRole::Slave});
    // 152420 seconds are 42:20:20, but the label starts a minute lower, at 42:19:20.
    Client().Push(RightsDetailAck::Of({.master = "阿峰", .escapeSeconds = 152420}, RightsRole::Slave));
    Play(R"(
        expect-text FledCountdown "42:19:20"
        expect-text MyNobility "阿峰"
        wait 1000
        expect-text FledCountdown "42:19:19"
    )");
    // An escape time of zero makes the client ask for its release by itself, without a click.
    Client().Push(RightsDetailAck::Of({.master = "阿峰", .escapeSeconds = 0}, RightsRole::Slave));
    Play(
        "expect-sent 63433\nexpect-text FledCountdown \"\"\npush 63434 i32:0\nexpect-box "
        "\"你的成功脱离了贵族的掌控。\"");
    // The release changes the role, so the status is asked for again. The request made on opening
    // was already matched, so this is a new one.
    Play("expect-sent 63401");
}

TEST_F(RightsGameDlgTest, CountsBeyondTheirEntriesAreDroppedAndChangeNothing) {
    OpenSilenced();
    // This is the page that must survive the messages below, each of which is either dropped or
    // refused.
    PushMaster({{"甲", 5000}});
    // Three attendants announced, one there; then an event count of a million with one event.
    Play(R"(
        push 63404 i32:0 i32:0 i32:5 i32:3 str:"乙" i32:100 i32:0 i32:0 i32:0 i32:0
        expect-error "message 63404 dropped"
        push 63404 i32:0 i32:0 i32:5 i32:0 i32:0 i32:0 i32:0 i32:1000000 i32:2 str:"乙"
        expect-error "message 63404 dropped"
        push 63424 i32:0 i32:40 str:"小月" str:"平民"
        expect-error "message 63424 dropped"
        wait 200
        expect-text AllUserList "甲"
        expect-text MyAttendantsNum "1/5"
        forget-sent
        push 63402 i32:-1
        wait 100
        expect-not-sent 63403
        push 63431 i32:0 i32:77 str:"x"
        push 5003 i32:-20
        expect-no-box
        push 5003 i32:-4
        expect-box "空间不足 请检查"
    )");
    // Neither the event from a dropped detail nor the one with the unknown code 77 may leave a
    // line in the log.
    EXPECT_EQ(LastLine("MyInteractive"), "");
}

TEST_F(RightsGameDlgTest, EventsAndPointsComeUnaskedBehindAResult) {
    OpenSilenced();
    // Each of these messages starts with a result, and its content counts only when that is 0. The
    // refused ones differ in names and points from the accepted ones, so a wrongly applied one
    // would show: the score would read 5 instead of 800.
    Play(R"(
        push 63431 i32:0 i32:2 str:"小月"
        push 63431 i32:-1 i32:2 str:"阿峰"
        push 63432 i32:0 i32:1 str:"小月" str:"阿峰"
        push 63432 i32:1 i32:1 str:"阿峰" str:"小月"
        push 63439 i32:0 i32:800
        push 63439 i32:-1 i32:5
        wait 100
        expect-text score "800"
        expect-enabled change
    )");
    // Compares the whole log, so a refused event would fail here as an extra line.
    EXPECT_EQ(AllText("MyInteractive"), "【迷惑】你成功迷惑小月成为你的侍从。");
    EXPECT_EQ(AllText("FriendInteractive"), "【迷惑】你的好友小月被阿峰迷惑成为他的侍从。");
}

TEST_F(RightsGameDlgTest, FriendsArePagedByNineAndARescueOnTheLastPageGoesBackOne) {
    OpenSilenced();
    RightsFriendsAck friends;
    // Ten friends fill one page of nine and leave a single one, 友9, on the second.
    for (int i = 0; i < 10; ++i) friends.friends.push_back({Format("友%d", i), "侍从"});
    friends.events = {{9, "小月", "阿峰"}, {3, "整行", "不读"}, {12, "一个"}};
    // The mute must come before the click, or the server's own list would arrive. Until a list is
    // there, the row buttons stay off.
    Play("mute 63423\nclick RescueBT\nexpect-sent 63423\nexpect-disabled UseProps0\nexpect-disabled UseProps8");
    Client().Push(friends);
    // Rescuing 友9 empties page two, so the view falls back to page one. Two quick clicks then mean
    // 友0 and 友1, and their answers are taken in that order. Seven friends are left, 友2 to 友8, so
    // row 6 is the last one in use. The refused answer -3 opens a box and removes nobody.
    Play(R"(
        expect-text RCLB "2"
        expect-enabled RCBT
        expect-disabled LCBT
        expect-enabled UseProps8
        click RCBT
        expect-text LCLB "2"
        expect-text friend0 "友9"
        expect-disabled UseProps1
        expect-disabled RCBT
        expect-enabled LCBT
        mute 63425
        click UseProps0
        expect-sent 63425 str:"友9"
        push 63426 i32:0
        expect-box "您成功解救了好友"
        click Dialog-Close
        expect-text LCLB "1"
        expect-text RCLB "1"
        expect-text friend8 "友8"
        click UseProps0
        click UseProps1
        push 63426 i32:0
        push 63426 i32:0
        expect-box "您成功解救了好友"
        click Dialog-Close
        expect-text friend0 "友2"
        expect-text friend6 "友8"
        expect-disabled UseProps7
        click UseProps0
        push 63426 i32:-3
        expect-box "清醒药个数不够"
    )");
    // The event with code 12 has no text but still takes a row, so the last line is empty while
    // the two before it remain.
    EXPECT_EQ(LastLine("FriendInteractive"), "");
    EXPECT_EQ(AllText("FriendInteractive"), "【解救】阿峰大发慈悲解救了奄奄一息的小月。整行");
    // Each line names the friend whose button was clicked, in the order of the clicks, and the
    // refused rescue adds none.
    EXPECT_EQ(AllText("MyInteractive"),
              "【解救】你大发慈悲解救了奄奄一息的友9。【解救】你大发慈悲解救了奄奄一息的友0。"
              "【解救】你大发慈悲解救了奄奄一息的友1。");
}

// On a screen where nothing else draws, the game's generator goes on as seeded.
TEST_F(RightsGameDlgTest, ItsDrawsLeaveTheGamesGeneratorAlone) {
    IState& screen = StartOnBlankScreen();
    Play("mute 63401\nmute 63403");
    // OpenNextDialog takes its target from this field, so it has to be set before the call.
    AngelDlgMgr().m_nNextDlg = NextDialog::kRightsGame;
    OpenNextDialog(screen, ClosedDlg::Hub);
    Play("expect-sent 63401");
    PushMaster({{"甲", 5000}});
    // Seeded only after the page is filled, so that what is measured is the draws made by the two
    // clicks below.
    SeedRand(7);
    Play("mute 63417\nclick Torment0\nexpect-sent 63417 str:\"甲\"");
    // A curse is open to an attendant only, so the role changes between the two clicks.
    Client().Push(RightsSelfStatusAck{.role = RightsRole::Slave});
    Client().Push(RightsDetailAck::Of({.master = "阿峰", .escapeSeconds = 5000}, RightsRole::Slave));
    Play("mute 63421\nclick Curse\nclick Dialog-Yes\nexpect-sent 63421");
    CRand seeded(7);
    // A fresh generator with the same seed gives the first number. Had a click drawn from the
    // shared one, Rand() would already be further along and differ.
    EXPECT_EQ(Rand(), seeded.Next());
}

TEST_F(RightsGameDlgTest, TheCarnivalHubOpensItToo) {
    // The server is not muted here, so the count of 5 shows that its answer reached a dialog
    // opened outside the hall.
    IState& hall = StartOnBlankScreen();
    AngelDlgMgr().m_nNextDlg = NextDialog::kRightsGame;
    OpenNextDialog(hall, ClosedDlg::Hub);
    Play("expect-sent 63401\nexpect-shown WinCapture\nexpect-text ConfuseNum \"5\"");
}

}  // namespace

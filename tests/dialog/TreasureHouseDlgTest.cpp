/*
 * Tests the treasure house from its lookup tables up to the dialog itself. The table tests call
 * plain functions, while the dialog tests run a client, open the dialog and let a script click
 * controls, push server answers and check texts, control states and sent messages. In most of them
 * Open() keeps the server from answering, so every number on the board comes from the pushed day
 * and the answers that follow it. Order counts in the scripts: a jar takes a smash only after Play
 * is clicked, and an answer counts only while its request is pending.
 */
#include "dialog/treasure/TreasureHouseDlg.h"

#include "data/player/PlayerInfoMgr.h"
#include "dialog/treasure/TreasureTables.h"
#include "net/msg/TreasureHouse.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

// The argument counts refreshes already made, so 0, 1 and 2 price the next one at 10000, 20000 and
// 40000 G coins, doubling each time. From 3 on the price stays at 100 M coins, and 9 checks that
// it does not go on growing. Text and flag are checked together because they must name the same
// currency.
TEST(TreasureTables, RefreshPricesRiseAndTurnToMCoinsAfterTheThird) {
    const struct {
        int32_t refreshes;
        std::string_view text;
        bool gCoins;
    } cases[] = {
        {0, "刷新需要消耗10000G币", true}, {1, "刷新需要消耗20000G币", true}, {2, "刷新需要消耗40000G币", true},
        {3, "刷新需要消耗100M币", false},  {9, "刷新需要消耗100M币", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TreasureRefreshPriceText(c.refreshes), c.text) << c.refreshes;
        EXPECT_EQ(TreasureRefreshCostsGCoins(c.refreshes), c.gCoins) << c.refreshes;
    }
}

// Negative codes have pictures from -1 down to -6, and 0 and -7 lie just outside. 100083 follows a
// known code directly, so prize codes have to be matched one by one and not as a range.
TEST(TreasureTables, OnlyTheKnownPrizesHavePicturesAndTheJarsLieInThreeRows) {
    for (int32_t code : {100082, 101254, -1, -6}) EXPECT_TRUE(HasTreasurePicture(code)) << code;
    for (int32_t code : {0, 2, -7, 100083, 15641}) EXPECT_FALSE(HasTreasurePicture(code)) << code;
    // The points fit a grid with columns 25 apart and rows 23 apart, starting at (-27, 61). Index
    // 5 is column 2 of row 1: x = -27 + 2 * 25 = 23 and y = 61 - 23 = 38.
    EXPECT_EQ(TreasureJarEffectPosition(0), (Vec3{-27, 61, 0}));
    EXPECT_EQ(TreasureJarEffectPosition(5), (Vec3{23, 38, 0}));
    EXPECT_EQ(TreasureJarEffectPosition(7), (Vec3{-2, 15, 0}));
}

// The same index can cost a different number of vouchers in each catalogue, 15 against 10 at index
// 2, so name and price must be read from the same one.
TEST(TreasureTables, EachSexHasItsOwnCatalogue) {
    EXPECT_EQ(TreasurePrizes(true)[2].name, "Tarvio天使 男裤");
    EXPECT_EQ(TreasurePrizes(true)[2].vouchers, 15);
    EXPECT_EQ(TreasurePrizes(false)[2].name, "Tarvio天使 女裙");
    EXPECT_EQ(TreasurePrizes(false)[2].vouchers, 10);
    EXPECT_EQ(TreasurePrizes(false)[3].costText, "30张兑换卷");
    EXPECT_EQ(TreasurePrizes(false)[3].vouchers, 30);
}

class TreasureHouseDlgTest : public CClientTest {
protected:
    /// The server's own day stays away, so that the test says what the dialog hears.
    void Open(const std::optional<TreasureInfoAck>& info = Day()) {
        StartOnBlankScreen();
        FetchOwnRecord();
        // The mutes must stand before the dialog opens, because opening sends 63201 at once and an
        // answer from the server would mix with the pushed day. The other three are the smash, the
        // purchase and the refresh, which the tests answer themselves.
        Play("mute 63201\nmute 63211\nmute 63209\nmute 63205");
        CStateMgr::Get().GetCurrentState()->Open<CTreasureHouseDlg>();
        Play("expect-sent 63201");
        // With nullopt the dialog stays open without a day, which is how the test of dropped
        // messages needs it.
        if (info) Client().Push(*info);
        Client().Wait(50);
    }
    static TreasureInfoAck Day() {
        return {.badges = {1, 2, 0, 0, 0, 0, 0}, .hammers = 5, .chancesAvailable = 3, .loginDays = 2, .vouchers = 12};
    }
};

TEST_F(TreasureHouseDlgTest, TheDayShowsItsJarsFindsAndBoughtChances) {
    TreasureInfoAck day = Day();
    // The array counts from 0 and the controls from 1: the prize in jars[0] disables jar1, the
    // gold jar in jars[2] leaves jar3 enabled, and the devil in jars[8] disables jar9.
    day.jars = {100717, 0, TreasurePrize::kGoldJar, 0, 0, 0, 0, 0, TreasurePrize::kDevil};
    day.finds = {100717, TreasurePrize::kWings, TreasurePrize::kNothing};
    day.chancesUsed = 2;
    // One bought chance is enough to show the limit in numcanusered and hide numcanuse.
    day.bought = 1;
    Open(day);
    Play(R"(
        expect-text numday "002"
        expect-text numhammer "05"
        expect-text numuse "02/"
        expect-text numcanusered "03"
        expect-shown numcanusered
        expect-hidden numcanuse
        expect-disabled jar1
        expect-enabled jar3
        expect-disabled jar9
        # A jar holding the devil keeps the hammer from every jar.
        click Play
        click jar3
        expect-not-sent 63211
        expect-shown WinMainDevil1
        expect-disabled WinMainTH
    )");
}

// The first click on jar1 comes before Play and must send nothing. After Play it sends index 0,
// and jar2 is refused while that request is open. Result -99 has no text of its own but still has
// to end the request, or the board would stay locked.
TEST_F(TreasureHouseDlgTest, OneSmashAtATimeAndAnUnlistedResultGivesTheBoardBack) {
    Open();
    Play(R"(
        click jar1
        expect-not-sent 63211
        click Play
        click jar1
        expect-sent 63211 i32:0
        click jar2
        expect-not-sent 63211
        push 63212 i32:-99
        expect-enabled WinMainTH
        # An answer that nothing asked for changes nothing.
        push 63212 i32:0 i32:100717
        expect-hidden Lantern
        expect-text numhammer "05"
    )");
}

// The answer holds a result and a find but no jar number, so the dialog must remember which jar it
// asked for. Checks at 2900 and 3100 ms stand on either side of the three seconds. Only after the
// reveal do the counters move: hammers from 5 to 4, uses from 0 to 1.
TEST_F(TreasureHouseDlgTest, TheRevealComesAfterThreeSecondsOnTheJarThatWasAskedFor) {
    Open();
    Play(R"(
        click Play
        click jar4
        push 63212 i32:0 i32:-3
        expect-shown Lantern
        expect-disabled WinMainTH
        wait 2900
        expect-shown Lantern
        wait 200
        expect-hidden Lantern
        expect-enabled WinMainTH
        expect-disabled jar4
        expect-enabled jar5
        expect-text numhammer "04"
        expect-text numuse "01/"
        expect-text numcanuse "04"
        # The hammer stays up for the next jar.
        click jar5
        expect-sent 63211 i32:4
        push 63212 i32:0 i32:-5
        wait 3100
        expect-text NoticeTip11 "恭喜您砸到金罐子，获得翅膀"
    )");
}

// Result -5 shows the devil without putting one on the board, so the hammer works again once both
// windows are closed. forget-sent clears the first smash of jar2; without it the second
// expect-sent could be met by the old message.
TEST_F(TreasureHouseDlgTest, ARefusalForTheDevilOpensItsWindowButLeavesTheHammerFree) {
    Open();
    Play(R"(
        click Play
        click jar2
        push 63212 i32:-5
        expect-shown WinMainDevil1
        click Devilclose1
        click Devilok2
        expect-enabled WinMainTH
        click Play
        forget-sent
        click jar2
        expect-sent 63211 i32:1
        push 63212 i32:-4
        expect-text NoticeTip11 "你没有道具锤子"
        expect-text NoticeTip12 "请去跳几局吧"
    )");
}

// Three refreshes already made bring the price in M coins. A known refusal closes the confirmation
// and gives its reason, and the unlisted result 7 still closes it and frees the window. Refresh
// result -1 differs from a smash's -5: after its devil windows are closed, a jar click still sends
// nothing.
TEST_F(TreasureHouseDlgTest, RefusedPurchasesAndRefreshesSayWhy) {
    TreasureInfoAck day = Day();
    day.refreshes = 3;
    Open(day);
    Play(R"(
        click AddHammer
        click BuyHammer5
        expect-text NoticeokTip31 "您确定要购买5次砸罐子机会吗？"
        click Noticeokok3
        expect-sent 63209 i32:5
        push 63210 i32:-2
        expect-hidden WinMainNoticeOK3
        expect-text NoticeTip11 "每天最多购买五次，"
        click Noticeclose1
        click BuyHammer1
        click Noticeokok3
        push 63210 i32:7
        expect-hidden WinMainNoticeOK3
        expect-enabled WinMainTH
        click Refresh
        expect-text NoticeokTip21 "刷新需要消耗100M币"
        click Noticeokok2
        push 63206 i32:1
        expect-text NoticeTip11 "对不起，M币不足！"
        expect-text NoticeTip12 "请去充值"
        click Noticeclose1
        click Refresh
        click Noticeokok2
        push 63206 i32:-1
        expect-shown WinMainDevil1
        click Devilclose1
        click Devilok2
        click Play
        forget-sent
        click jar1
        expect-not-sent 63211
    )");
}

TEST_F(TreasureHouseDlgTest, AFemalePlayerExchangesFromHerOwnCatalogue) {
    Open();
    // Set after the dialog is open, so the catalogue has to be chosen when the exchange page is
    // opened, not when the dialog is.
    OwnPlayer()->m_bySex = kFemale;
    // The label counts from 1 and the message from 0, so three steps from the first prize show
    // number 4 and send 3. Opening the page again starts at the first prize, from where prev wraps
    // round to the fifth, index 4.
    Play(R"(
        click change
        expect-text PrizeList "Tarvio天使 女裙"
        click next
        click next
        click next
        expect-text Labelidx "奖品4"
        click confirmChange
        expect-sent 63207 i32:3
        push 63208 i32:1
        expect-text NoticeTip21 "你还没达到所需的数量，"
        click Noticeclose2
        click cancelChange
        click change
        click prev
        expect-text Labelidx "奖品5"
        click confirmChange
        expect-sent 63207 i32:4
    )");
}

TEST_F(TreasureHouseDlgTest, ASenselessDayIsDroppedAndEscapeAsksForTheBalances) {
    Open(std::nullopt);
    // A whole day but for an eighth badge, which has no picture.
    std::string eighthBadge = "push 63202 i32:0 i32:8";
    // The badge 8 is field 0 and the loop adds fields 1 to 32. With its full length the message
    // can be refused only for the badge, while the two-number push after it is refused for being
    // short.
    for (int field = 1; field < 33; ++field) eighthBadge += " i32:1";
    Play(eighthBadge + R"(
        expect-error "message 63202 dropped"
        push 63202 i32:0 i32:1
        expect-error "message 63202 dropped"
        expect-text numhammer "00"
        expect-text numcanuse "00"
        key Escape
        expect-sent 2086
        expect-sent 2000
    )");
}

// With the account's security password switched on, what costs coins waits for it and goes out once it is right.
TEST_F(TreasureHouseDlgTest, ItsSpendsWaitForTheSecurityPassword) {
    // Open() is left out because it would mute 63209, and this test needs the server's answer to
    // show that the purchase went through after the password.
    Play("include to-hall-secure.txt");
    CStateMgr::Get().GetCurrentState()->Open<CTreasureHouseDlg>();
    Play(R"(
        expect-sent 63201
        click AddHammer
        click BuyHammer1
        click Noticeokok3
        expect-shown SecPassword
        expect-not-sent 63209
        wait 300
        type abc
        key Enter
        expect-sent 63209 i32:1
        expect-text NoticeTip11 "您成功购买了1次使用机会"
        expect-box "密码正确,操作成功"
        click Dialog-Close
        click Noticeclose1
        click Refresh
        click Noticeokok2
        expect-shown SecPassword
        key Escape
        expect-hidden SecPassword
        expect-not-sent 63205
        # The confirmation stays, to be taken back.
        expect-shown WinMainNoticeOK2
        click Noticeokclose2
        expect-enabled WinMainTH
    )");
}

// A flip opens every jar; the next board's gold jar is whole again and takes the hammer like the others.
TEST_F(TreasureHouseDlgTest, ARefreshAfterAFlipGivesEveryJarBackAndTheGoldJarToo) {
    Open();
    TreasureJars opened{};
    opened.fill(TreasurePrize::kNothing);
    Client().Push(TreasureFlipAck{0, opened});
    // Zero means an unopened jar, so this board is whole, with the gold jar at index 4, which is
    // jar5. Any state kept from the flip would leave a control disabled or hold back the last
    // smash.
    TreasureJars fresh{};
    fresh[4] = TreasurePrize::kGoldJar;
    Play(R"(
        expect-disabled jar5
        click Refresh
        click Noticeokok2
        expect-sent 63205
    )");
    Client().Push(TreasureRefreshAck{{0, fresh}});
    Play(R"(
        expect-hidden WinMainNoticeOK2
        expect-enabled jar1
        expect-enabled jar5
        click Play
        click jar5
        expect-sent 63211 i32:4
    )");
}

}  // namespace

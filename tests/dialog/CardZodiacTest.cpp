/*
 * Checks the constellation part of the player card at two levels. The plain tests build or read
 * message bytes by hand and check star costs and trial texts without a client. The client tests
 * open a card, push stars, trials and calls as raw messages and look at the tabs, the board, the
 * angel buttons and the boxes. Stars have to reach the card before a board is opened, since a
 * constellation's tab is a different control once its trial is passed.
 */
#include "dialog/card/CardZodiacTrial.h"

#include "support/ClientTest.h"

namespace {

TEST(ZodiacMessageTest, LitStarsArriveFromTheLastFourConstellationsToTheFirst) {
    CByteWriter writer;
    writer.Write(int32_t{0});
    writer.WriteText("Ann");
    // Each byte holds its own place on the wire, so the expected array reads as a map: lit[0]
    // comes from wire byte 8, and lit[8] from wire byte 0.
    for (uint8_t wire = 0; wire < kZodiacCount; ++wire) writer.Write(wire);
    // The passed flags travel in plain order, unlike the lit stars, so flag 5 has to come out at
    // passed[5].
    for (uint8_t sign = 0; sign < kZodiacCount; ++sign) writer.Write(uint8_t{sign == 5});
    writer.Write(uint8_t{kSmallAngel});
    writer.Write(int32_t{77});
    CByteReader reader(writer.Data());
    const ZodiacStarsAck ack = ReadRecord<ZodiacStarsAck>(reader);
    EXPECT_EQ(ack.name, "Ann");
    EXPECT_EQ(ack.stars.lit, (std::array<uint8_t, kZodiacCount>{8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3}));
    EXPECT_EQ(ack.stars.PassedCount(), 1);
    EXPECT_EQ(ack.stars.passed[5], 1);
    EXPECT_EQ(ack.stars.guardian, kSmallAngel);
    EXPECT_EQ(ack.stars.sprites, 77);
}

TEST(ZodiacMessageTest, AGuardianIsCalledByAByteAndAnAngelByAnInt32WhoseFirstByteSays) {
    // The first byte decides the length: 3 and 255 are whole messages of one byte, while 12 and 13
    // are followed by three zero bytes of a little-endian int32. Each case is written and read
    // back, so that both directions keep to the same rule.
    const std::pair<uint8_t, Bytes> cases[] = {
        {3, {3}}, {kZodiacNone, {0xFF}}, {kSmallAngel, {12, 0, 0, 0}}, {kBigAngel, {13, 0, 0, 0}}};
    for (const auto& [what, bytes] : cases) {
        const CMsg msg(CallGuardianReq{what});
        EXPECT_EQ(Bytes(msg.Payload().begin(), msg.Payload().end()), bytes) << int{what};
        CByteReader reader(bytes);
        EXPECT_EQ(ReadRecord<CallGuardianReq>(reader).what, what);
    }
}

TEST(ZodiacMessageTest, AStarCostsAShareOf220AndAConstellationIsCompleteWithItsLastStar) {
    // 220 is divided by the number of stars and the remainder dropped: 220 / 8 is 27.5 and gives
    // 27, 220 / 9 gives 24.
    EXPECT_EQ(StarCostOf(0), 27) << "8 stars";
    EXPECT_EQ(StarCostOf(7), 24) << "9 stars";
    EXPECT_EQ(StarCostOf(1), 22) << "10 stars";
    ZodiacStars stars;
    // Nothing lit must not pass for a high star index; on the wire it is 255, which a bare
    // comparison with the last star would take as complete.
    EXPECT_FALSE(stars.IsComplete(0)) << "nothing lit";
    // `lit` holds the index of the last lit star, counted from 0. Eight stars are therefore
    // complete at 7 and not at 6, and the same 7 is too little for ten.
    stars.lit[0] = 6;
    EXPECT_FALSE(stars.IsComplete(0));
    stars.lit[0] = 7;
    EXPECT_TRUE(stars.IsComplete(0));
    stars.lit[1] = 7;
    EXPECT_FALSE(stars.IsComplete(1)) << "a constellation of ten";
}

TEST(ZodiacTrialTextTest, EachConstellationCountsItsOwnWay) {
    struct Case {
        uint8_t sign;
        ZodiacTrialState state;
        std::array<uint8_t, 4> progress;
        std::string_view text;
    };
    // The progress bytes are read by constellation. For 11 they form one little-endian number:
    // 0x2C and 1 make 44 + 256 = 300. For 7 and 8 they are three counts taken from the fourth byte
    // back to the second, so {9, 2, 1, 0} reads 0, 1 and 2, and the 9 is passed over. Once a trial
    // is passed or done, the text no longer depends on them.
    const Case cases[] = {
        {0, ZodiacTrialState::Running, {12, 0, 0, 0}, "已累计12小时"},
        {11, ZodiacTrialState::Running, {0x2C, 1, 0, 0}, "已累计300场满心情侣模式"},
        {2, ZodiacTrialState::Passed, {0, 0, 0, 0}, "已完成"},
        {6, ZodiacTrialState::Done, {0, 0, 0, 0}, "已完成"},
        {10, ZodiacTrialState::Running, {1, 0, 0, 0}, "未完成"},
        {7, ZodiacTrialState::Running, {9, 2, 1, 0}, "已合成0次爱心弹头（红），1次爱心弹头（黄），2次僵尸弹头"},
        {8, ZodiacTrialState::Running, {0, 5, 4, 3}, "已胜利3场PK、4场激战、5场宝石对战"},
    };
    for (const Case& c : cases) {
        const auto text = ZodiacTrialTextOf({.sign = c.sign, .state = c.state, .progress = c.progress});
        ASSERT_TRUE(text) << int{c.sign};
        EXPECT_EQ(text->progress, c.text) << int{c.sign};
    }
    // 12 is one past the last constellation and has no text at all.
    EXPECT_FALSE(ZodiacTrialTextOf({.sign = 12}));
}

class CardZodiacTest : public CClientTest {
protected:
    // Waiting for 120 makes sure that the answer to 56000 has arrived. Otherwise it could land
    // after a test's own stars and replace them.
    void OpenOwnZodiac() {
        Play(R"(
            include to-lobby.txt
            click-row AllUserList 0 right
            click PopBtn_Info
            expect-sent 56000 str:"Ann"
            click playerTabCheck4
            expect-text elfNum "120"
        )");
    }
};

TEST_F(CardZodiacTest, TheAngelButtonFollowsThePassedTrialsAndWhatIsCalled) {
    OpenOwnZodiac();
    struct Case {
        int passed;
        uint8_t called;
        std::string_view shown;  ///< Empty for none.
    };
    // Which angel may be called follows the passed trials: with all 12 it is the big one, even
    // while the small one is out. A guardian such as 3 is no angel, so the call stays on offer.
    // With 3 passed there is no button, whatever is called.
    const Case cases[] = {{5, kZodiacNone, "ZoCallAngelX"}, {6, kSmallAngel, "ZoHideAngelX"},  {11, 3, "ZoCallAngelX"},
                          {12, kBigAngel, "ZoHideAngelD"},  {12, kSmallAngel, "ZoCallAngelD"}, {3, kSmallAngel, ""}};
    constexpr const char* kButtons[] = {"ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"};
    for (const Case& c : cases) {
        std::string passed;
        // Sets the flags of the first constellations: 5 gives five "01" followed by seven "00".
        for (int sign = 0; sign < 12; ++sign) passed += sign < c.passed ? "01" : "00";
        // The sprite count of 900 + passed is checked before the buttons, to show that the pushed
        // stars have reached the card.
        std::string script =
            Format("push 56001 i32:0 str:\"Ann\" hex:%s hex:%s u8:%d i32:%d\nexpect-text elfNum \"%d\"\n",
                   std::string(24, 'f'), passed, c.called, 900 + c.passed, 900 + c.passed);
        // An empty `shown` equals none of the names, so all four buttons are then expected hidden.
        for (const char* button : kButtons)
            script += Format("expect-%s %s\n", button == c.shown ? "shown" : "hidden", button);
        Play(script);
    }
}

// The message has every passed flag set and 5 sprites, so taking any of it over would show: the
// tab would no longer be the gray one, or the count would leave 120.
TEST_F(CardZodiacTest, AStrangersStarsAreDropped) {
    OpenOwnZodiac();
    Play(R"(
        push 56001 i32:0 str:"Nobody" hex:000000000000000000000000 hex:010101010101010101010101 u8:255 i32:5
        expect-error "message 56001 dropped"
        wait 100
        expect-text elfNum "120"
        expect-shown ZoTabGrayCheck0
    )");
}

// The first 56007 fills in the texts for constellation 1. The second names 30, which lies outside
// the twelve: its state 1 is shown as running, but its 9 is not, so the 5 days stay. The board
// behind is disabled while the trial window is open.
TEST_F(CardZodiacTest, ATrialOfNoConstellationKeepsItsTextsButShowsItsStateAndButtons) {
    OpenOwnZodiac();
    Play(R"(
        click ZoTabGrayCheck1
        expect-shown ZoStar
        push 56007 i32:0 u8:1 u8:0 i32:5
        expect-text taskTotalState "已连续许愿5天"
        click ZoTaskClose
        expect-hidden ZoTask
        expect-enabled ZoStar
        push 56007 i32:0 u8:30 u8:1 i32:9
        expect-shown ZoTask
        expect-disabled ZoStar
        expect-text taskcurstate "进行中"
        expect-text taskinfo "温柔的金牛座"
        expect-text taskTotalState "已连续许愿5天"
        expect-shown ZoTaskAccept
        expect-disabled ZoTaskAccept
        expect-hidden ZoTaskOK
    )");
}

// The first i32 of each reply is its result, and anything but 0 here is a refusal. The click on
// StarCall gets the same text as the refused call, but without 56015 being sent. A 56011 with
// result 1 brings no box.
TEST_F(CardZodiacTest, RefusedRepliesAreToldAndStartNothing) {
    OpenOwnZodiac();
    Play(R"(
        click ZoTabGrayCheck0
        forget-sent
        push 56014 i32:1
        expect-box "对不起，您剩余星座精灵不足以点亮这颗星星！"
        click Dialog-Close
        expect-not-sent 56000
        push 56016 i32:1
        expect-box "你还没有通过本星座的考验，无法召唤本星座的守护神！"
        click Dialog-Close
        click StarCall
        expect-box "你还没有通过本星座的考验，无法召唤本星座的守护神！"
        click Dialog-Close
        push 56009 i32:2
        expect-box "本星座的星星没有被全部点亮，无法接受星座考验，请继续收集星座精灵点亮星星！"
        click Dialog-Close
        push 56011 i32:1
        wait 100
        expect-no-box
        expect-not-sent 56006
        expect-not-sent 56015
    )");
}

// The control names join the constellation and the star, both from 0: Star80 is the first star of
// constellation 8, Star19 the tenth of constellation 1. Wire byte 9 belongs to constellation 1,
// and its 09 is the index of that tenth star.
TEST_F(CardZodiacTest, AConstellationWithNothingLitOffersItsFirstStarAndAFullOneOnlyShowsItsStars) {
    OpenOwnZodiac();
    // Lit stars in the wire order 8-11, 4-7, 0-3: Sagittarius has none, Taurus all ten.
    Play(R"(
        push 56001 i32:0 str:"Ann" hex:ffffffffffffffffff09ffff hex:000000000000000000000000 u8:255 i32:40
        click ZoTabGrayCheck8
        expect-shown Stararrow80
        expect-enabled Star80
        expect-hidden StarBG80
        expect-hidden Star81
        expect-hidden Stararrow81
        expect-hidden StarBG81
        click ZoZodiacClose
        click ZoTabGrayCheck1
        expect-shown StarBG10
        expect-shown StarBG19
        expect-disabled Star19
        expect-hidden Stararrow19
        expect-shown StarTask
    )");
}

TEST_F(CardZodiacTest, FreshStarsKeepTheOpenBoardsCallOrHideForItsOwnConstellation) {
    OpenOwnZodiac();
    // Virgo and Pisces passed; Virgo's board is open when the stars come again, as after lighting a star.
    const std::pair<uint8_t, std::string_view> cases[] = {{11, "StarCall"}, {5, "StarHide"}};
    for (const auto& [called, shown] : cases) {
        // Flags 5 and 11 are set, the two constellations that take turns in being called.
        const std::string stars =
            Format("push 56001 i32:0 str:\"Ann\" hex:%s hex:000000000001000000000001 u8:%d i32:40\n",
                   std::string(24, 'f'), called);
        // The first push makes ZoTabCheck5 available, and the second meets the open board. With 11
        // called the board of 5 must go on offering StarCall; with 5 called it must keep StarHide.
        Play(stars + "click ZoTabCheck5\n" + stars +
             Format("expect-shown %s\nexpect-hidden %s\nclick ZoZodiacClose\n", shown,
                    shown == "StarCall" ? "StarHide" : "StarCall"));
    }
}

TEST_F(CardZodiacTest, WhatIsCalledSetsTheAngelButtonAndTheBoard) {
    OpenOwnZodiac();
    Play("click ZoTabGrayCheck0");
    struct Case {
        uint8_t called;
        std::string_view angel, board, notice;
    };
    // Five trials passed: the small angel's button is the one to call with.
    const Case cases[] = {
        {kZodiacNone, "ZoCallAngelX", "StarCall", "隐藏成功！"},
        {4, "ZoCallAngelX", "StarHide", "成功召唤星座守护神！你同时只能召唤1个星座守护神或星座天使。"},
        {kSmallAngel, "ZoHideAngelX", "StarCall", "成功召唤星座小天使！你同时只能召唤1个星座守护神或星座天使。"},
        {kBigAngel, "ZoHideAngelD", "StarCall", "成功召唤星座大天使！你同时只能召唤1个星座守护神或星座天使。"},
    };
    constexpr std::string_view kButtons[] = {"ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"};
    // The rounds run on one open board and build on each other. The last one leaves the big angel
    // called, which the check after the loop needs.
    for (const Case& c : cases) {
        std::string script =
            Format("push 56016 i32:0 u8:%d\nexpect-box \"%s\"\nclick Dialog-Close\n", c.called, c.notice);
        for (const std::string_view button : kButtons)
            script += Format("expect-%s %s\n", button == c.angel ? "shown" : "hidden", button);
        script +=
            Format("expect-shown %s\nexpect-hidden %s\n", c.board, c.board == "StarCall" ? "StarHide" : "StarCall");
        Play(script);
    }
    // Nothing that can be called: nothing changes.
    Play(R"(
        push 56016 i32:0 u8:20
        wait 100
        expect-no-box
        expect-shown ZoHideAngelD
        expect-shown StarCall
    )");
}

TEST_F(CardZodiacTest, APassedTrialIsToldByTheCountAndAsksForTheTrialAndBothPlayersStarsAgain) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 1 right
        click PopBtn_Info
        expect-sent 56000 str:"小月"
        expect-sent 56000 str:"夜风"
        click playerTabCheck4
        click ZoTabCheck3
    )");
    const std::string passed = "恭喜你通过了本星座的考验！你获得了10个星座精灵，你现在可以召唤本星座的守护神了！";
    const std::string angel = passed + "你累计通过了6个星座考验，可以召唤星座小天使！";
    // Six and twelve both tell of the small angel.
    const std::pair<int, const std::string*> cases[] = {{5, &passed}, {6, &angel}, {7, &passed}, {12, &angel}};
    for (const auto& [count, text] : cases) {
        Play(Format(R"(
            forget-sent
            push 56011 i32:0 u8:%d
            expect-box "%s"
        )",
                    count, *text));
        // Ends the test if there is no box, before the next line dereferences its text.
        ASSERT_TRUE(Client().BoxText()) << count;
        // Comparing the whole text catches an angel sentence added at 5 or 7 as well as one
        // lacking at 6 or 12.
        EXPECT_EQ(*Client().BoxText(), *text) << count;
        // 56006 carries 3 because the board of constellation 3 is open. The sent record was
        // emptied at the start of the round, so each passed trial has to cause all three requests
        // anew.
        Play(R"(
            click Dialog-Close
            expect-sent 56006 u8:3
            expect-sent 56000 str:"小月"
            expect-sent 56000 str:"夜风"
        )");
    }
}

}  // namespace

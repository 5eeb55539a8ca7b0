/*
 * Checks the monster handbook in two ways: its rules as plain function calls over tables of
 * values, then the dialog itself in a running client. The dialog tests open the own card, let a
 * click on btn_ec ask for the list with 12309, and push a MonsterBookAck to set what the page
 * shows. A tame button then leads to a taming request, whose answer the test pushes as well, and
 * after that answer the client asks for the list again.
 */
#include "dialog/card/MonsterHandbookPanel.h"

#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Hunt.h"
#include "support/ClientTest.h"

namespace {

// The expected values fit a step of needed / 6 in whole numbers, at least 1, with a pip for each
// step begun. For a need of 100 the step is 16: 16 points stay in the first pip, 17 begin the
// second and 50 the fourth. Zero and negative points still give one pip, and 250 stops at six.
TEST(MonsterHandbookRulesTest, PipsFillBySixthsOfTheNeedAndAlwaysShowOne) {
    struct Case {
        int points, needed, pips;
    };
    const Case cases[] = {
        {0, 100, 1},
        {16, 100, 1},
        {17, 100, 2},
        {50, 100, 4},
        {99, 100, 6},
        {100, 100, 6},
        {250, 100, 6},
        {-1, 100, 1},
        // A need below six would make a pip of nothing: a point a pip instead.
        {3, 5, 3},
        {0, 0, 1},
        {9, 2, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(TamePipsOf(c.points, c.needed), c.pips) << c.points << "/" << c.needed;
}

// One digit gives 44 and 66; a further digit takes 11 from the current label and 22 from the
// maximum, so 1000 gives 44 - 33 = 11 and 66 - 66 = 0. Negative points count as one digit.
TEST(MonsterHandbookRulesTest, TheHuntPointLabelsMoveByTheDigitsOfThePoints) {
    struct Case {
        int32_t points;
        float current, maximum;
    };
    const Case cases[] = {{0, 44, 66},
                          {9, 44, 66},
                          {10, 33, 44},
                          {100, 22, 22},
                          {1000, 11, 0},
                          {10000, 0, -22},
                          {999999, -11, -44},
                          // No more than six digits are counted.
                          {1000000, -11, -44},
                          {-5, 44, 66}};
    for (const Case& c : cases) {
        const HuntPointShift shift = HuntPointShiftOf(c.points);
        EXPECT_EQ(shift.current, c.current) << c.points;
        EXPECT_EQ(shift.maximum, c.maximum) << c.points;
    }
}

TEST(MonsterHandbookRulesTest, AKeptMonsterIsTamedAgainOnlyInAFairMood) {
    CPetInfo pet{.m_nKind = 1000145};
    // The bound is 5: mood 4 refuses and 5 allows. The first pair spells out its type, and the
    // braced values after it take theirs from it.
    for (const auto& [mood, allowed] : {std::pair{0, false}, {4, false}, {5, true}, {100, true}}) {
        pet.m_wMood = static_cast<uint16_t>(mood);
        EXPECT_EQ(MayExtendMonsterPet(pet), allowed) << mood;
    }
}

class MonsterHandbookTest : public CClientTest {
protected:
    /// The own card's handbook, the server's taming answers left to the test.
    void OpenHandbook() {
        Play(R"(
            include to-hall-rooms.txt
            mute 12307
            click DetailButton
            expect-enabled btn_ec
        )");
    }

    /// As the server tells it: monster 1 tamed full, monster 2 seen, the rest unknown.
    static MonsterBookAck FirstTamed() {
        // The index is the monster's number less one. A value of 0 means seen but without points,
        // which is not the same as unknown.
        MonsterBookAck book;
        book.values[0] = 100;
        book.values[1] = 0;
        return book;
    }

    /// Monster 2 tamed full as well: the newcomer keeps monster 1 as a pet already, so a new pet comes of monster 2.
    static MonsterBookAck SecondTamed() {
        MonsterBookAck book = FirstTamed();
        book.values[1] = 100;
        return book;
    }

    // Writes the pet straight into slot 3 of the client's own player record, without a server
    // message. The tests call it after OpenHandbook and before the list arrives.
    void KeepMonsterPet(uint16_t mood) {
        CPetInfo pet{.m_nCode = 9, .m_szName = "驼驼", .m_nKind = 1000145};
        pet.m_wMood = mood;
        OwnPlayer()->m_apPet[3] = pet;
    }
};

TEST_F(MonsterHandbookTest, AMonsterAlreadyKeptIsTamedAtOnceForMoreTime) {
    OpenHandbook();
    KeepMonsterPet(50);
    Play("click btn_ec\nexpect-sent 12309");
    Client().Push(FirstTamed());
    Play(R"(
        expect-enabled btn_tame0
        click btn_tame0
        expect-hidden namepet
    )");
    const CMsg sent = Client().ExpectSent(TameReq::kId);
    // A new pet's request carries a name after the number; comparing the whole payload shows that
    // nothing follows it here.
    EXPECT_EQ(Bytes(sent.Payload().begin(), sent.Payload().end()), Bytes{1}) << "the monster's number alone";
    Client().Push(TameAck{0});
    Play(R"(
        expect-box 该怪兽可携带时间已增加，请去伙伴栏中查看
        expect-sent 12309
    )");
}

// The points are full at 100/100, so it is mood 2, below the bound of 5, that disables the button.
TEST_F(MonsterHandbookTest, AKeptMonsterInABadMoodCannotBeTamedAgain) {
    OpenHandbook();
    KeepMonsterPet(2);
    Play("click btn_ec");
    Client().Push(FirstTamed());
    Play(R"(
        expect-text lbl_tamept_tips0 "100/100"
        expect-disabled btn_tame0
    )");
}

TEST_F(MonsterHandbookTest, ARefusedTamingShowsOnlyTheRefusalAndAsksForTheListAgain) {
    OpenHandbook();
    Play("click btn_ec");
    Client().Push(SecondTamed());
    Play(R"(
        click btn_tame1
        click Petname
        type 小驼
        click nameok
        click Dialog-OK
        expect-sent 12307 u8:2 str:"小驼"
        forget-sent
    )");
    // forget-sent has dropped the requests made so far, so the 12309 expected below must follow
    // this refusal.
    Client().Push(TameAck{-5});
    Play(R"(
        expect-box 宠物重名了！
        expect-sent 12309
    )");
    EXPECT_EQ(Client().BoxText()->find("成功"), std::string::npos);
}

TEST_F(MonsterHandbookTest, CancellingTheNameSendsNothingAndGivesTheHandbookBack) {
    OpenHandbook();
    Play("click btn_ec");
    Client().Push(SecondTamed());
    Play(R"(
        click btn_tame1
        expect-disabled win_ec
        click namecancel
        expect-hidden namepet
        expect-enabled win_ec
        expect-not-sent 12307
    )");
}

TEST_F(MonsterHandbookTest, AMonsterMetSinceTheLastListIsAnnouncedOnceWhenTheBookIsShown) {
    OpenHandbook();
    Play(R"(
        click btn_ec
        expect-text lbl_name02 "矮脚驼"
        expect-no-box
    )");
    // Monster 4 met for the first time since the stand-in's list.
    MonsterBookAck book = FirstTamed();
    book.values[3] = 0;
    Client().Push(book);
    Play(R"(
        expect-text lbl_name31 "富贵草（红）"
        expect-box 您的怪兽大图鉴中有新的怪兽显示了，请赶快去查看一下吧！
        click Dialog-Close
        click btn_pg_next
        click btn_pg_prev
        wait 200
        expect-no-box
    )");
    // The same list holds no monster that the client has not yet announced. The wait gives an
    // unwanted box time to appear.
    Client().Push(book);
    Play("wait 200\nexpect-no-box");
}

TEST_F(MonsterHandbookTest, TheHuntPointsStayPutWhenShownAgainAndTheOwnRecordShowsTheTopMaximum) {
    OpenHandbook();
    Play("click btn_ec");
    const Vec2 first = Client().Control("lbl_huntpt_cur").GetPosition();
    FetchOwnRecord();
    Play(R"(
        expect-text lbl_huntpt_max "99999"
        expect-text lbl_huntpt_tips "王牌赏金猎人"
    )");
    FetchOwnRecord();
    Play("wait 200");
    // A shift added to the label's present position, instead of its starting one, would pile up
    // with repeated showings.
    EXPECT_EQ(Client().Control("lbl_huntpt_cur").GetPosition(), first);
}

}  // namespace

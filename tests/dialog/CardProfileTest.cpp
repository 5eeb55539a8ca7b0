/*
 * Checks the figures on the card's profile pages in two steps. The plain tests call the functions
 * that turn a raw value into a bar position, a set of pictures or a text, mostly at and beyond the
 * ends of their scales. The fixture's tests then open cards from the lobby and check that the
 * pages show those figures for the right one of two players and offer only what fits him. Where
 * the contents matter they mute 2037, wait for the request and push the records themselves, the
 * card's player first and the spouse second.
 */
#include "data/player/Levels.h"
#include "dialog/card/ProfileFigures.h"
#include "net/msg/Card.h"
#include "net/msg/PlayerData.h"
#include "support/ClientTest.h"

namespace {

// At the top there is no next threshold to measure against, so the bar is full from the first
// point of the last grade and stays full beyond it.
TEST(CardBarsTest, TheTopsOfTheLaddersShowFullBars) {
    EXPECT_EQ(ExpBarOf(59650600, kTopLevel), kFullBar);
    EXPECT_EQ(ExpBarOf(60000000, kTopLevel), kFullBar);
    EXPECT_EQ(GradeBarOf(1000000, kTopGrade), kFullBar);
    EXPECT_EQ(GradeBarOf(GradeThreshold(kTopGrade - 1), kTopGrade), kFullBar);
    EXPECT_EQ(FameTipOf(kTopFameLevel, 800000), "等级:80(800000)") << "no next level to climb to";
    // The missing points are counted to the next level's threshold: 700000 + 29723 puts level 80
    // at 729723.
    EXPECT_EQ(FameTipOf(79, 700000), "等级:79(700000)，升级需:29723");
}

TEST(CardBarsTest, BarsStandWhereTheStepIsWalked) {
    EXPECT_EQ(ExpBarOf(0, 1), 0);
    // Only the part inside the level counts. Level 1 runs from 0 to 200, so 100 is half of it; in
    // level 2 the 400 is (400 - 200) / (600 - 200), again half.
    EXPECT_EQ(ExpBarOf(100, 1), 50);
    EXPECT_EQ(ExpBarOf(400, 2), 50) << "level 2 runs from 200 to 600";
    // An unknown level has no bar at all, which a caller must tell apart from an empty bar at 0.
    EXPECT_EQ(ExpBarOf(5, kUnknownLevel), std::nullopt);
    EXPECT_EQ(ExpBarOf(1, 197), 0) << "an experience below the level's start is no negative bar";
    EXPECT_EQ(GradeBarOf(500, 2), 50) << "grade 2 runs from 300 to 700";
    EXPECT_EQ(FameTipOf(1, 5), "等级:1(5)，升级需:10");
}

TEST(CardBarsTest, AngelAndBodyBars) {
    // The columns are level, experience, bar position and the upper end shown beside it. The lower
    // end is the upper end of the level before: level 1 with 50 gives (50 - 20) / (80 - 20) = 50
    // percent, and level 2 with 80 starts at 0. From level 10 on the bar is full whatever the
    // experience, even 5, and the upper end stays at 28800.
    const std::tuple<uint8_t, int32_t, int, uint32_t> angels[] = {
        {0, 10, 50, 20},         {1, 50, 50, 80},         {2, 80, 0, 320},    {9, 30000, 100, 28800},
        {10, 28000, 100, 28800}, {10, 30000, 100, 28800}, {50, 5, 100, 28800}};
    for (const auto& [level, exp, position, upper] : angels) {
        const AngelBar bar = AngelBarOf(level, exp);
        // The level is a uint8_t, which a stream would print as a character; int makes it a
        // number.
        EXPECT_EQ(bar.position, position) << int{level} << " " << exp;
        EXPECT_EQ(bar.upper, upper) << int{level};
    }
    EXPECT_EQ(BodySizeBarOf(kMale, 2), 30);
    EXPECT_EQ(BodySizeBarOf(kFemale, 2), 30);
    EXPECT_EQ(BodySizeBarOf(kMale, 0), 0);
    EXPECT_EQ(BodySizeBarOf(kMale, 4), 70);
    // Bar and text treat sizes beyond the scale differently: size 5 has no bar position, while the
    // text for 9 is still given.
    EXPECT_EQ(BodySizeBarOf(kMale, 5), std::nullopt);
    EXPECT_EQ(BodySizeText(3), "胖");
    EXPECT_EQ(BodySizeText(9), "特胖");
}

TEST(CardGaugesTest, CharmLuckFameAndGradePictures) {
    // Pictures are numbered from 1 and the bits from 0, so bit n - 1 belongs to picture n. The
    // result is the list of picture numbers in rising order.
    const auto shownOf = [](uint8_t level) {
        std::vector<int> shown;
        const auto pictures = CharmPicturesOf(level);
        for (int n = 1; n <= kCharmPictures; ++n)
            if (pictures.test(n - 1)) shown.push_back(n);
        return shown;
    };
    EXPECT_EQ(shownOf(0), std::vector<int>{});
    EXPECT_EQ(shownOf(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shownOf(24).size(), 24u);
    // The pictures do not simply add up. Up to 24 they fill one after another; at 26 the first 24
    // are gone, and 27 joins 26. At 50 again a single one is left. Levels past the scale end at
    // picture 96.
    EXPECT_EQ(shownOf(26), std::vector<int>{26}) << "26 replaces 25";
    EXPECT_EQ(shownOf(27), (std::vector<int>{26, 27}));
    EXPECT_EQ(shownOf(50), std::vector<int>{50});
    EXPECT_EQ(shownOf(200).back(), 96);

    // Luck is signed, so values below zero must give no pictures and values past the top must stop
    // at 24.
    const std::pair<int16_t, int> lucks[] = {{998, 24}, {500, 12}, {0, 0}, {-5, 0}, {30000, 24}};
    for (const auto& [luck, pictures] : lucks) EXPECT_EQ(LuckPicturesOf(luck), pictures) << luck;

    const FameGauge fame = FameGaugeOf(37);
    // A moon is worth four stars and a sun four moons: 37 = 2 * 16 + 1 * 4 + 1. Level 80 is
    // exactly five suns.
    EXPECT_EQ(std::tie(fame.suns, fame.moons, fame.stars), std::make_tuple(2, 1, 1));
    EXPECT_EQ(FameGaugeOf(80).suns, 5);

    // The background changes between 48 and 49. Past 96 there is none, although CharmPicturesOf
    // still gives a picture for such levels, so the two must not be assumed to go together.
    const std::pair<uint8_t, std::optional<std::string_view>> charmBacks[] = {
        {0, "PlayerInformationDlg\\PlayerInformationDlg42.an"},
        {48, "PlayerInformationDlg\\PlayerInformationDlg42.an"},
        {49, "PlayerInformationDlg\\CharmLevel3_4BK.an"},
        {96, "PlayerInformationDlg\\CharmLevel3_4BK.an"},
        {97, std::nullopt}};
    for (const auto& [level, back] : charmBacks) EXPECT_EQ(CharmBackOf(level), back) << int{level};

    EXPECT_EQ(GradePicturesOf(0), 0);
    EXPECT_EQ(GradePicturesOf(50), 12);
    EXPECT_EQ(GradePicturesOf(100), 24);
}

TEST(CardRatesTest, RatesAreSharesWithTwoDecimals) {
    // Without games the share is 0 and not a division by zero.
    EXPECT_EQ(RateText(PercentOf(0, 0)), "0.00%");
    EXPECT_EQ(RateText(PercentOf(1, 3)), "33.33%");
    EXPECT_EQ(RateBarOf(PercentOf(1, 1)), 99) << "the bar's range ends at 99";
    EXPECT_EQ(RateBarOf(PercentOf(2, 3)), 66);
}

TEST(CardBackgroundsTest, CouplePrefixesAndBackgroundItems) {
    // The number appears twice, added to 202000 and again as it is, without a leading zero.
    // Outside 1 to 10 the prefix is empty, which a caller has to check before building a file
    // name.
    EXPECT_EQ(CoupleBackPrefix(1), "202001_CoupleBack1_");
    EXPECT_EQ(CoupleBackPrefix(10), "202010_CoupleBack10_");
    EXPECT_EQ(CoupleBackPrefix(0), "");
    EXPECT_EQ(CoupleBackPrefix(11), "");
    // Two stars share a picture, so the number is (star + 1) / 2: stars 1 and 2 give 1, star 6
    // gives 3.
    const std::pair<int, std::string> stars[] = {{1, "Star1.an"}, {2, "Star1.an"}, {4, "Star2.an"}, {6, "Star3.an"}};
    for (const auto& [star, picture] : stars) EXPECT_EQ(FriendsStarPicture(star), picture) << "not the kind's own";
    // The items lie in separate ranges, and the values here are their edges and the nearest
    // neighbours outside. 101283 is refused as an own background because it is a shared one.
    for (const int32_t item : {200000, 200999, 101262, 101269, 101290}) EXPECT_TRUE(IsOwnCharBackground(item)) << item;
    for (const int32_t item : {199999, 201000, 101270, 101283}) EXPECT_FALSE(IsOwnCharBackground(item)) << item;
    for (const int32_t item : {101283, 101287, 101308, 101310}) EXPECT_TRUE(IsSharedCharBackground(item)) << item;
    EXPECT_FALSE(IsSharedCharBackground(101288));
}

class CardProfileTest : public CClientTest {
protected:
    // Both records of a couple are made male whatever the name, as these tests do not depend on
    // the sex. The experience is what tells the two apart on the page.
    static PlayerCardAck Married(std::string_view name, std::string_view spouse, int32_t exp) {
        PlayerCardAck ack;
        ack.sheet.m_szName = name;
        ack.sheet.m_szPartnerName = spouse;
        ack.sheet.m_bySex = kMale;
        ack.sheet.m_nExp = exp;
        return ack;
    }
    /// Opens 小月's card and answers it for her and her spouse.
    void OpenCouplesCard(const PlayerCardAck& shown, const PlayerCardAck& spouse) {
        // The request is awaited before the records are pushed, so they meet a card that is
        // already open and asking.
        Play("include to-lobby.txt\nmute 2037\nclick-row AllUserList 1 right\nclick PopBtn_Info\nexpect-sent 2037");
        Client().Push(shown);
        Client().Push(spouse);
        Play("wait 100");
    }
};

TEST_F(CardProfileTest, TheCompanionButtonsBringThePagesBackToTheCardsPlayer) {
    PlayerCardAck shown = Married("小月", "夜风", 100);
    // The carried pet gives the card a companion for Showpet and NoShowpet to act on.
    shown.sheet.pets.push_back({.m_nCode = 2, .m_szName = "小白", .m_nKind = 1000001, .m_state = PetState::Carried});
    OpenCouplesCard(shown, Married("夜风", "小月", 5000));
    // An experience of 100 means 小月 and 5000 her husband. Both companion buttons are clicked while
    // his record is on show and must lead back to hers. Family badges are asked for under her name
    // even when the switch goes to him.
    Play(R"(
        expect-text exp "100"
        forget-sent
        click checkcouple
        expect-text exp "5000"
        expect-sent 7597 str:"小月"
        click Showpet
        expect-text exp "100"
        click checkcouple
        expect-text exp "5000"
        click NoShowpet
        expect-text exp "100"
    )");
}

TEST_F(CardProfileTest, WhoseRecordIsShownDecidesWhatTheCardOffers) {
    // Another couple: the outfits of the card's own player are on offer, his spouse's are not.
    OpenCouplesCard(Married("小月", "夜风", 100), Married("夜风", "小月", 5000));
    Play(R"(
        expect-enabled Confirm
        expect-shown Radar
        expect-shown BuyOtherEquipedButton
        click checkcouple
        expect-shown Radar
        expect-shown SendMail
        expect-hidden BuyOtherEquipedButton
        click checkme
        expect-shown BuyOtherEquipedButton
        click Confirm
        expect-hidden WinPlayerInfo
    )");
}

TEST_F(CardProfileTest, TheOwnRecordBesideAnotherOffersNothingToDoToHimself) {
    PlayerCardAck own = Married("Ann", "小月", 100);
    // A filled city shows that the page takes its text from the own record. It still cannot be
    // edited, because the card belongs to 小月 and the own player appears on it only as her spouse.
    own.card.city = "杭州";
    own.card.infoOpen = true;
    OpenCouplesCard(Married("小月", "Ann", 200), own);
    Play(R"(
        expect-shown Radar
        click checkcouple
        expect-hidden Radar
        expect-hidden SendMail
        expect-text city_edit "杭州"
        expect-disabled city_edit
        expect-disabled OpenInfo
        click checkme
        expect-shown SendMail
    )");
}

// The tabs other than the fifth show and enable the privacy switches on his card too, but nothing of his is saved.
TEST_F(CardProfileTest, AnotherPlayersPagesAreFilledAndHisDataCannotBeEdited) {
    // The win rate covers both kinds of games: 32 + 16 wins out of 56 + 24 games are 48 of 80, or
    // 60.00%. OpenBill is clicked before Confirm so that there is a change which could be saved;
    // that no 2043 follows shows that it is discarded.
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 3 right
        click PopBtn_Info
        expect-text name "糖糖"
        click playerTabCheck0
        expect-text exp "6000"
        expect-text familyname "星光舞团"
        expect-text minidancertime "20 小时"
        expect-text costenergy_key "56"
        expect-shown Charm2
        expect-hidden Charm3
        expect-shown lucky3
        expect-text city_edit ""
        expect-disabled city_edit
        expect-enabled OpenBill
        click playerTabCheck4
        expect-hidden OpenInvite
        click playerTabCheck1
        expect-shown OpenInvite
        expect-enabled OpenInvite
        expect-enabled OpenInfo
        expect-text performance "32胜24负"
        expect-text performancevq "16胜8负"
        expect-text winrate "60.00%"
        expect-text perfectrate "64.52%"
        expect-text privity "40"
        expect-text weeklyscore "200"
        expect-hidden weeklywin
        click OpenBill
        click Confirm
        expect-hidden WinPlayerInfo
        expect-not-sent 2043
    )");
}

// The two cards are opened one after the other in the same lobby, so the second must show the
// friends' background after a card that showed the couple's. 阿峰's results appear as question marks
// instead of numbers.
TEST_F(CardProfileTest, ASpousesCardShowsTheCoupleBackgroundAndFriendsTheirOwn) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 1 right
        click PopBtn_Info
        expect-sent 2037 str:"夜风"
        expect-shown CoupleBack
        expect-shown CoupleFore
        expect-hidden CoupleBackBF1
        key Escape
        expect-hidden WinPlayerInfo
        click-row AllUserList 2 right
        click PopBtn_Info
        expect-sent 2037 str:"阿峰"
        expect-shown CoupleBackBF1
        expect-shown CoupleBackBFStar6
        expect-shown CoupleForeBF
        click playerTabCheck1
        expect-text performance "???"
    )");
}

TEST_F(CardProfileTest, FiguresAtAndPastTheEndsOfTheirScalesFillThePagesSoundly) {
    Play("include to-lobby.txt\nmute 2037\nclick-row AllUserList 3 right\nclick PopBtn_Info\nexpect-sent 2037");
    PlayerCardAck forged;
    forged.sheet.m_szName = "糖糖";
    forged.sheet.m_nExp = INT32_MAX;
    forged.sheet.m_nFamePoints = INT32_MAX;
    forged.sheet.m_nGradePoints = INT32_MAX;
    forged.sheet.m_byCharmLevel = 255;
    forged.sheet.m_byMvpLevel = 255;
    forged.sheet.m_wLuck = INT16_MIN;
    forged.sheet.m_byBodySize = 200;
    forged.sheet.m_byStepLevel = 50;
    forged.sheet.m_nStepValue = -1;
    // Negative counts must not break the rates. The perfects and misses of 5 and -5 cancel out, so
    // the total behind the hit rate is 0 although neither count is, and the rate must come out as
    // 0.00%.
    forged.sheet.m_nWins = -3;
    forged.sheet.m_nPerfects = 5;
    forged.sheet.m_nMisses = -5;
    Client().Push(forged);
    // Texts and pictures part ways here: experience and luck are printed as received, while the
    // pictures are held to their scales. Charm 255 ends at picture 96, which replaces 95, and the
    // lowest luck lights none. The grade points stop at the top grade, 100.
    Play(R"(
        expect-text exp "2147483647"
        expect-shown Charm96
        expect-hidden Charm95
        expect-hidden lucky1
        expect-text luckvalue "-32768"
        click playerTabCheck1
        expect-text hitrate "0.00%"
        expect-text duanwei "100"
        expect-no-box
    )");
}

}  // namespace

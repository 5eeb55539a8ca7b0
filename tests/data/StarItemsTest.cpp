/*
 * Checks how a star's clothes are worn, taken off, bought and shown as a figure. The fixture loads
 * two stars into the shared agency data; the tests then push item lists and replies and compare
 * what is worn. A request alone does not change the wardrobe: the change comes with the server's
 * reply, which the tests push by hand. The figure test needs no client and builds its stars
 * directly.
 */
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "data/star/SuperStarData.h"
#include "support/ClientTest.h"

namespace {

// The stars "Al" (a man, index 0) and "Zed" (a woman, index 1), whose items come after them.
class StarItemsTest : public CClientTest {
protected:
    void SetUp() override {
        StartOnBlankScreen();
        FetchOwnRecord();
        Play(R"(
            push 63004 i32:0 i32:2 i32:7 str:"Zed" zero:24 i32:0 i32:1 i32:0 i32:0 i32:8 str:"Al" zero:24 i32:1 i32:1 i32:0 i32:0
            expect-sent 63005
        )");
    }

    // Collects the codes of the worn items of one type, or of all types with kAll. A star index
    // that does not exist gives an empty list.
    static std::vector<int32_t> Worn(size_t star, int32_t type) {
        std::vector<StarItem> items;
        CSuperStarData::Get().GetOwnStarItemsWorn(star, type, 1, items);
        std::vector<int32_t> codes;
        for (const StarItem& item : items) codes.push_back(item.code);
        return codes;
    }
    // The star must exist, because the pointer is dereferenced unchecked.
    static StarInfo& Star(size_t index) { return *CSuperStarData::Get().OwnStars().GetAt(index); }
};

TEST_F(StarItemsTest, DefaultOutfitsDressTheStarsAndWornItemsReplaceTheirType) {
    // Al wears upper clothes of slot 101 and owns lower ones; Zed has shoes of slot 3 that have run out, and a ring.
    Play(R"(
        forget-sent
        push 63006 i32:0 i32:11 i32:12 i32:13 i32:15 i32:21 i32:22 i32:23 i32:25 i32:4 str:"Al" i32:101 i32:500 i32:1 i32:9 str:"Al" i32:2 i32:501 i32:0 i32:9 str:"Zed" i32:3 i32:502 i32:1 i32:0 str:"Zed" i32:4 i32:503 i32:1 i32:9
        expect-sent 63015 str:"Zed" i32:502 i32:3
    )");
    // Slot 101 counts as type 1, so 500 replaces the default 12. The lower clothes 501 are owned
    // but not worn, and the default 13 stays.
    EXPECT_EQ(Star(0).wear, (std::array<int32_t, 6>{0, 11, 500, 13, 0, 15}));
    EXPECT_EQ(Star(0).bodySize, 110);
    // The expired shoes 502 are still on, since no reply to the request has arrived.
    EXPECT_EQ(Star(1).wear, (std::array<int32_t, 6>{0, 21, 22, 23, 0, 502}));
    EXPECT_EQ(Star(1).bodySize, 90);
    EXPECT_EQ(CSuperStarData::Get().GetDefaultWear(1, 3), 15);
    EXPECT_EQ(CSuperStarData::Get().GetDefaultWear(0, 0), 21);
    // Rings have no default, so type 4 gives 0.
    EXPECT_EQ(CSuperStarData::Get().GetDefaultWear(0, 4), 0);

    EXPECT_EQ(Worn(0, StarCostumeType::kAll), std::vector<int32_t>{500});
    EXPECT_EQ(Worn(0, 1), std::vector<int32_t>{500});
    EXPECT_EQ(Worn(1, StarCostumeType::kAll), (std::vector<int32_t>{502, 503}));
    EXPECT_TRUE(Worn(2, StarCostumeType::kAll).empty());
    // One entry is there beforehand, and a size of 2 afterwards shows that the call appends
    // instead of clearing the list.
    std::vector<StarItem> items{{}};
    EXPECT_TRUE(CSuperStarData::Get().GetOwnStarItems(0, 101, items));
    EXPECT_EQ(items.size(), 2u);

    const StarInfo figureOf = Star(1);
    // The 0 among the codes leaves that piece of equipment at kNoItem.
    const CPlayerInfo figure = MakeStarFigure(figureOf, {0, 22, 23, 502});
    EXPECT_EQ(figure.m_szName, "Zed");
    EXPECT_EQ(figure.m_anEquip[0], 900001);
    EXPECT_EQ(figure.m_anEquip[1], kNoItem);
    EXPECT_EQ(figure.m_anEquip[4], 900011);
    EXPECT_EQ(figure.m_anEquip[5], 502);
}

// The record dialog, the mall and the street make only gender 1 tall; a star's model, as the scouts' candidates show
// it, makes every gender but 0 tall.
TEST(StarFigureTest, TheBodySizeFollowsTheGenderByTheWayTheFigureIsShown) {
    struct Case {
        int32_t gender;
        uint8_t dressed, model;
    };
    // Gender 2 is the case where the two ways differ: 90 when dressed, 110 as a model.
    for (const Case& c : {Case{0, 90, 90}, Case{1, 110, 110}, Case{2, 90, 110}}) {
        StarInfo star;
        star.gender = c.gender;
        star.wear = {0, 11, 12, 13, 0, 15};
        EXPECT_EQ(MakeStarFigure(star, {11, 12, 13, 15}).m_byBodySize, c.dressed) << c.gender;
        const CPlayerInfo model = MakeStarModelFigure(star);
        EXPECT_EQ(model.m_byBodySize, c.model) << c.gender;
        // Built on the skeleton of the star's own gender, so that a scout's male candidate is not shown as a woman.
        EXPECT_EQ(model.m_bySex, c.gender == 1 ? kMale : kFemale) << c.gender;
        EXPECT_EQ(model.m_anEquip[1], 11);
        EXPECT_EQ(model.m_anEquip[5], 15);
        EXPECT_EQ(model.m_anEquip[4], c.gender == 1 ? 900005 : 900011);
    }
}

TEST_F(StarItemsTest, WearingTakesOffTheRestOfTheTypeAndPurchasesFileTheCostume) {
    // The 32 zero bytes are eight empty default codes, so what is worn comes from the items alone.
    // The slots 1 and 101 belong to the same type, so wearing 501 must take off 500.
    Play(R"(
        mute 63013
        mute 63015
        push 63006 i32:0 zero:32 i32:2 str:"Al" i32:1 i32:500 i32:1 i32:9 str:"Al" i32:101 i32:501 i32:0 i32:9
    )");
    CSuperStarData& agency = CSuperStarData::Get();
    agency.dressStarIndex = 0;
    agency.RequestWear(501, 101, "Al");
    Play(R"(
        expect-sent 63013 str:"Al" i32:501 i32:101
        push 63014 i32:0
    )");
    EXPECT_EQ(Worn(0, 1), std::vector<int32_t>{501});
    agency.RequestTakeOff(501, 101, "Al");
    Play(R"(
        push 63016 i32:0
        push 63014 i32:2
        expect-box "请续费"
    )");
    EXPECT_TRUE(Worn(0, 1).empty());

    // An item code of 0 is stopped on this side with a box, and no request goes out.
    CSuperStarData::RequestBuyItem(0, "Al");
    Play(R"(
        expect-box "请去商城获得商品信息"
        expect-not-sent 63019
        push 63020 i32:2
        expect-box "账号余额不足"
        push 63020 i32:1
        expect-box "该人物未找到"
        push 63020 i32:0 str:"Al" i32:1 i32:987654 i32:0 i32:30
        expect-box "该物品ID错误,请去商城购买"
    )");
    // The purchase with an unknown code was reported and not filed, so Al still has his two items.
    EXPECT_EQ(Star(0).items.size(), 2u);
    // The box must be closed first, or the check for no box would find the old one. A purchase for
    // an unknown star is passed over in silence.
    Play(R"(
        click Dialog-Close
        push 63020 i32:0 str:"Nobody" i32:1 i32:987654 i32:0 i32:30
        expect-no-box
    )");
}

TEST_F(StarItemsTest, EachResultChangesTheStarAndItemOfItsOwnRequest) {
    Play(R"(
        mute 63013
        mute 63015
        push 63006 i32:0 zero:32 i32:3 str:"Al" i32:1 i32:500 i32:0 i32:9 str:"Zed" i32:1 i32:600 i32:1 i32:9 str:"Zed" i32:2 i32:601 i32:1 i32:9
    )");
    // The wardrobe has moved on to Zed while Al's costume is on its way.
    CSuperStarData& agency = CSuperStarData::Get();
    agency.RequestWear(500, 1, "Al");
    agency.dressStarIndex = 1;
    agency.RequestTakeOff(600, 1, "Zed");
    agency.RequestTakeOff(601, 2, "Zed");
    // These replies carry only a result, so each is matched to its own request, those for 63016 in
    // the order of sending. Item 600 comes off, while the result 1 leaves 601 on.
    Play(R"(
        push 63014 i32:0
        push 63016 i32:0
        push 63016 i32:1
    )");
    EXPECT_EQ(Worn(0, StarCostumeType::kAll), std::vector<int32_t>{500});
    EXPECT_EQ(Worn(1, StarCostumeType::kAll), std::vector<int32_t>{601});
}

TEST_F(StarItemsTest, ABuyOrRenewalWaitsForTheSecurityPassword) {
    // With the password in force, buying opens the password dialog first, and cancelling it must
    // leave 63019 unsent.
    CSecurityPassword::Get().OnLoggedIn(true);
    Play("forget-sent");
    CSuperStarData::RequestBuyItem(3004, "Al");
    Play(R"(
        expect-shown SecPassword
        expect-not-sent 63019
        click Cancel
        expect-not-sent 63019
    )");
}

}  // namespace

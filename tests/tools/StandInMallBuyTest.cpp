/*
 * Buys through the client and checks both the answer and the player's record, which the server
 * keeps in the same process. The fixture looks up one jacket row, and its helper turns a purchase
 * into the M coins it took, so that tests compare plain prices. Vouchers and the level's discount
 * are used up by purchases, so the order of the steps within a test matters. The last test calls
 * the price calculation directly, without a client.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/Catalogue.h"
#include "net/msg/Login.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Player.h"
#include "net/msg/Shop.h"
#include "net/msg/ShopNotices.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"

namespace {

using StandInMallBuy = CStandInClientTest;

constexpr int32_t kStarJacket = 29020, kSmallHorn = 100000;

// The result refers into `offers`, so the caller's vector has to outlive it. Days are matched too,
// as the code alone would give whichever span comes first.
const ItemOffer& OfferOf(const std::vector<ItemOffer>& offers, int32_t code, int16_t days) {
    const auto offer =
        std::ranges::find_if(offers, [&](const ItemOffer& o) { return o.code == code && o.days == days; });
    EXPECT_NE(offer, offers.end());
    return *offer;
}

class StandInMallAccounts : public StandInMallBuy {
protected:
    /// Another account, on a link of its own; returns its player.
    StandInPlayer& LogInAs(const std::string& account) {
        m_pClient = CreateNC(*m_pTimer);
        LogIn(account);
        return m_server.State<CPlayerDirectory>().OfAccount(account);
    }
    /// What buying `rowId` takes off the player's M coins; -1 when it is refused.
    int32_t Paid(StandInPlayer& buyer, int32_t rowId, uint8_t vouchers = 0) {
        // `buyer` must be the player on the current client, since the request names no buyer. A
        // result of 0 is a purchase that took no M coins, as with a voucher, and not a refusal.
        const int32_t before = buyer.sheet.m_nMCoin;
        return Ask<BuyAck>(BuyReq{rowId, 0, vouchers}).result == 0 ? before - buyer.sheet.m_nMCoin : -1;
    }
    // Stays ahead of `m_jacket`, whose initialiser searches it: members are initialised in the
    // order of their declaration.
    const std::vector<ItemOffer> m_offers = CatalogueOffers();
    /// 60 M coins for 30 days.
    const int32_t m_jacket = OfferOf(m_offers, kStarJacket, 30).rowId;
};

// The hall's panel shows the one fame figure and the match lobby the other: a purchase's fame shows in both.
TEST_F(StandInMallAccounts, APurchasesFameCountsInBothFameFigures) {
    StandInPlayer& buyer = LogInAs("newbie-fame");
    const BuyAck bought = Ask<BuyAck>(BuyReq{m_jacket, 0, 0});
    ASSERT_EQ(bought.result, 0);
    EXPECT_EQ(bought.fameGained, 1);
    EXPECT_EQ(buyer.sheet.m_nFame, 1);
    EXPECT_EQ(buyer.sheet.m_nFamePoints, 1);
}

// Each step builds on the one before: the refused pair leaves the single voucher unspent, so the
// next purchase can still use it.
TEST_F(StandInMallAccounts, VouchersPayWithoutChangeAndOnlyThoseOwned) {
    StandInPlayer& buyer = *m_server.State<CPlayerDirectory>().Find("leo");
    const int32_t before = buyer.sheet.m_nMCoin;
    EXPECT_EQ(Ask<BuyAck>(BuyReq{m_jacket, 0, 2}).result, -21) << "the player owns one voucher";
    EXPECT_EQ(buyer.sheet.m_nMCoin, before);
    EXPECT_EQ(Ask<VoucherCountAck>(VoucherCountReq{}).count, 1);
    EXPECT_EQ(Paid(buyer, m_jacket, 1), 0) << "one voucher pays all of 60 M coins";
    EXPECT_EQ(Ask<BuyAck>(BuyReq{m_jacket, 0, 1}).result, -21) << "and is spent";
    EXPECT_EQ(Ask<VoucherCountAck>(VoucherCountReq{}).count, 0) << "and the mall is told so";
    EXPECT_EQ(Paid(buyer, m_jacket), 60);
}

TEST_F(StandInMallAccounts, TheCardAndTheLevelsDiscountAreChargedAsTheDialogShowsThem) {
    StandInPlayer& carded = LogInAs("discount-zoe");
    EXPECT_EQ(Paid(carded, m_jacket), 48) << "the card 101037 takes two tenths off";
    EXPECT_EQ(Paid(carded, m_jacket), 48) << "for as long as it is worn";
    EXPECT_EQ(Ask<BalancesAck>(BalancesReq{}).discountCard, 101037)
        << "and every balance tells it, not the mall's only";
    StandInPlayer& risen = LogInAs("level5-kit");
    EXPECT_EQ(Ask<LevelDiscountNotice>(OutfitDiscountReq{}).percent, 70) << "the mall is told of the discount";
    EXPECT_EQ(Paid(risen, m_jacket), 42) << "a new level's 70 per cent";
    EXPECT_EQ(Paid(risen, m_jacket), 60) << "is spent by the first purchase";
}

TEST_F(StandInMallAccounts, BoughtPiecesJoinTheHeapAlreadyHeld) {
    StandInPlayer& buyer = *m_server.State<CPlayerDirectory>().Find("leo");
    // Gives one count per heap, so comparing with a single-element vector also proves that no
    // second heap was made.
    const auto horns = [&] {
        std::vector<int16_t> counts;
        for (const CBagItem& item : buyer.bag)
            if (item.code == kSmallHorn) counts.push_back(item.count);
        return counts;
    };
    ASSERT_EQ(horns(), std::vector<int16_t>{3});
    const auto offer = std::ranges::find_if(m_offers, [](const ItemOffer& o) { return o.code == kSmallHorn; });
    ASSERT_NE(offer, m_offers.end());
    EXPECT_EQ(Paid(buyer, offer->rowId), offer->price);
    EXPECT_EQ(horns(), std::vector<int16_t>{static_cast<int16_t>(3 + offer->pieces)}) << "one heap, counted on";
}

TEST(StandInMallStore, ChargesWhatTheDialogsShow) {
    const ItemOffer inM{.currency = Currency::MCoins, .price = 800}, inG{.currency = Currency::GCoins, .price = 800},
        inPoints{.currency = Currency::Points, .price = 800},
        toolInM{.code = 100100, .currency = Currency::MCoins, .price = 800};
    struct Case {
        const ItemOffer* offer;
        MallTerms terms;
        int32_t paid;
    };
    // The level's discount replaces the card's and is not multiplied with it: 800 with card 8.0
    // and level 70 costs 560, not 448. One voucher takes 500 off, and two stop at 0 instead of
    // going to -200. The card lowers M coin prices only, the level's discount G coins too, and
    // Points stay at 800. With `petDiscount` the 8.5 card still gives 680, but not for the tool.
    const Case cases[] = {
        {&inM, {}, 800},
        {&inM, {.card = 8.0f}, 640},
        {&inG, {.card = 8.0f}, 800},
        {&inM, {.card = 8.0f, .levelDiscount = 70}, 560},
        {&inG, {.levelDiscount = 70}, 560},
        {&inPoints, {.card = 8.0f, .levelDiscount = 70}, 800},
        {&inM, {.vouchers = 1}, 300},
        {&inM, {.vouchers = 2}, 0},
        {&inG, {.vouchers = 1}, 800},
        {&inM, {.card = 8.5f, .petDiscount = true}, 680},
        {&inG, {.card = 8.5f, .petDiscount = true}, 800},
        {&toolInM, {.card = 8.5f, .petDiscount = true}, 800},
        {&toolInM, {.card = 8.0f}, 640},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PriceToPay(*each.offer, each.terms), each.paid)
            << each.terms.card << " " << each.terms.levelDiscount << " " << int{each.terms.vouchers};
    }
}

}  // namespace

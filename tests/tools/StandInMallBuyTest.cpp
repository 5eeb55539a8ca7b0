#include <gtest/gtest.h>

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/Catalogue.h"
#include "net/msg/Shop.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"

namespace {

using StandInMallBuy = CStandInClientTest;

constexpr int32_t kStarJacket = 29020;

const ItemOffer& OfferOf(const std::vector<ItemOffer>& offers, int32_t code, int16_t days) {
    const auto offer =
        std::ranges::find_if(offers, [&](const ItemOffer& o) { return o.code == code && o.days == days; });
    EXPECT_NE(offer, offers.end());
    return *offer;
}

TEST_F(StandInMallBuy, VouchersPayWithoutChangeAndThePurseTheRest) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    StandInPlayer& buyer = *m_server.State<CPlayerDirectory>().Find("leo2");
    const int32_t before = buyer.sheet.m_nMCoin;
    // 60 M coins for 30 days: one voucher pays all of it.
    EXPECT_EQ(Ask<BuyAck>(BuyReq{OfferOf(offers, kStarJacket, 30).rowId, 0, 1}).result, 0);
    EXPECT_EQ(buyer.sheet.m_nMCoin, before);
    EXPECT_EQ(Ask<BuyAck>(BuyReq{OfferOf(offers, kStarJacket, 30).rowId, 0, 0}).result, 0);
    EXPECT_EQ(buyer.sheet.m_nMCoin, before - 60);
}

TEST(StandInMallStore, ChargesWhatTheDialogsShow) {
    const ItemOffer inM{.currency = Currency::MCoins, .price = 800}, inG{.currency = Currency::GCoins, .price = 800},
        inPoints{.currency = Currency::Points, .price = 800};
    struct Case {
        const ItemOffer* offer;
        MallTerms terms;
        int32_t paid;
    };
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
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PriceToPay(*each.offer, each.terms), each.paid)
            << each.terms.card << " " << each.terms.levelDiscount << " " << int{each.terms.vouchers};
    }
}

}  // namespace

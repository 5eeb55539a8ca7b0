/*
 * Buys garments by catalogue row through a logged-in client and checks the answer, both coin
 * balances and the wardrobe. Ask carries each request over the link, while the buyer is read
 * straight from the server's state in the same process, so a reference taken once shows what later
 * purchases did.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/Catalogue.h"
#include "net/msg/OutfitBag.h"
#include "standin/Families.h"
#include "standin/Players.h"

namespace {

using StandInCardOutfit = CStandInClientTest;

// The row of the first offer with both this code and this number of days, or -1 when the catalogue
// has none.
int32_t RowOf(int32_t code, int16_t days) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const auto offer =
        std::ranges::find_if(offers, [&](const ItemOffer& o) { return o.code == code && o.days == days; });
    return offer != offers.end() ? offer->rowId : -1;
}

constexpr int32_t kTrackJacket = 30201, kBlazeSpikes = 30101, kCandyTwinTails = 31101;

TEST_F(StandInCardOutfit, TheOfferLowersBothCoinsAndTheGarmentsGoIntoTheWardrobe) {
    EXPECT_EQ(Ask<OutfitDiscountAck>(OutfitDiscountReq{}).percent, 80);
    StandInPlayer& buyer = *m_server.State<CPlayerDirectory>().Find("leo");
    const size_t owned = buyer.clothes.size();
    // The spikes are asked for last because the checks below look at the back of the wardrobe. The
    // 48 and 480 taken are 80 percent of 60 and 600.
    const OutfitPurchaseAck ack =
        Ask<OutfitPurchaseAck>(OutfitPurchaseReq{{RowOf(kTrackJacket, 30), RowOf(kBlazeSpikes, 30)}});
    EXPECT_EQ(ack.result, 0);
    EXPECT_EQ(ack.fameGained, 1);
    EXPECT_EQ(buyer.sheet.m_nMCoin, 20000 - 48);
    EXPECT_EQ(buyer.sheet.m_nGCoin, 50000 - 480);
    ASSERT_EQ(buyer.clothes.size(), owned + 2);
    EXPECT_EQ(buyer.clothes.back().code, kBlazeSpikes);
    EXPECT_FALSE(buyer.clothes.back().equipped);
    EXPECT_EQ(buyer.clothes.back().expiry, "30天");
}

TEST_F(StandInCardOutfit, RefusalsTakeNoCoins) {
    StandInPlayer& buyer = *m_server.State<CPlayerDirectory>().Find("leo");
    // In the third case a good row stands beside 99999: the whole purchase is refused, not just
    // the odd row.
    const std::pair<std::vector<int32_t>, int32_t> cases[] = {
        {{RowOf(kTrackJacket, -1)}, OutfitPurchaseAck::kTooFewCoins},
        {{RowOf(kCandyTwinTails, 30)}, OutfitPurchaseAck::kOtherGender},
        {{RowOf(kBlazeSpikes, 30), 99999}, -1},
        {{}, -1},
    };
    for (const auto& [goods, result] : cases) {
        EXPECT_EQ(Ask<OutfitPurchaseAck>(OutfitPurchaseReq{goods}).result, result) << goods.size();
        EXPECT_EQ(buyer.sheet.m_nMCoin, 20000);
        EXPECT_EQ(buyer.sheet.m_nGCoin, 50000);
    }
}

}  // namespace

/*
 * Sends bill requests through the client one after another and compares the result codes, taking
 * real product rows from the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/Catalogue.h"
#include "net/msg/Shop.h"
#include "standin/Families.h"

namespace {

using StandInMallBills = CStandInClientTest;

// Gives the first offer in catalogue order. With no offer in that currency it gives -1, which then
// goes out as the product code.
int32_t RowIn(Currency currency) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const auto offer = std::ranges::find(offers, currency, &ItemOffer::currency);
    return offer != offers.end() ? offer->rowId : -1;
}

TEST_F(StandInMallBills, ABillGoesToAPlayerForAProductInMCoinsOnly) {
    const std::pair<BillReq, int32_t> cases[] = {
        {{.payer = "小月", .productCode = RowIn(Currency::MCoins)}, 0},
        {{.payer = "nobody here", .productCode = RowIn(Currency::MCoins)}, 1},
        {{.payer = "小月", .productCode = 99999999}, -1},
        {{.payer = "小月", .productCode = RowIn(Currency::GCoins)}, -6},
    };
    for (const auto& [request, result] : cases) {
        EXPECT_EQ(Ask<BillAck>(request).result, result) << request.payer << " " << request.productCode;
    }
}

}  // namespace

/*
 * Drives CFlashSale with hand-made server replies and checks the texts of its panel. OnSaleState
 * takes the state, the countdown and the product and returns whether the product list should be
 * asked for, while OnSaleList fills in the products. The current time in milliseconds is passed
 * into the calls that need it, so the tests step through countdown and poll period without
 * waiting.
 */
#include "data/shop/FlashSale.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kStart = 3'600'000;
constexpr uint8_t kWaiting = 6, kRunning = 7, kOver = 8;

SaleStateAck State(uint8_t state, int32_t seconds = 0, int32_t productId = 0, int32_t left = 0) {
    return {.state = state, .seconds = seconds, .productId = productId, .left = left};
}

TEST(FlashSale, KeepsTheCountdownAsAMagnitudeAndAsksForProductsWhenTheStateChanges) {
    const struct {
        int32_t seconds;
        // INT32_MIN has no positive counterpart in 32 bits, so its magnitude is held at INT32_MAX.
        int32_t stored;
    } cases[] = {{30, 30}, {-30, 30}, {0, 0}, {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MAX}};
    for (const auto& [seconds, stored] : cases) {
        CFlashSale sale;
        EXPECT_TRUE(sale.OnSaleState(State(kWaiting, seconds), kStart)) << seconds;
        EXPECT_EQ(sale.SecondsLeft(kStart), stored) << seconds;
    }

    CFlashSale sale;
    EXPECT_TRUE(sale.OnSaleState(State(kWaiting, 90), kStart));
    EXPECT_FALSE(sale.OnSaleState(State(kWaiting, 80), kStart));
    EXPECT_TRUE(sale.OnSaleState(State(kRunning, 60, 4001, 7), kStart));
    EXPECT_EQ(sale.Products().productId, 4001);
    EXPECT_EQ(sale.Products().left, 7);
    EXPECT_TRUE(sale.OnSaleState(State(kOver, 60), kStart + 5000));
    // Once the sale is over, the 60 seconds sent along do not count, not even at the moment of the
    // reply.
    EXPECT_EQ(sale.SecondsLeft(kStart + 5000), 0);

    // A refusal leaves everything as it was.
    EXPECT_FALSE(sale.OnSaleState({.result = 1, .state = kWaiting, .seconds = 5}, kStart));
    EXPECT_EQ(sale.State(), kOver);
    EXPECT_FALSE(sale.OnSaleList({.result = 1, .state = kRunning, .products = {.productId = 9}}));
    // This list carries no error result, yet its state alone gets it turned down, and product 4001
    // stays.
    EXPECT_FALSE(sale.OnSaleList({.state = kOver, .products = {.productId = 9}}));
    EXPECT_EQ(sale.Products().productId, 4001);
}

TEST(FlashSale, AsksOnceWhenTheCountdownRunsOutAndAgainEveryPollPeriod) {
    CFlashSale sale;
    sale.PollSent(kStart);
    sale.OnSaleState(State(kWaiting, 2), kStart);
    EXPECT_FALSE(sale.IsPollDue(kStart + 2999));
    EXPECT_EQ(sale.SecondsLeft(kStart + 2500), 0);
    // The countdown of 2 seconds already reads 0 at 2500, but the poll falls due a full second
    // after it ran out, at 3000.
    ASSERT_TRUE(sale.IsPollDue(kStart + 3000));
    sale.PollSent(kStart + 3000);
    for (uint32_t later : {3010u, 5000u, 18000u}) EXPECT_FALSE(sale.IsPollDue(kStart + later)) << later;
    // The period of 15000 must be exceeded, not just reached: 3000 + 15000 = 18000 is still too
    // early.
    EXPECT_TRUE(sale.IsPollDue(kStart + 18001));

    // Over, the countdown no longer asks; only the period does.
    sale.OnSaleState(State(kOver), kStart + 20000);
    EXPECT_FALSE(sale.IsPollDue(kStart + 30000));
    // The accepted reply at 20000 restarted the period, hence 35001, although PollSent last ran at
    // 3000.
    EXPECT_TRUE(sale.IsPollDue(kStart + 35001));
}

TEST(FlashSale, WithoutACountdownFromTheServerOnlyThePollPeriodAsks) {
    // Before any 59005, or after a refused one, there is no countdown that could run out.
    CFlashSale sale;
    sale.PollSent(kStart);
    sale.OnSaleState({.result = 1}, kStart + 100);
    for (uint32_t later : {101u, 1000u, 15000u}) EXPECT_FALSE(sale.IsPollDue(kStart + later)) << later;
    // The refused reply at 100 did not restart the period, or it would end 100 later than this.
    EXPECT_TRUE(sale.IsPollDue(kStart + 15001));
}

TEST(FlashSale, ListsFillTheProductsWhileThePeriodHasThem) {
    CFlashSale sale;
    const SaleProducts products{.productId = 4001, .left = 8, .canBuy = 2, .total = 10, .price = 80};
    EXPECT_TRUE(sale.OnSaleList({.state = kRunning, .products = products}));
    EXPECT_EQ(sale.Products().canBuy, 2);
    EXPECT_EQ(sale.Sold(), 2);
}

TEST(FlashSale, WritesThePanelsTexts) {
    EXPECT_EQ(SaleDiscountText(80, 100), "8.0折");
    EXPECT_EQ(SaleDiscountText(99, 180), "5.5折");
    EXPECT_EQ(SaleDiscountText(0, 0), "");
    EXPECT_EQ(SaleDiscountText(50, 0), "");
    EXPECT_EQ(SaleProductName("裙", ItemGender::Male), "裙(男)");
    EXPECT_EQ(SaleProductName("裙", ItemGender::Female), "裙(女)");
    EXPECT_EQ(SaleProductName("裙", static_cast<ItemGender>(9)), "裙");
    EXPECT_EQ(SaleDurationText(-1), "永久");
    EXPECT_EQ(SaleDurationText(30), "30天");
    EXPECT_EQ(SaleClockText(3725), "01:02:05");
    // Hours are not cut to two digits: 596523 * 3600 + 14 * 60 + 7 = 2147483647.
    EXPECT_EQ(SaleClockText(INT32_MAX), "596523:14:07");
}

}  // namespace

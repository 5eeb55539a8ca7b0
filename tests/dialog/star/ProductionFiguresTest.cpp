#include <gtest/gtest.h>

#include "data/star/SaleIncome.h"
#include "dialog/star/ProductionFigures.h"

TEST(ProductionFigures, ASaleBringsByTheAttributesRow) {
    struct Case {
        float attribute;
        int32_t income;
    };
    for (const Case& c : {Case{10.9f, 15}, Case{11, 15}, Case{30, 42}, Case{38, 52}, Case{79, 107}, Case{200, 260},
                          Case{299, 384}, Case{300, 385}, Case{-5, -7}}) {
        EXPECT_EQ(CalcSaleIncome(c.attribute), c.income) << c.attribute;
    }
}

TEST(ProductionFigures, OutputCostAndProfitOfADuration) {
    const ProductionTerms terms{.outputPerHalfHour = 10, .outputBonus = 20, .costCut = 10};
    // An hour and a half: three half hours of 10, and a fifth more.
    const ProductionFigures figures = CalcProduction(2, terms, 30.5f);
    EXPECT_EQ(figures.output, 36u);
    EXPECT_EQ(figures.cost, 90u * 30u * 36u / 100u);
    EXPECT_EQ(figures.profit, 36u * 42u);
    EXPECT_EQ(DurationMinutes(2), 90);
    EXPECT_EQ(DurationMinutes(kDurationCount - 1), 240);

    // Bonuses and attributes at the ends of their ranges: unsigned products that wrap, never an overflow.
    const ProductionTerms extreme{.outputPerHalfHour = 10, .outputBonus = INT32_MAX, .costCut = INT32_MIN};
    const ProductionFigures huge = CalcProduction(0, extreme, 3e30f);
    EXPECT_EQ(huge.output, 10u * static_cast<uint32_t>(INT32_MAX) / 100u);
    EXPECT_EQ(CalcProduction(0, terms, -3e30f).output, 12u);
}

TEST(ProductionFigures, TheProductsMadeSoFar) {
    EXPECT_EQ(ProducedSoFar(15 * 60, 60, 200), 150);
    EXPECT_EQ(ProducedSoFar(0, 60, 200), 200);
    EXPECT_EQ(ProducedSoFar(3600, 60, 200), 0);
    // A production without a length has made nothing, rather than dividing by zero.
    EXPECT_EQ(ProducedSoFar(100, 0, 200), 0);
    // Far more time left than the production lasts.
    EXPECT_EQ(ProducedSoFar(UINT32_MAX, 1, 2'000'000'000), INT32_MIN);
}

/*
 * Checks the pet dialog's plain rule functions against tables of inputs and expected answers, with
 * no client started: the share of experience, the price for good and the wording of the expiry
 * date.
 */
#include "dialog/pet/PetRules.h"

#include <gtest/gtest.h>

namespace {

TEST(PetRulesTest, TheExperienceBarIsTheShareOfTheLevelsNeed) {
    // Level 49 needs 2220, so 1110 is 50 percent. At level 1, 30 already fills the bar and 45 is
    // held at 100; level 50 reads 100 with no experience.
    const struct {
        uint8_t level;
        int32_t exp;
        int percent;
    } cases[] = {{10, 102, 50}, {1, 30, 100},  {1, 45, 100},   {9, 87, 50}, {19, 237, 50},
                 {20, 261, 50}, {24, 360, 50}, {49, 1110, 50}, {0, 10, 0},  {50, 0, 100}};
    for (const auto& c : cases) EXPECT_EQ(PetExpPercent(c.level, c.exp), c.percent) << int{c.level};
    EXPECT_EQ(PetExpNeeded(23), 666);
    EXPECT_EQ(PetExpNeeded(49), 2220);
    EXPECT_EQ(PetExpPercent(5, -20), 0);
}

TEST(PetRulesTest, ThePriceOfAPetForGoodIsItsKinds) {
    const std::pair<int32_t, int32_t> cases[] = {{1000001, 6300}, {1000009, 0},    {1000122, 7600}, {1000123, 8500},
                                                 {1000168, 1},    {1000171, 4180}, {1000238, 7180}, {1000310, 18000}};
    for (const auto& [kind, price] : cases) EXPECT_EQ(PetRenewalPrice(kind), price) << kind;
}

TEST(PetRulesTest, TheExpiryIsForGoodFromTheYear2031) {
    EXPECT_EQ(PetExpiryTip("2031年1月1日"), "到期日期：永久");
    EXPECT_EQ(PetExpiryTip("2099年12月31日"), "到期日期：永久");
    EXPECT_EQ(PetExpiryTip("2030年12月31日"), "到期日期：2030年12月31日");
    EXPECT_EQ(PetExpiryTip("不限"), "到期日期：不限");
}

}  // namespace

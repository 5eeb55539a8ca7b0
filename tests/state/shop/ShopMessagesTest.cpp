#include <gtest/gtest.h>

#include "state/shop/ShopMessages.h"

namespace {

TEST(ShopDiscount, TheCardCountsBeforeThePetAndThePetOnlyWhileItMay) {
    struct Case {
        int32_t card;
        bool hasPet;
        uint8_t petState;
        int32_t percent;
        float factor;
        bool fromPet;
    };
    const Case cases[] = {
        {kNoItem, false, 0, 85, 10, false},                                      // no pet
        {kNoItem, true, 254, 85, 10, false},                                     // the pet's state not told yet
        {kNoItem, true, 0, 85, 8.5f, true},  {kNoItem, true, 1, 85, 10, false},  // used within a day
        {kNoItem, true, 2, 85, 10, false},                                       // too tired
        {100790, true, 0, 85, 0, false},                                         // a free card, whatever the pet says
        {101037, true, 0, 85, 8, false},     {100065, false, 0, 85, 7, false},  {100785, false, 0, 0, 7, false},
        {100067, false, 0, 0, 9, false},     {100787, false, 0, 0, 9, false},   {100069, false, 0, 0, 0, false},
        {100781, false, 0, 0, 3, false},     {100783, false, 0, 0, 5, false},   {101036, false, 0, 0, 5, false},
        {100066, true, 0, 90, 9, true},
    };
    for (const Case& c : cases) {
        const ShopDiscount discount = DiscountOf(c.card, c.hasPet, c.petState, c.percent);
        EXPECT_FLOAT_EQ(discount.factor, c.factor) << c.card << " " << int{c.petState};
        EXPECT_EQ(discount.fromPet, c.fromPet) << c.card << " " << int{c.petState};
    }
}

}  // namespace

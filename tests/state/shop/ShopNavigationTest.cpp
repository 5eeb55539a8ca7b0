#include <gtest/gtest.h>

#include "data/shop/ItemInfo.h"
#include "state/shop/ShopNavigation.h"

namespace {

TEST(ShopCart, HoldsAHundredTheOldestLeavingAndNothingOwnedForEver) {
    std::vector<CItemInfo> items(CShopNavigation::kCartSize + 1);
    for (size_t i = 0; i < items.size(); ++i) items[i].code = static_cast<int32_t>(1000 + i);
    const std::vector<int32_t> permanent = {1050};

    std::vector<const CItemInfo*> cart;
    for (const CItemInfo& item : items) AddToCart(cart, item, permanent);
    // 1050 was refused, so the 101st of those put fits.
    ASSERT_EQ(cart.size(), CShopNavigation::kCartSize);
    EXPECT_EQ(cart.front()->code, 1000);
    EXPECT_EQ(cart.back()->code, 1100);

    CItemInfo another;
    another.code = 2000;
    EXPECT_TRUE(AddToCart(cart, another, permanent));
    EXPECT_EQ(cart.size(), CShopNavigation::kCartSize);
    EXPECT_EQ(cart.front()->code, 1001);
    EXPECT_FALSE(AddToCart(cart, items[50], permanent));
    EXPECT_EQ(cart.back()->code, 2000);
}

}  // namespace

#include "state/shop/ShopPurchases.h"

#include "state/shop/StateShop.h"

void CShopPurchases::OpenBuy(const CItemInfo& /*item*/, bool /*fromRecommend*/, int32_t /*salePrice*/) {}

void CShopPurchases::OpenOnsale(const CItemInfo& /*item*/, bool /*fromRecommend*/) {}

void CShopPurchases::OpenPack(const CItemInfo& /*suit*/, int32_t /*topTab*/) {}

void CShopPurchases::OpenGift(const CItemInfo& /*item*/, int32_t /*salePrice*/) {}

void CShopPurchases::OpenPetGift(const CItemInfo& /*item*/, int32_t /*salePrice*/) {}

void CShopPurchases::OpenPackGift(const CItemInfo& /*suit*/) {}

void CShopPurchases::OpenBuyAll(const CItemInfo* /*suit*/,
                                const std::array<const CItemInfo*, CShopContext::kParts>& /*items*/) {}

void CShopPurchases::OpenCart() {}

bool CShopPurchases::IsOpen() const {
    return false;
}

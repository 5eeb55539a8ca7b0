#include "state/shop/ShopPurchases.h"

#include <algorithm>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShoppingBagDlg.h"
#include "state/shop/StateShop.h"

void CShopPurchases::OpenBuy(const CItemInfo& /*item*/, bool /*fromRecommend*/, int32_t /*salePrice*/) {}

void CShopPurchases::OpenOnsale(const CItemInfo& /*item*/, bool /*fromRecommend*/) {}

void CShopPurchases::OpenPack(const CItemInfo& /*suit*/, int32_t /*topTab*/) {}

void CShopPurchases::OpenGift(const CItemInfo& /*item*/, int32_t /*salePrice*/) {}

void CShopPurchases::OpenPetGift(const CItemInfo& /*item*/) {}

void CShopPurchases::OpenPackGift(const CItemInfo& /*suit*/) {}

void CShopPurchases::OpenBuyAll(const CItemInfo* /*suit*/,
                                const std::array<const CItemInfo*, CShopContext::kParts>& items) {
    // What the other sex's preview wears is not for sale, and a tried suit alone has no items to list.
    const CPlayerInfo* own = OwnPlayer();
    if (IsOpen() || !own || m_shop.Context().gender != own->m_bySex) return;
    if (std::ranges::none_of(items, [](const CItemInfo* item) { return item != nullptr; })) return;
    Open<CShopBuyAllDlg>(items, m_shop.Context());
}

void CShopPurchases::OpenCart() {
    if (IsOpen()) return;
    Open<CShoppingBagDlg>(m_shop.Context());
}

bool CShopPurchases::IsOpen() const {
    return false;
}

/*
 * Hands the mall's purchase and gift requests to the dialogs that serve them, with one such dialog
 * open at a time. The openers pass their arguments to OpenOne, which puts the shared context first
 * and drops the request, without queuing it, while that context counts an open dialog. Only
 * OpenBuy works anything out itself, from the item's kind and from the tab and price kind in the
 * context.
 */
#include "state/shop/ShopPurchases.h"

#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "dialog/shop/ShoppingBagDlg.h"
#include "state/shop/StateShop.h"

namespace {

constexpr int32_t kPropertyTab = 3, kPetsTab = 5;

}  // namespace

void CShopPurchases::OpenBuy(const CItemInfo& item, bool fromRecommend, std::optional<int32_t> salePrice) {
    const CShopContext& mall = Mall();
    const bool sale = salePrice.has_value();
    const bool keptTab = mall.topTab == kPropertyTab || mall.topTab == kPetsTab;
    // A sale price switches the pet, gold leaf and tab fields off together. A pet bought on tab 5
    // gives pet true and topTab 5; the same pet with a sale price of 0 gives pet false, topTab 0
    // and sale true.
    OpenOne<CShopDlg>(item, CShopDlg::Order{.pet = !sale && item.kind == ItemKind::kPet,
                                            .goldLeaf = !sale && mall.priceKind == PriceKind::kGoldLeaves,
                                            .topTab = !sale && keptTab ? mall.topTab : 0,
                                            .sale = sale,
                                            .salePrice = salePrice.value_or(0),
                                            .fromRecommend = fromRecommend});
}

void CShopPurchases::OpenOnsale(const CItemInfo& item, bool fromRecommend) {
    OpenOne<CShopOnsaleDlg>(item, fromRecommend);
}

// A bundle's prices do not depend on the tab that it was found under.
void CShopPurchases::OpenPack(const CItemInfo& suit, int32_t /*topTab*/) {
    OpenOne<CShopPackDlg>(suit);
}

void CShopPurchases::OpenGift(const CItemInfo& item, std::optional<int32_t> salePrice) {
    OpenOne<CShopGiftDlg>(item, salePrice);
}

void CShopPurchases::OpenPetGift(const CItemInfo& item, std::optional<int32_t> salePrice) {
    OpenOne<CShopPetGiftDlg>(item, salePrice);
}

void CShopPurchases::OpenPackGift(const CItemInfo& suit) {
    OpenOne<CShopPackGiftDlg>(suit);
}

// A tried suit is not listed: the whole outfit buys the items of the parts.
void CShopPurchases::OpenBuyAll(const CItemInfo* /*suit*/,
                                const std::array<const CItemInfo*, CShopContext::kParts>& items) {
    OpenOne<CShopBuyAllDlg>(items);
}

void CShopPurchases::OpenCart() {
    OpenOne<CShoppingBagDlg>();
}

bool CShopPurchases::IsOpen() const {
    return Mall().openDialogs > 0;
}

CShopContext& CShopPurchases::Mall() const {
    return m_shop.Context();
}

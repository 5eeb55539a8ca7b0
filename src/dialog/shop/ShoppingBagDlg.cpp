#include "dialog/shop/ShoppingBagDlg.h"

namespace {

/// The suits and packages first, then the items, each row previewing its own code.
std::vector<ShopListEntry> CartEntries(const CShopContext& mall) {
    std::vector<const CItemInfo*> goods = mall.cartSuits;
    goods.insert(goods.end(), mall.cart.begin(), mall.cart.end());
    return MakeShopListEntries(goods);
}

}  // namespace

CShoppingBagDlg::CShoppingBagDlg(CShopContext& mall) : CShopListDlg(mall, ShopListKind::Cart, CartEntries(mall)) {}

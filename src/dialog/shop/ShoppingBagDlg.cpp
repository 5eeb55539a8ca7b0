#include "dialog/shop/ShoppingBagDlg.h"

namespace {

/// The suits and packages first, then the items, each row previewing its own code.
std::vector<ShopListEntry> CartEntries(const CShopContext& context) {
    std::vector<const CItemInfo*> goods = context.cartSuits;
    goods.insert(goods.end(), context.cart.begin(), context.cart.end());
    return MakeShopListEntries(goods);
}

}  // namespace

CShoppingBagDlg::CShoppingBagDlg(CShopContext& context)
    : CShopListDlg(ShopListKind::Cart, context, CartEntries(context)) {}

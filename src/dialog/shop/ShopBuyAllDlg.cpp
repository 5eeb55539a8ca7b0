#include "dialog/shop/ShopBuyAllDlg.h"

CShopBuyAllDlg::CShopBuyAllDlg(const std::array<const CItemInfo*, CShopContext::kParts>& items, CShopContext& context)
    : CShopListDlg(ShopListKind::WholeOutfit, context, MakeShopListEntries(items)) {}

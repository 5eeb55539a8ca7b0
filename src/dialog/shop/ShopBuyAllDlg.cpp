/*
 * Turns the tried-on items into entries of a whole-outfit list dialog.
 */
#include "dialog/shop/ShopBuyAllDlg.h"

CShopBuyAllDlg::CShopBuyAllDlg(CShopContext& mall, const std::array<const CItemInfo*, CShopContext::kParts>& items)
    : CShopListDlg(mall, ShopListKind::WholeOutfit, MakeShopListEntries(items)) {}

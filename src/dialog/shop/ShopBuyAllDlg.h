#pragma once

#include <array>

#include "dialog/shop/ShopListDlg.h"

/// Buys, at one go, what the player has tried on; a friend may pay for what costs M coins.
class CShopBuyAllDlg final : public CShopListDlg {
public:
    /// The items tried on the twenty parts, null for an empty part.
    CShopBuyAllDlg(CShopContext& mall, const std::array<const CItemInfo*, CShopContext::kParts>& items);
};

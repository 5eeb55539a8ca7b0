#pragma once

#include "dialog/shop/ShopListDlg.h"

/// Buys what the player has put in the cart, suits and packages first, with the cart's promotion; the player pays.
/// A purchase empties the cart.
class CShoppingBagDlg final : public CShopListDlg {
public:
    explicit CShoppingBagDlg(CShopContext& mall);
};

#pragma once

#include "state/shop/ShopPart.h"

/// The flash-sale panel: its product, the countdown and the poll.
class CShopFlashSale final : public CShopPart {
public:
    explicit CShopFlashSale(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Update() override;
};

#pragma once

#include "state/shop/ShopPart.h"

/// What the server tells the mall: money, discounts, the equipment, vouchers, pets and their outings.
class CShopMessages final : public CShopPart {
public:
    explicit CShopMessages(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Start() override;
};

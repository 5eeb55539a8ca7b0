#pragma once

#include "state/shop/ShopPart.h"

/// The purchase, gift and cart buttons, the menus that lead to other places, the music title and the way out.
class CShopNavigation final : public CShopPart {
public:
    explicit CShopNavigation(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Start() override;
    void Update() override;
};

#pragma once

#include "state/shop/ShopPart.h"

/// The star agency's costume view: the own stars, their costume pages and their try-on.
class CShopStarView final : public CShopPart {
public:
    explicit CShopStarView(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void EnterStarShop();
    void HideStarGrid();
};

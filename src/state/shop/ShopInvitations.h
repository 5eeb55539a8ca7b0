#pragma once

#include "state/shop/ShopPart.h"

/// The relationship, promoter, love-house and room invitations that reach the player in the mall.
class CShopInvitations final : public CShopPart {
public:
    explicit CShopInvitations(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
};

#pragma once

#include "state/common/CohabitExchange.h"
#include "state/common/CoupleExchange.h"
#include "state/common/PromoterExchange.h"
#include "state/common/StageInvitation.h"
#include "state/shop/ShopPart.h"

/// The relationship, promoter, love-house and room invitations that reach the player in the mall.
class CShopInvitations final : public CShopPart {
public:
    explicit CShopInvitations(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;

private:
    void EnterLoveHouse();

    CCoupleExchange m_couples{*this, {.explainsEveryRefusal = true}};
    CPromoterExchange m_promoters{*this};
    // The mall words the invitation as the family's screens do.
    CCohabitExchange m_cohabitation{*this, CohabitVenue::Family};
    CStageInvitation m_stages{*this};
};

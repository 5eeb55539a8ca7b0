#pragma once

#include "state/shop/ShopPart.h"

/// The top tabs, the category tabs and the sub-type tabs, and the list that they choose.
class CShopTabs final : public CShopPart {
public:
    explicit CShopTabs(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    /// Opens the group of category tabs of the selected top tab.
    void ApplyTopTab();
    /// Rebuilds the list of the chosen category, sub-type, gender and price kind, and starts its grid again.
    void RefreshList();
    bool IsSaleTabSelected() const;
};

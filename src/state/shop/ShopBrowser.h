#pragma once

#include "state/shop/ShopPart.h"

#include "data/shop/ShopLists.h"

/// What the grid pages through: the list of the chosen keys, the price kinds, the search and the cosmetology tabs.
class CShopBrowser final : public CShopPart {
public:
    explicit CShopBrowser(CStateShop& shop);

    void Bind() override;
    /// Puts every category tab back to its first state.
    void ResetCategoryTabs();
    /// The grid shows the normal slots (true) or the recommended ones.
    void SetGridMode(bool normal);
    /// The records that the grid pages through; empty when none.
    const ItemList& CurrentList() const { return m_current; }
    /// The grid shows the results of a search.
    bool IsSearching() const;

private:
    ItemList m_current;
};

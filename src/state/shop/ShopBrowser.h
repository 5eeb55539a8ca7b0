#pragma once

#include "2DControl/controls/CtlScrollBar.h"
#include "data/shop/ShopLists.h"
#include "state/shop/ShopPart.h"

/// What the grid pages through: the list of the chosen keys, the price kinds, the search and the cosmetology tabs.
class CShopBrowser final : public CShopPart {
public:
    explicit CShopBrowser(CStateShop& shop);

    void Bind() override;
    /// Puts every category tab back to its first state.
    void ResetCategoryTabs();
    /// The grid shows the normal slots (true) or the recommended ones.
    void SetGridMode(bool normal);
    bool IsNormalGrid() const;
    /// The records that the grid pages through; empty when none.
    const ItemList& CurrentList() const { return m_current; }

    /// Records that the grid has preloaded since the last list change.
    int32_t LoadIndex() const;
    void SetLoadIndex(int32_t index);

    /// The scroll bar of the list shown.
    CtlHandle<Ctl2D::CCtlScrollBar> ScrollBar() const;
    int ScrollPosition() const;
    bool IsSearchMode() const;
    bool IsPetListShown() const;
    bool IsWaitingCatalogue() const;

private:
    ItemList m_current;
};

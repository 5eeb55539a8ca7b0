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
    /// The record that a slot of the page shows: the scroll position plus the slot, or the last record past the end;
    /// a recommended slot counts from the first recommendation. Null when the list is empty.
    const CItemInfo* SlotRecord(int slot, bool recommended) const;
    /// The same for the suit or package slots, from the suit list of the chosen keys.
    const CItemInfo* SuitSlotRecord(int slot) const;
    /// The grid shows the search results.
    bool IsSearching() const;

private:
    ItemList m_current;
};

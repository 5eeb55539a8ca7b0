#pragma once

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/shop/ShopLists.h"
#include "state/shop/ShopPart.h"

/// What the grid pages through: the list under the key of the chosen category, sub-type, gender and price kind, the
/// search results or a pet list; the price-kind buttons, the search, the scroll bars and the cosmetology tabs.
class CShopBrowser final : public CShopPart {
public:
    explicit CShopBrowser(CStateShop& shop);

    void Bind() override;

    /// Puts every category tab back to its first state, hides the category groups and shows the gender buttons.
    void ResetCategoryTabs();
    /// The grid shows the normal slots (true) or the recommended ones.
    void SetGridMode(bool normal);
    bool IsNormalGrid() const { return m_gridMode == 1; }
    int SlotCount() const { return m_slotCount; }

    /// The records that the grid pages through, in the catalogue's order; empty when none.
    const ItemList& CurrentList() const { return m_current; }
    /// The record that a slot's buttons act on: the one at `position` + `slot`, or the last; null for an empty list.
    const CItemInfo* RecordAt(int position, int slot) const;

    int32_t ListKey() const { return m_listKey; }
    int32_t SubCategory() const { return m_subCategory; }
    void SelectSubCategory(int pair);
    /// The general rule: the category's base for the gender shown, the sub-type and the price kind; -1 for a category
    /// without lists.
    void UpdateListKey();
    /// Points have one list per gender, whatever the category.
    void UpdateListKeyForPoints();
    /// Takes the list that the current state chooses. False when that list has not arrived yet.
    bool ChooseList();
    /// G and M coins show the category's list; points and gold leaves have lists of their own.
    bool ListsByCategory() const;

    /// Records that the grid has preloaded since the last list change.
    int32_t LoadIndex() const { return m_loadIndex; }
    void SetLoadIndex(int32_t index) { m_loadIndex = index; }

    /// The scroll bar of the list shown: that of the suits, two to a page, or that of the rest, eight to a page.
    CtlHandle<Ctl2D::CCtlScrollBar> ScrollBar() const { return m_bSuitScroll ? m_suitScroll : m_itemScroll; }
    int ScrollPosition() const;
    void UseSuitScrollBar(bool suits);
    /// For a list of `count` records: 0 to count - page, the position kept inside.
    void SetScrollRange(int count, int page);

    bool IsSearchMode() const { return m_searchMode; }
    void EndSearch() { m_searchMode = false; }
    void OnSearchButton();
    void OnSearchEnter() { OnSearchButton(); }

    /// Pet list A (clothes) or B (headwear) for the species of the pet shown, built anew.
    void ShowPetList(bool clothes);
    void EndPetLists() { m_petListMine = m_petListOther = false; }
    bool IsPetListShown() const { return m_petListMine || m_petListOther; }

    void OnPriceKindButton(int button);
    /// Enables the four buttons and selects that of the price kind.
    void ShowPriceKind();
    void DisablePriceKinds();

    /// Page one of the cosmetology tabs, or page two.
    void PageCosmetology(bool second);

    /// The screen waits with its box up until the catalogue is complete.
    void WaitForCatalogue();
    bool IsWaitingCatalogue() const { return m_bWaitingCatalogue; }
    void OnCatalogueReady();
    /// The key, the list and its scroll range again, the position kept inside and the grid refilled from its first
    /// slot; a key without a list leaves them as they were.
    void RecountList();

private:
    void SwitchToPoints();
    bool SwitchToGoldLeaves(int32_t previous);
    bool SwitchToCoins(int32_t kind, int32_t previous);
    void HideSubTypesAndShowItemGrid();
    /// The frames of the eight item slots and of the two suit slots.
    void ShowSlotFrames(bool items, bool suits);

    std::array<CtlHandle<Ctl2D::CCtlButton>, 4> m_priceKindButtons;
    CtlHandle<Ctl2D::CCtlScrollBar> m_itemScroll, m_suitScroll;
    CtlHandle<Ctl2D::CCtlEdit> m_searchEdit;

    int32_t m_subCategory = 0;
    int32_t m_listKey = -1;
    int32_t m_loadIndex = 0;
    int m_rememberedTopTab = -1;  ///< Selected before gold leaves, to be selected again after them.
    uint8_t m_gridMode = 1;
    uint8_t m_slotCount = 8;
    bool m_bSuitScroll = false;
    bool m_searchMode = false;
    bool m_petListMine = false, m_petListOther = false;
    bool m_bWaitingCatalogue = false;
    ItemList m_current, m_searchResults, m_petList;
};

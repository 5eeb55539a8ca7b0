#pragma once

#include <functional>

#include "2DControl/dialog/UiScope.h"
#include "data/shop/ShopList.h"

/// What differs between the lists that show `ShopListEntry` rows.
struct ShopListSetup {
    /// "ItemShow%d" shows each row's item; otherwise the views stay hidden.
    bool itemViews = false;
    /// A double click on a row's tick ticks or clears every row, as its tooltip says.
    bool selectAll = false;
    /// The labels of what the discount takes off; empty for a list that has none.
    std::string_view discountG, discountM;
    /// A tick has changed.
    std::function<void()> onSelectionChanged;
    /// A row's price list has been opened or closed: the owner closes its other drop-downs.
    std::function<void()> onPriceListToggled;
};

/// Three rows of a scrolling list of items to buy at one go: "WinItem%d" with its "ItemName%d", "CurPrice%d", the tick
/// "select%d", the price button "price%d" and its list "price_list%d", beside "ItemScroll"; and the totals "G_Total",
/// "M_Total" with what the player keeps, "G_count" and "M_count". The player card's outfit bag and the mall's whole
/// outfit and cart hold one.
class CShopListRows final : public CUiComponent {
public:
    static constexpr int kShownRows = 3;

    CShopListRows(CUiScope& owner, ShopListSetup setup);

    /// Once the layout is loaded.
    void Bind();
    /// The scroll bar's range follows; the rows and totals are shown again.
    void SetEntries(std::vector<ShopListEntry> entries);
    /// None, or one that is no offer, shows no discount.
    void SetDiscount(std::optional<ShopListDiscount> discount);
    /// The gender in which the views show the items.
    void SetMaleViews(bool male) { m_bMaleViews = male; }

    std::span<const ShopListEntry> Entries() const { return m_entries; }
    /// The chosen options of the ticked rows; a choice past its options goes back to the first.
    std::vector<int32_t> TakeChosenCodes();

    void ShowRows(int position);
    void UpdateTotals();
    void HideRows();
    /// Shows the rows that have an entry.
    void ShowFilledRows() { ShowRows(ScrollPosition()); }
    void HidePriceLists(int except = -1);
    int ScrollPosition() const;

private:
    ShopListEntry* EntryAt(int row);
    void OnSelect(int row);
    void OnSelectAll(int row);
    void OnRowPriceBtn(int row);
    void OnRowPriceChosen(int row, int option);

    ShopListSetup m_setup;
    std::vector<ShopListEntry> m_entries;
    std::optional<ShopListDiscount> m_discount;
    bool m_bMaleViews = false;
};

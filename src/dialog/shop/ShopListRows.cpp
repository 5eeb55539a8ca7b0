/*
 * Keeps the entries of a list dialog and shows kShownRows of them at a time, moved by the scroll
 * bar. A click on a row finds its entry from the row number and the bar's position, changes the
 * tick or the price option there, and has the totals worked out again. The dialog learns of ticks
 * and price lists through the setup's callbacks, which may be empty. Bind comes first, then the
 * settings, then SetEntries, which draws the rows.
 */
#include "dialog/shop/ShopListRows.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"

using namespace Ctl2D;

CShopListRows::CShopListRows(CUiScope& owner, ShopListSetup setup) : CUiComponent(owner), m_setup(std::move(setup)) {}

// The handlers keep a row number and look the entry up when they run, so scrolling needs no new
// binding. The rows stay hidden until ShowRows fills them.
void CShopListRows::Bind() {
    for (int row = 0; row < kShownRows; ++row) {
        HideCtrl(Format("WinItem%d", row));
        const std::string view = Format("ItemShow%d", row);
        if (m_setup.itemViews) Find<CCtlAvtShow>(view).Hide().Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
        else FindOptional(view).Hide();
        HideCtrl(Format("price_list%d", row));
        const std::string select = Format("select%d", row);
        OnClick(select, [this, row] { OnSelect(row); });
        if (m_setup.selectAll) OnDoubleClick(select, [this, row] { OnSelectAll(row); });
        OnClick(Format("price%d", row), [this, row] { OnRowPriceBtn(row); });
        OnItemClick(Format("price_list%d", row), [this, row](int option) { OnRowPriceChosen(row, option); });
    }
    Find<CCtlScrollBar>("ItemScroll").Call(&CCtlScrollBar::SetLineStep, 1);
    Listen(Find<CCtlScrollBar>("ItemScroll"), &CCtlScrollBar::OnPosChanged,
           [this](CCtlBase*, int position) { ShowRows(position); });
    for (const std::string_view label : {m_setup.discountG, m_setup.discountM}) {
        if (!label.empty()) HideCtrl(label);
    }
}

void CShopListRows::SetEntries(std::vector<ShopListEntry> entries) {
    m_entries = std::move(entries);
    // The last position that still fills the rows: two entries more than there are rows give a
    // range of 0 to 2, and a list that fits gives 0 to 0.
    const int last = std::max(static_cast<int>(m_entries.size()) - kShownRows, 0);
    Find<CCtlScrollBar>("ItemScroll").With([last](CCtlScrollBar& bar) {
        bar.SetRange(0, last);
        bar.SetPos(bar.GetPos());
    });
    ShowRows(ScrollPosition());
    UpdateTotals();
}

void CShopListRows::SetDiscount(std::optional<ShopListDiscount> discount) {
    m_discount = discount;
    UpdateTotals();
}

// ShowRows corrects an invalid choice only in rows it draws, so entries that were never scrolled
// into view are corrected here before their codes are read.
std::vector<int32_t> CShopListRows::TakeChosenCodes() {
    for (ShopListEntry& entry : m_entries) {
        if (entry.chosen >= entry.options.size()) entry.chosen = 0;
    }
    return ChosenProductCodes(m_entries);
}

int CShopListRows::ScrollPosition() const {
    const CCtlScrollBar* bar = FindOptional<CCtlScrollBar>("ItemScroll").Get();
    return bar ? std::max(bar->GetPos(), 0) : 0;
}

// Row 2 at scroll position 3 is entry 5. Null for a row below the end of the list, so callers have
// to test it. The pointer is into m_entries and does not survive SetEntries.
ShopListEntry* CShopListRows::EntryAt(int row) {
    const size_t index = static_cast<size_t>(row) + static_cast<size_t>(ScrollPosition());
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

void CShopListRows::ShowRows(int position) {
    for (int row = 0; row < kShownRows; ++row) {
        const size_t index = static_cast<size_t>(row) + static_cast<size_t>(std::max(position, 0));
        const auto window = Find(Format("WinItem%d", row));
        if (index >= m_entries.size()) {
            window.Hide();
            continue;
        }
        window.Show();
        ShopListEntry& shown = m_entries[index];
        if (m_setup.itemViews)
            Find<CCtlAvtShow>(Format("ItemShow%d", row))
                .Show()
                .Call(&CCtlAvtShow::ShowItem, shown.itemCode, m_bMaleViews);
        // A choice beyond the entry's options falls back to the first one, and the totals are
        // redone because they may have counted the old choice. This has to precede the price
        // label, which reads Chosen(). An entry without options gets an empty label instead.
        if (shown.chosen >= shown.options.size()) {
            shown.chosen = 0;
            UpdateTotals();
        }
        Find<CCtlLabel>(Format("ItemName%d", row)).SetText(shown.name);
        Find<CCtlLabel>(Format("CurPrice%d", row)).SetText(shown.options.empty() ? "" : shown.Chosen().text);
        Find<CCtlButton>(Format("select%d", row)).SetChecked(shown.selected);
        Find<CCtlComboButton>(Format("price_list%d", row)).With([&](CCtlComboButton& list) {
            list.SetCount(static_cast<int>(shown.options.size()));
            for (size_t i = 0; i < shown.options.size(); ++i)
                list.SetItemText(static_cast<int>(i), shown.options[i].text);
        });
    }
}

// Touches the controls only; the entries keep their ticks and prices for the next showing.
void CShopListRows::HideRows() {
    for (int row = 0; row < kShownRows; ++row) {
        HideCtrl(Format("WinItem%d", row));
        if (m_setup.itemViews) HideCtrl(Format("ItemShow%d", row));
    }
}

// An `except` that matches no row folds every list.
void CShopListRows::HidePriceLists(int except) {
    for (int row = 0; row < kShownRows; ++row) {
        if (row != except) HideCtrl(Format("price_list%d", row));
    }
}

void CShopListRows::OnSelect(int row) {
    // The button already holds the new tick, and the entry copies it.
    if (ShopListEntry* entry = EntryAt(row)) entry->selected = Find<CCtlButton>(Format("select%d", row)).IsChecked();
    if (m_setup.onSelectionChanged) m_setup.onSelectionChanged();
    UpdateTotals();
}

// The clicked row decides for all: if its button is unticked, every entry is ticked, including
// those out of view, and the other way round. The rows are redrawn before UpdateTotals, whose tips
// read the buttons.
void CShopListRows::OnSelectAll(int row) {
    const bool select = !Find<CCtlButton>(Format("select%d", row)).IsChecked();
    for (ShopListEntry& entry : m_entries) entry.selected = select;
    ShowRows(ScrollPosition());
    if (m_setup.onSelectionChanged) m_setup.onSelectionChanged();
    UpdateTotals();
}

void CShopListRows::OnRowPriceBtn(int row) {
    const auto list = Find(Format("price_list%d", row));
    // Read before the other lists are folded; this row's own list is left out of that, so a second
    // click closes it.
    const bool open = !list.IsVisible();
    HidePriceLists(row);
    list.SetVisible(open);
    if (m_setup.onPriceListToggled) m_setup.onPriceListToggled();
}

void CShopListRows::OnRowPriceChosen(int row, int option) {
    const CCtlComboButton* list = Find<CCtlComboButton>(Format("price_list%d", row)).Get();
    // The count is that of the buttons now in the list, and an option the entry does not have
    // becomes 0 below.
    if (!list || option < 0 || option >= list->GetButtonCount()) return;
    if (ShopListEntry* entry = EntryAt(row)) {
        entry->chosen = static_cast<size_t>(option) < entry->options.size() ? static_cast<size_t>(option) : 0;
        Find<CCtlLabel>(Format("CurPrice%d", row)).SetText(entry->Chosen().text);
        UpdateTotals();
    }
    HideCtrl(Format("price_list%d", row));
}

void CShopListRows::UpdateTotals() {
    // Without player data both balances count as 0, so what is left is worked out from nothing.
    const CPlayerInfo* own = OwnPlayer();
    const ShopListTotals totals =
        TotalShopList(m_entries, m_discount, own ? own->m_nGCoin : 0, own ? own->m_nMCoin : 0);
    // The discounted M total decides for both labels: without it they are hidden and set to 0.
    const bool discounted = totals.discountedM.has_value();
    if (!m_setup.discountG.empty())
        Find<CCtlLabel>(m_setup.discountG).SetVisible(discounted).SetNumber(totals.discountedG.value_or(0));
    if (!m_setup.discountM.empty())
        Find<CCtlLabel>(m_setup.discountM).SetVisible(discounted).SetNumber(totals.discountedM.value_or(0));
    Find<CCtlLabel>("M_Total").SetNumber(totals.m);
    Find<CCtlLabel>("G_Total").SetNumber(totals.g);
    Find<CCtlLabel>("M_count").SetNumber(totals.leftM);
    Find<CCtlLabel>("G_count").SetNumber(totals.leftG);
    if (!m_setup.selectAll) return;
    for (int row = 0; row < kShownRows; ++row) {
        const auto select = Find<CCtlButton>(Format("select%d", row));
        // The tip announces what OnSelectAll would do from this row: untick all if its button is
        // ticked, else tick all.
        select.SetTipText(select.IsChecked() ? "双击全部取消" : "双击全部选中");
    }
}

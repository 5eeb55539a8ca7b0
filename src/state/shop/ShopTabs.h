#pragma once

#include <array>

#include "2DControl/controls/CtlButton.h"
#include "state/shop/ShopPart.h"
#include "state/shop/ShopTabTable.h"

/// The top tabs, the category tabs and the sub-type tabs, and the list that they choose: every change of category,
/// sub-type, gender or price kind ends in RefreshList.
class CShopTabs final : public CShopPart {
public:
    explicit CShopTabs(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;

    void OnTopTab(int tab);
    /// Opens the group of category tabs of the selected top tab and selects its first category.
    void ApplyTopTab();
    /// `tab` is a category tab's name, or that of top tab 6, 7 or 8.
    void OnCategoryTab(std::string_view tab);
    /// The flash sale's tab shows the packages.
    void OnSaleTab();
    /// The sub-type tabs named for the category.
    void FillSubTypeTabs();
    void OnSubTypeTab(int pair);
    /// Rebuilds the list of the chosen category, sub-type, gender and price kind, and starts its grid again.
    void RefreshList();
    void OnGridScroll(int position);
    bool IsSaleTabSelected() const;

    CtlHandle<Ctl2D::CCtlButton> TopTab(int tab) const { return m_topTabs.at(tab); }
    /// The first selected of top tabs 0 to 8, or -1.
    int SelectedTopTab() const;
    bool IsCategoryTabSelected(std::string_view tab) const;
    void HideSubTypeTabs();

private:
    enum class PetTab { None, Avatar, Clothes, Head, Prop };

    /// Leaves the flash sale, deselects every tab and offers the price kinds again.
    void BeginCategoryChange();
    void EndCategoryChange(int32_t previousCategory);
    void SelectCategory(std::string_view tab);
    void SelectPetLists(int pair);
    void StyleSubTypeTabs(int selected);
    /// Where the grid opens in a part category: at the record last tried on in that part.
    int StartPosition() const;
    CtlHandle<Ctl2D::CCtlButton> Category(std::string_view tab) const;
    void ShowGenderView() const;

    std::array<CtlHandle<Ctl2D::CCtlButton>, ShopTab::kTopTabs> m_topTabs;
    std::array<CtlHandle<Ctl2D::CCtlButton>, ShopTab::kCategoryTabs.size()> m_categoryTabs;
    std::array<CtlHandle<Ctl2D::CCtlButton>, ShopTab::kSubTypes> m_itemTabs, m_setTabs;
    PetTab m_petTab = PetTab::None;
};

/*
 * Turns clicks on the shop's tabs into a category, a sub-type and a list for the grid. A top tab
 * opens its window of category tabs and picks a default one; a category click stores its code in
 * the shared shop context, names the sub-type tabs and usually selects the first; a sub-type click
 * informs the browser and calls RefreshList, which rebuilds the list and restarts the grid. Bind
 * fills the handles that the other methods use, so it must run first. The open top tab is read
 * back from the buttons' checked state, whereas category, gender and price kind live in the
 * context.
 */
#include "state/shop/ShopTabs.h"

#include <algorithm>

#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "state/shop/StateShop.h"

using namespace ShopTab;

namespace {

constexpr Color kPickedText = 0xffffedf0, kTabText = 0xff340855, kShownText = 0xffffffff;

/// The part of the outfit that a category sells, whose last try-on the grid opens at.
std::optional<int> PartOfCategory(int32_t category) {
    // The second number indexes the tried codes in StartPosition. Categories 7000 and 8000 share
    // part 7, and a category outside the table gives no part, so its grid opens at 0.
    static constexpr std::pair<int32_t, int> kParts[] = {{1000, 1}, {2000, 2}, {3000, 3}, {4000, 4}, {5000, 5},
                                                         {6000, 6}, {7000, 7}, {8000, 7}, {9000, 0}};
    const auto found = std::ranges::find(kParts, category, &std::pair<int32_t, int>::first);
    return found == std::end(kParts) ? std::nullopt : std::optional(found->second);
}

/// Choosing one of these again runs its sub-type selection again; the others only get their names again.
bool ReselectsSubType(int32_t category) {
    using namespace Category;
    constexpr std::array kCategories = {kHair, kCoat, kSuits, kTools, kPets, kBoutique};
    return std::ranges::find(kCategories, category) != kCategories.end();
}

void StyleTab(const CtlHandle<Ctl2D::CCtlButton>& tab, OutlineKind shadow, Color shadowColor = 0) {
    tab.With([&](Ctl2D::CCtlButton& button) {
        button.SetFontSpec({.height = 12, .weight = Ctl2D::FontSpec::kNormal});
        button.SetShadow(shadow, shadowColor);
    });
}

}  // namespace

void CShopTabs::Bind() {
    for (int tab = 0; tab < kTopTabs; ++tab) {
        m_topTabs[tab] = Find<Ctl2D::CCtlButton>(Format("Shop_%d", tab));
        OnClick(m_topTabs[tab], [this, tab] { OnTopTab(tab); });
    }
    // These handles are filled by the loop above, so hiding them and rebinding the boutique tab
    // below can only come after it.
    for (const int tab : {kGoldLeafTopTab, kGoldLeafMenTopTab}) m_topTabs[tab].Hide();
    OnClick(m_topTabs[kBoutiqueTopTab], [this] { OnCategoryTab("Shop_6"); });

    for (size_t tab = 0; tab < kCategoryTabs.size(); ++tab) {
        // The click handler keeps this view by value, which is sound because it points into the
        // constant table kCategoryTabs and not into a local string.
        const std::string_view name = kCategoryTabs[tab].name;
        m_categoryTabs[tab] = Find<Ctl2D::CCtlButton>(name);
        OnClick(m_categoryTabs[tab], [this, name] { OnCategoryTab(name); });
    }
    for (const char* hidden : {"waist", "knee", "ring", "ram", "uparm", "Petface"}) Category(hidden).Hide();

    for (int pair = 0; pair < kSubTypes; ++pair) {
        m_itemTabs[pair] = Find<Ctl2D::CCtlButton>(Format("SubItemType%d", pair));
        m_setTabs[pair] = Find<Ctl2D::CCtlButton>(Format("SubSetItemType%d", pair));
        // The item tab and the set tab of a pair share one handler, so either selects the same
        // sub-type. Both stay hidden until FillSubTypeTabs has a name for them.
        for (const auto& tab : {m_itemTabs[pair], m_setTabs[pair]})
            OnClick(tab, [this, pair] { OnSubTypeTab(pair); }).Hide();
    }
    if (auto sale = FindOptional<Ctl2D::CCtlButton>("Shop_29")) OnClick(sale, [this] { OnSaleTab(); });
}

void CShopTabs::OnTopTab(int tab) {
    m_shop.Browser().ResetCategoryTabs();
    FindOptional("AvtPet").Hide();
    for (const auto& other : m_topTabs) other.SetChecked(false);
    // The checked state must be settled before ApplyTopTab, which finds the open tab through
    // SelectedTopTab. An index outside the array makes at() throw.
    m_topTabs.at(tab).SetChecked(true);

    if (tab == kPetTopTab) {
        FindOptional("AvtPet").Show();
        const CPlayerInfo* own = OwnPlayer();
        if (own && own->GetCurPet()) FindOptional("AvtBaby").Hide();
    }
    m_shop.Preview().PlaceForTopTab(tab);
    ApplyTopTab();
}

void CShopTabs::ApplyTopTab() {
    CShopContext& context = m_shop.Context();
    // With no top tab checked, the context keeps its earlier tab and that group opens again.
    if (const int selected = SelectedTopTab(); selected >= 0) context.topTab = selected;

    const bool cartless = m_topTabs[kPropertyTopTab].IsChecked() || m_topTabs[kPetTopTab].IsChecked();
    // On a tab with a cart while the other gender is shown, neither condition holds and the bag
    // slots keep the state they had.
    if (cartless || m_shop.ShowsPlayerGender()) {
        for (int slot = 1; slot <= 8; ++slot) FindOptional(Format("shoppingbag_%d", slot)).SetEnabled(!cartless);
    }
    for (const std::string_view window : kGroupWindows) HideCtrl(window);
    for (const char* star : {"Star", "win_SuperStar", "WinStar"}) FindOptional(star).Hide();

    if (context.topTab >= 0 && context.topTab < kTopTabs) {
        const ShopTab::TopTab& tab = kTopTabTable[context.topTab];
        if (!tab.window.empty()) ShowCtrl(tab.window);
        // Runs the whole category change, so the grid is normally refilled before the star-tab
        // switches below are set.
        OnCategoryTab(tab.defaultTab);
    }

    // The star tab swaps the two button rows: fitnormal goes off and bagcancel on, and any other
    // top tab reverses that. The gender buttons are off as well while it is open.
    const bool stars = context.topTab == kStarTopTab;
    for (int slot = 1; slot <= 8; ++slot) {
        FindOptional(Format("fitnormal_%d", slot)).SetEnabled(!stars);
        FindOptional(Format("bagcancel_%d", slot)).SetEnabled(stars);
    }
    for (const char* button : {"G", "M"}) EnableCtrl(button, !stars);
    for (const char* gender : {"male", "female"}) FindOptional(gender).SetEnabled(!stars);
}

// Shared first half of OnCategoryTab and OnSaleTab. It clears the old marks, so the caller must
// check its new tab afterwards.
void CShopTabs::BeginCategoryChange() {
    FindOptional<Ctl2D::CCtlButton>("Shop_29").SetChecked(false);
    FindOptional("SpecialBuyWin").Hide();
    EnableCtrl("chakan");

    for (const int tab : {kGoldLeafTopTab, kGoldLeafMenTopTab}) m_topTabs[tab].SetChecked(false);
    for (const auto& tab : m_categoryTabs) tab.SetChecked(false);
    for (int slot = 0; slot < 4; ++slot) FindOptional<Ctl2D::CCtlButton>(Format("Elaborate%d", slot)).SetChecked(false);
    ShowGenderView();
    m_shop.Browser().ShowPriceKind();
}

void CShopTabs::OnCategoryTab(std::string_view tab) {
    // Read before SelectCategory overwrites it, since EndCategoryChange compares the two to decide
    // whether the grid resources are released.
    const int32_t previous = m_shop.Context().category;
    BeginCategoryChange();
    SelectCategory(tab);
    EndCategoryChange(previous);
}

void CShopTabs::OnSaleTab() {
    const int32_t previous = m_shop.Context().category;
    m_shop.Browser().ResetCategoryTabs();
    BeginCategoryChange();
    m_shop.Context().category = Category::kPackages;
    Category("package").SetChecked(true);
    EndCategoryChange(previous);
}

void CShopTabs::SelectCategory(std::string_view tab) {
    CShopContext& context = m_shop.Context();
    CShopBrowser& browser = m_shop.Browser();
    if (const auto found = std::ranges::find(kCategoryTabs, tab, &CategoryTab::name); found != kCategoryTabs.end()) {
        Category(tab).SetChecked(true);
        context.category = found->code;
        if (tab == "hot" || tab == "RecentCloth" || tab == "Petavt") ShowCtrl("normalwin");
        static constexpr std::pair<std::string_view, PetTab> kPetTabs[] = {{"Petavt", PetTab::Avatar},
                                                                           {"Petclo", PetTab::Clothes},
                                                                           {"Pethead", PetTab::Head},
                                                                           {"Petpro", PetTab::Prop}};
        // The pet tab outlives this call: SelectPetLists reads it on later sub-type clicks, and
        // categories outside these four leave it as it was.
        for (const auto& [name, pet] : kPetTabs) {
            if (tab == name) m_petTab = pet;
        }
    } else if (tab == "Shop_6") {
        context.category = Category::kBoutique;
        browser.DisablePriceKinds();
    } else if (tab == "Shop_7" || tab == "Shop_8") {
        // Only the mark moves here. The category stays the same, so EndCategoryChange takes its
        // unchanged-category path.
        m_topTabs[tab == "Shop_7" ? kGoldLeafTopTab : kGoldLeafMenTopTab].SetChecked(true);
    }
}

void CShopTabs::EndCategoryChange(int32_t previousCategory) {
    CShopContext& context = m_shop.Context();
    CShopBrowser& browser = m_shop.Browser();
    browser.UpdateListKey();
    const bool goldLeaves = context.priceKind == PriceKind::kGoldLeaves;
    // Gold leaves select sub-type 0 at once and get no names. The later checks of goldLeaves keep
    // that selection from running twice.
    if (goldLeaves) OnSubTypeTab(0);
    else FillSubTypeTabs();

    if (context.category == previousCategory) {
        // FillSubTypeTabs has just unchecked all the sub-type tabs, so a category outside
        // ReselectsSubType is left with names but no selected tab until the next click.
        if (!goldLeaves && ReselectsSubType(context.category)) OnSubTypeTab(0);
        return;
    }
    // Released before the selection below, which refills the grid by way of RefreshList.
    m_shop.Grid().ReleaseGridResources();
    if (!goldLeaves) OnSubTypeTab(0);
}

void CShopTabs::FillSubTypeTabs() {
    HideSubTypeTabs();
    const CShopContext& context = m_shop.Context();
    // The gender is added to the category code: category 3000 is looked up as 3000 for women (0)
    // and 3001 for men (1). Without a match the span is empty and the tabs stay hidden.
    const auto kind = CategoryOfTab(context.gender + context.category);
    const auto names = kind ? KeywordsOf(*kind) : std::span<const std::string_view>();
    for (size_t pair = 0; pair < std::min<size_t>(names.size(), kSubTypes); ++pair) {
        for (const auto& tab : {m_itemTabs[pair], m_setTabs[pair]}) {
            StyleTab(tab, OutlineKind::None);
            tab.SetText(names[pair]).Show();
        }
    }
}

void CShopTabs::HideSubTypeTabs() {
    for (int pair = 0; pair < kSubTypes; ++pair) {
        m_itemTabs[pair].SetChecked(false).Hide();
        m_setTabs[pair].SetChecked(false).Hide();
    }
}

void CShopTabs::OnSubTypeTab(int pair) {
    // Out-of-range input is pulled to the nearest tab, so -1 selects 0 and kSubTypes selects
    // kSubTypes - 1.
    pair = std::clamp(pair, 0, kSubTypes - 1);
    for (int other = 0; other < kSubTypes; ++other) {
        for (const auto& tab : {m_itemTabs[other], m_setTabs[other]})
            StyleTab(tab.SetChecked(false), OutlineKind::None);
    }
    CShopBrowser& browser = m_shop.Browser();
    // Must precede RefreshList, which works out the selected pair from the browser's sub-category.
    browser.SelectSubCategory(pair);
    // This text colour lasts only for points and gold leaves; for the other price kinds
    // RefreshList paints the item tab with kShownText.
    StyleTab(m_itemTabs[pair].SetChecked(true).SetTextColor(kPickedText), OutlineKind::None, kPickedText);
    StyleTab(m_setTabs[pair].SetChecked(true), OutlineKind::Thin, kPickedText);

    if (m_shop.Context().topTab == kPetTopTab) SelectPetLists(pair);
    browser.UpdateListKey();
    RefreshList();
}

void CShopTabs::SelectPetLists(int pair) {
    constexpr int kCurrentPetPair = 3;
    CShopBrowser& browser = m_shop.Browser();
    // For example, the head tab with pair 2 only ends the pet lists, while with pair 3 it skips
    // this and opens one below.
    const bool ends = m_petTab == PetTab::Avatar || (m_petTab == PetTab::Clothes && (pair == 0 || pair == 2)) ||
                      (m_petTab == PetTab::Head && pair <= 2) || (m_petTab == PetTab::Prop && pair <= kCurrentPetPair);
    if (ends) browser.EndPetLists();
    if (pair != kCurrentPetPair) return;
    if (m_petTab == PetTab::Clothes) browser.ShowPetList(true);
    else if (m_petTab == PetTab::Head) browser.ShowPetList(false);
}

void CShopTabs::RefreshList() {
    CShopContext& context = m_shop.Context();
    CShopBrowser& browser = m_shop.Browser();
    browser.UseSuitScrollBar(false);

    const int pair = browser.SubCategory() / kSubTypeStep;
    if (context.priceKind == PriceKind::kPoints) {
        // Points have a list key of their own. Gold leaves match neither branch, so the key set by
        // the caller stays.
        browser.UpdateListKeyForPoints();
    } else if (context.priceKind != PriceKind::kGoldLeaves) {
        browser.UpdateListKey();
        if (pair < kSubTypes && m_itemTabs[pair]) {
            for (const auto& tab : m_itemTabs) tab.SetTextColor(kTabText);
            StyleTab(m_itemTabs[pair].SetTextColor(kShownText), OutlineKind::None);
            m_setTabs[pair].With([](Ctl2D::CCtlButton& button) { button.SetFontHeight(12); });
        }
    }
    browser.SetLoadIndex(0);

    const bool points = context.priceKind == PriceKind::kPoints;
    // The boutique fills its own grid and needs no list, scroll range or start position, so it
    // leaves here.
    if (!points && context.category == Category::kBoutique) {
        m_shop.Grid().ClearGrid();
        return m_shop.Grid().FillBoutique();
    }
    const bool suits = !points && (context.category == Category::kSuits || context.category == Category::kRecentSets);
    if (suits) browser.UseSuitScrollBar(true);
    const bool chosen = browser.ChooseList();
    const bool packOrSuit = suits || (!points && context.category == Category::kPackages);
    // With no list to show, the scroll range and the grid's present contents are left untouched.
    if ((!chosen && packOrSuit) || (browser.IsPetListShown() && browser.CurrentList().empty())) return;

    // The range is set from the new list before the position, which is an index into that same
    // list.
    browser.SetScrollRange(static_cast<int>(browser.CurrentList().size()), suits ? 2 : 8);
    browser.ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPos, StartPosition());

    m_shop.ReloadSlotSkeletons();
    m_shop.Grid().ClearGrid();
    browser.EndSearch();
}

int CShopTabs::StartPosition() const {
    const CShopContext& context = m_shop.Context();
    const auto part = PartOfCategory(context.category);
    // Code 0 stands for nothing tried. A code tried in another sub-type is missing from the
    // current list and also gives 0; one found at index 12 opens the grid at 12.
    const int32_t tried = part ? m_shop.TryOn().TriedCodes(context.gender)[*part] : 0;
    if (tried == 0) return 0;
    const ItemList& list = m_shop.Browser().CurrentList();
    const auto found = std::ranges::find(list, tried, &CItemInfo::code);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

void CShopTabs::OnGridScroll(int position) {
    // While the sale tab is checked, scrolling must not replace what is shown with the category
    // list.
    if (IsSaleTabSelected()) return;
    m_shop.Browser().SetLoadIndex(0);
    m_shop.Grid().ClearGrid();
    m_shop.Grid().FillGrid(position);
}

bool CShopTabs::IsSaleTabSelected() const {
    return FindOptional<Ctl2D::CCtlButton>("Shop_29").IsChecked();
}

int CShopTabs::SelectedTopTab() const {
    const auto found = std::ranges::find_if(m_topTabs, [](const auto& tab) { return tab.IsChecked(); });
    return found == m_topTabs.end() ? -1 : static_cast<int>(found - m_topTabs.begin());
}

bool CShopTabs::IsCategoryTabSelected(std::string_view tab) const {
    return Category(tab).IsChecked();
}

// An unknown name gives an empty handle instead of reading past the array.
CtlHandle<Ctl2D::CCtlButton> CShopTabs::Category(std::string_view tab) const {
    const auto found = std::ranges::find(kCategoryTabs, tab, &CategoryTab::name);
    return found == kCategoryTabs.end() ? CtlHandle<Ctl2D::CCtlButton>()
                                        : m_categoryTabs[static_cast<size_t>(found - kCategoryTabs.begin())];
}

void CShopTabs::ShowGenderView() const {
    // The view of the player's own gender is the first one.
    const bool own = m_shop.ShowsPlayerGender();
    FindOptional("AvtMan").SetVisible(own);
    FindOptional("AvtWoman").SetVisible(!own);
}

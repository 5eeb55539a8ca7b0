/*
 * Turns the mall's context (category, gender, price kind) and the sub-type into the list that the
 * grid pages through. Usually a list key is computed, ChooseList copies the list under it into
 * m_current, and the scroll range is fitted to its length. Search and pet lists bypass the key:
 * they fill m_current themselves and set a flag that makes ChooseList keep picking them. The
 * price-kind buttons rewrite the context and rearrange the tabs before the list is refreshed. When
 * the catalogue reports that it is ready, key, list and range are worked out again.
 */
#include "state/shop/ShopBrowser.h"

#include <algorithm>
#include <utility>

#include "2DControl/QelUIMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "state/shop/StateShop.h"

using namespace ShopTab;

namespace {

constexpr int kItemPage = 8, kSuitPage = 2;
constexpr int32_t kAllPointsKey = PriceKind::kPoints;

// These categories page two at a time. Packages also come from the suit lists in ChooseList, but
// they page like items and so are not counted here.
bool IsSuitCategory(int32_t category) {
    return category == Category::kSuits || category == Category::kRecentSets;
}

/// The search looks among G and M coins only: the low byte of the other price kinds names neither.
std::optional<Currency> SearchCurrency(int32_t priceKind) {
    switch (priceKind & 0xff) {
    case PriceKind::kGCoins: return Currency::GCoins;
    case PriceKind::kMCoins: return Currency::MCoins;
    default: return std::nullopt;
    }
}

}  // namespace

CShopBrowser::CShopBrowser(CStateShop& shop) : CShopPart(shop) {
    Listen(CItemInfoMgr::Get().ReadyListeners(), [this] { OnCatalogueReady(); });
}

void CShopBrowser::Bind() {
    m_itemScroll = Find<Ctl2D::CCtlScrollBar>("shop_scroll");
    m_suitScroll = Find<Ctl2D::CCtlScrollBar>("ela_shop_scroll");
    // Both bars are bound for good to the same handler; which of them is read depends on
    // m_bSuitScroll alone.
    for (const auto& bar : {m_itemScroll, m_suitScroll}) {
        bar.Call(&Ctl2D::CCtlScrollBar::EnableMouseWheel, true);
        Listen(bar, &Ctl2D::CCtlScrollBar::OnPosChanged,
               [this](Ctl2D::CCtlBase*, int position) { m_shop.Tabs().OnGridScroll(position); });
    }
    m_itemScroll.Hide();

    for (size_t button = 0; button < kPriceKinds.size(); ++button) {
        m_priceKindButtons[button] = Find<Ctl2D::CCtlButton>(kPriceKinds[button].name);
        OnClick(m_priceKindButtons[button], [this, button] { OnPriceKindButton(static_cast<int>(button)); });
    }
    // Has to follow the loop, which fills the button handles used here.
    ShowPriceKind();

    m_searchEdit = Find<Ctl2D::CCtlEdit>("SearchEdit");
    OnClick("chakan", [this] { OnSearchButton(); });
    Listen(m_searchEdit, &Ctl2D::CCtlEdit::OnEnter, [this] { OnSearchEnter(); });

    // The tabs start on page one: Left is disabled and the tabs of page two are hidden, as after
    // PageCosmetology(false).
    OnClick("CosmetologyLeft", [this] { PageCosmetology(false); }).Disable();
    OnClick("CosmetologyRight", [this] { PageCosmetology(true); });
    for (const std::string_view tab : kCosmetologyPageTwo) HideCtrl(tab);
}

void CShopBrowser::ResetCategoryTabs() {
    for (const CategoryTab& tab : kCategoryTabs) Find<Ctl2D::CCtlButton>(tab.name).SetChecked(false);
    // "ring" shows even on the first page of the cosmetology tabs.
    ShowCtrl("ring");
    for (const std::string_view window : kGroupWindows) HideCtrl(window);
    // Looked up as optional, so a layout without these controls is accepted.
    for (const char* other : {"Star", "AvtPet"}) FindOptional(other).Hide();
    FindOptional<Ctl2D::CCtlButton>("Shop_9").SetChecked(false);
    for (int slot = 0; slot < 4; ++slot) FindOptional<Ctl2D::CCtlButton>(Format("Elaborate%d", slot)).SetChecked(false);
    for (const char* gender : {"male", "female"}) FindOptional(gender).Show();
}

void CShopBrowser::SetGridMode(bool normal) {
    m_gridMode = normal ? 1 : 0;
    m_slotCount = normal ? 8 : 3;
}

const CItemInfo* CShopBrowser::RecordAt(int position, int slot) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (m_current.empty()) return nullptr;
    // Added in 64 bits so that the sum cannot overflow. With 10 records, position 8 and slot 5
    // give 13, which is clamped to 9, the last record.
    const int64_t index = std::clamp<int64_t>(int64_t{position} + slot, 0, static_cast<int64_t>(m_current.size()) - 1);
    return m_current[static_cast<size_t>(index)];
}

void CShopBrowser::SelectSubCategory(int pair) {
    // Stored already multiplied by the step, ready to be added to a list key; ChooseList divides
    // by the step to get the index back. A pair out of range becomes the nearest valid one.
    m_subCategory = std::clamp(pair, 0, kSubTypes - 1) * kSubTypeStep;
}

void CShopBrowser::UpdateListKey() {
    const CShopContext& context = m_shop.Context();
    const auto base = CategoryOfTab(context.gender + context.category);
    // Without a base the key is -1, the mark that ChooseList tests before it looks up an item list
    // by category.
    m_listKey = base ? *base + m_subCategory + context.priceKind : -1;
}

void CShopBrowser::UpdateListKeyForPoints() {
    m_listKey = m_shop.Context().gender + kAllPointsKey;
}

// The order of the tests is the precedence: search, then pet list, then price kind, then category.
// The key must be up to date before the call. The chosen list is copied into m_current; when there
// is none, m_current ends up empty and the result is false.
bool CShopBrowser::ChooseList() {
    const CShopContext& context = m_shop.Context();
    const CShopLists& lists = CItemInfoMgr::Get().Lists();
    const ItemList* chosen = nullptr;
    // Gold leaves, like points, have lists of their own whatever the category, even when it is that of the suits.
    if (m_searchMode) chosen = &m_searchResults;
    else if (IsPetListShown()) chosen = &m_petList;
    else if (context.priceKind == PriceKind::kPoints) chosen = lists.FindItemList(m_listKey);
    else if (context.priceKind == PriceKind::kGoldLeaves) {
        // The key plays no part here: the gender button and the men's top tab pick the list.
        chosen = &lists.SelectGoldLeafList(FindOptional<Ctl2D::CCtlButton>("female").IsChecked(),
                                           m_shop.Tabs().TopTab(kGoldLeafMenTopTab).IsChecked());
    } else if (IsSuitCategory(context.category) || context.category == Category::kPackages) {
        chosen = lists.FindSuitList(m_listKey - m_subCategory);
    } else if (context.category == Category::kBoutique) {
        // An empty list rather than null: the boutique has nothing to page through, yet the call
        // counts as a success.
        static const ItemList s_none;
        chosen = &s_none;
    } else if (m_listKey >= 0) {
        // The sub-type is taken out of the key and passed on as an index. For the third sub-type
        // the key holds 2 * kSubTypeStep; that is subtracted, and 2 goes in as the second
        // argument.
        chosen = lists.FindItemList(m_listKey - m_subCategory, m_subCategory / kSubTypeStep);
    }
    m_current = chosen ? *chosen : ItemList{};
    return chosen != nullptr;
}

bool CShopBrowser::ListsByCategory() const {
    const int32_t kind = m_shop.Context().priceKind;
    return kind != PriceKind::kPoints && kind != PriceKind::kGoldLeaves;
}

int CShopBrowser::ScrollPosition() const {
    // Without a control behind the handle, the position reads as 0.
    const auto* bar = ScrollBar().Get();
    return bar ? bar->GetPos() : 0;
}

void CShopBrowser::UseSuitScrollBar(bool suits) {
    // The flag has to change first, because ScrollBar() below follows it and the page size must
    // reach the bar now shown.
    m_bSuitScroll = suits;
    m_suitScroll.SetVisible(suits);
    m_itemScroll.SetVisible(!suits);
    ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPageSize, suits ? kSuitPage : kItemPage);
}

void CShopBrowser::SetScrollRange(int count, int page) {
    ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPageSize, page);
    // The end of the range is the first record of the last full page: 20 records at 8 a page give
    // 0 to 12, so the last page shows 12 to 19. For 5 records the difference is -3, and the range
    // stays at 0.
    ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetRange, 0, std::max(0, count - page));
}

void CShopBrowser::OnSearchButton() {
    const std::string keyword = m_searchEdit.GetText();
    if (keyword.empty()) return Notice("请输入关键字");

    const CShopContext& context = m_shop.Context();
    const auto currency = SearchCurrency(context.priceKind);
    // A price kind that cannot be searched gives an empty result, and so the same notice as a
    // keyword without a match.
    m_searchResults = currency ? CItemInfoMgr::Get().Lists().SearchByName(
                                     keyword, context.gender == 1 ? ItemGender::Male : ItemGender::Female, *currency)
                               : ItemList{};
    if (m_searchResults.empty()) {
        Notice("未找到您要查找的物品");
        ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPos, 0);
        // The results shown before are gone; a list of the tabs stays.
        if (m_searchMode) m_current.clear();
        return m_shop.Grid().ClearGrid();
    }
    // Set only after a hit. From here on ChooseList returns the results whatever the tabs say,
    // until EndSearch.
    m_searchMode = true;
    m_current = m_searchResults;
    UseSuitScrollBar(false);
    SetScrollRange(static_cast<int>(m_current.size()), kItemPage);
    ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPos, 0);
    m_shop.Grid().ClearGrid();
    // The preload count belongs to the old list and has to be back at 0 before the grid fills from
    // the new one.
    m_loadIndex = 0;
    m_shop.Grid().FillGrid(0);
}

void CShopBrowser::ShowPetList(bool clothes) {
    CShopTryOn& tryOn = m_shop.TryOn();
    const CPetInfo* pet = tryOn.CurrentPet();
    // The species is set before the query below, which reads it back through PetSpecies().
    if (pet) tryOn.SetPetSpecies(*pet);
    const auto currency = SearchCurrency(m_shop.Context().priceKind);
    // Needs both a pet and one of the two coin kinds; if either is missing, the list is empty and
    // the grid is cleared all the same.
    m_petList = pet && currency ? CItemInfoMgr::Get().Lists().CollectPetItems(
                                      clothes ? ItemKind::kPetClothes : ItemKind::kPetHeadwear,
                                      tryOn.PetSpecies().value_or(-1), *currency, *pet)
                                : ItemList{};
    m_current = m_petList;
    ScrollBar().Call(&Ctl2D::CCtlScrollBar::EnableMouseWheel, true);
    SetScrollRange(static_cast<int>(m_petList.size()), kItemPage);
    ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPos, 0);
    m_shop.Grid().ClearGrid();
    m_loadIndex = 0;
    m_shop.Grid().FillGrid(0);
    // Both kinds share m_petList, so exactly one flag is set. The flags keep ChooseList on this
    // list until EndPetLists.
    m_petListMine = clothes;
    m_petListOther = !clothes;
}

void CShopBrowser::ShowPriceKind() {
    const int32_t kind = m_shop.Context().priceKind;
    for (size_t button = 0; button < kPriceKinds.size(); ++button) {
        m_priceKindButtons[button].Enable().SetChecked(kPriceKinds[button].kind == kind);
    }
}

void CShopBrowser::DisablePriceKinds() {
    for (const auto& button : m_priceKindButtons) button.SetChecked(false).Disable();
}

void CShopBrowser::OnPriceKindButton(int button) {
    CShopContext& context = m_shop.Context();
    // In the boutique the price kind cannot be chosen: the buttons are all unchecked and the
    // context stays as it is.
    if (context.category == Category::kBoutique) {
        for (const auto& other : m_priceKindButtons) other.SetChecked(false);
        return;
    }
    for (size_t other = 0; other < m_priceKindButtons.size(); ++other) {
        m_priceKindButtons[other].SetChecked(static_cast<int>(other) == button);
    }
    // Kept now, because the switches below overwrite the context's price kind.
    const int32_t previous = context.priceKind;
    const int32_t kind = kPriceKinds.at(button).kind;
    // A switch that returns false found its kind already chosen, so the list is not refreshed.
    // SwitchToPoints returns nothing; the comparison after the chain catches a second click on
    // points.
    if (kind == PriceKind::kPoints) SwitchToPoints();
    else if (kind == PriceKind::kGoldLeaves && !SwitchToGoldLeaves(previous)) return;
    else if (kind != PriceKind::kGoldLeaves && !SwitchToCoins(kind, previous)) return;
    if (context.priceKind != previous) m_shop.Tabs().RefreshList();
}

// Points have one list per gender, so every top tab is disabled and the item grid is shown.
// m_rememberedTopTab is not touched: going from gold leaves to points and then to coins still
// brings the earlier tab back.
void CShopBrowser::SwitchToPoints() {
    CShopTabs& tabs = m_shop.Tabs();
    for (const int tab : {kGoldLeafTopTab, kGoldLeafMenTopTab}) tabs.TopTab(tab).SetChecked(false).Hide();
    m_shop.Context().priceKind = PriceKind::kPoints;
    for (int tab = 0; tab < kTopTabs; ++tab)
        tabs.TopTab(tab).SetVisible(tab < kGoldLeafTopTab || tab > kGoldLeafMenTopTab).Disable();
    for (const std::string_view window : kGroupWindows) HideCtrl(window);
    HideSubTypesAndShowItemGrid();
}

bool CShopBrowser::SwitchToGoldLeaves(int32_t previous) {
    CShopContext& context = m_shop.Context();
    context.priceKind = PriceKind::kGoldLeaves;
    // Returns before the remembered tab is reset, so a second click on gold leaves does not lose
    // it.
    if (previous == PriceKind::kGoldLeaves) return false;

    CShopTabs& tabs = m_shop.Tabs();
    m_rememberedTopTab = -1;
    tabs.TopTab(kGoldLeafTopTab).SetChecked(true);
    context.topTab = kGoldLeafTopTab;
    // Disables every tab first; only the two of the gold leaves are enabled again further down.
    // The others stay visible but cannot be clicked.
    for (int tab = 0; tab < kTopTabs; ++tab) tabs.TopTab(tab).Disable().Show();
    for (int tab = 0; tab < kGoldLeafTopTab; ++tab) {
        if (tabs.TopTab(tab).IsChecked()) m_rememberedTopTab = tab;
    }
    for (const int tab : {kGoldLeafTopTab, kGoldLeafMenTopTab}) tabs.TopTab(tab).Enable();
    for (const std::string_view window : kGroupWindows) HideCtrl(window);
    HideSubTypesAndShowItemGrid();
    return true;
}

bool CShopBrowser::SwitchToCoins(int32_t kind, int32_t previous) {
    CShopContext& context = m_shop.Context();
    CShopTabs& tabs = m_shop.Tabs();
    for (const int tab : {kGoldLeafTopTab, kGoldLeafMenTopTab}) tabs.TopTab(tab).SetChecked(false).Hide();
    // The tab chosen before the gold leaves comes back once; later price kinds leave the tabs as they are.
    if (m_rememberedTopTab >= 0) {
        tabs.TopTab(m_rememberedTopTab).SetChecked(true);
        context.topTab = std::exchange(m_rememberedTopTab, -1);
    }
    context.priceKind = kind;
    // Tested only after the gold leaf tabs are hidden and the remembered tab is restored, so those
    // steps happen even when the kind is the same.
    if (kind == previous) return false;

    for (int tab = 0; tab < kTopTabs; ++tab) {
        if (tab < kGoldLeafTopTab) tabs.TopTab(tab).Show();
        tabs.TopTab(tab).Enable();
    }
    const int selected = tabs.SelectedTopTab();
    // The group windows are indexed by top tab. The bounds also cover a negative result and tabs
    // that have no window of their own.
    if (selected >= 0 && selected < static_cast<int>(kGroupWindows.size())) ShowCtrl(kGroupWindows[selected]);
    if (selected == kBoutiqueTopTab) {
        for (const char* grid : {"normalwin", "suitwin"}) HideCtrl(grid);
        ShowSlotFrames(false, false);
        m_shop.Grid().ClearGrid();
    }
    // A pet list flag left set would win over the category in ChooseList, and the new price kind
    // would not show.
    EndPetLists();
    if (tabs.TopTab(kGoldLeafTopTab).IsChecked() || tabs.TopTab(kGoldLeafMenTopTab).IsChecked()) ShowCtrl("Clothing");
    tabs.FillSubTypeTabs();
    // Suits use their own window with two large frames in place of the eight item frames.
    if (tabs.IsCategoryTabSelected("suit")) {
        ShowCtrl("suitwin");
        HideCtrl("normalwin");
        ShowSlotFrames(false, true);
    }
    return true;
}

void CShopBrowser::HideSubTypesAndShowItemGrid() {
    m_shop.Tabs().HideSubTypeTabs();
    HideCtrl("suitwin");
    ShowCtrl("normalwin");
    ShowSlotFrames(true, false);
}

void CShopBrowser::ShowSlotFrames(bool items, bool suits) {
    // Frame names count from 1, "normal_1" to "normal_8" and "suit_1" to "suit_2", unlike the
    // boutique's slots, which count from 0.
    for (int slot = 1; slot <= kItemPage; ++slot) FindOptional(Format("normal_%d", slot)).SetVisible(items);
    for (int slot = 1; slot <= kSuitPage; ++slot) FindOptional(Format("suit_%d", slot)).SetVisible(suits);
}

void CShopBrowser::PageCosmetology(bool second) {
    for (const std::string_view tab : kCosmetologyPageOne) ShowCtrl(tab, !second);
    for (const std::string_view tab : kCosmetologyPageTwo) ShowCtrl(tab, second);
    EnableCtrl("CosmetologyLeft", second);
    EnableCtrl("CosmetologyRight", !second);
}

void CShopBrowser::WaitForCatalogue() {
    // The flag is set before the request goes out, so that the ready signal finds it however soon
    // it comes. With the catalogue ready, no box appears.
    m_bWaitingCatalogue = !CItemInfoMgr::Get().IsReady();
    if (!m_bWaitingCatalogue) return;
    WaitForServer("请稍候……", [this] { m_bWaitingCatalogue = false; });
    // The hall asks for the catalogue; a mall entered another way asks itself, or it would wait for ever.
    CItemInfoMgr::Get().SyncItemInfo();
}

void CShopBrowser::RecountList() {
    const CShopContext& context = m_shop.Context();
    // The key of the list shown, points' as well: the catalogue may be built again while the mall shows them.
    if (context.priceKind == PriceKind::kPoints) UpdateListKeyForPoints();
    else UpdateListKey();
    m_loadIndex = 0;
    // The boutique under coins has no list to page, so m_current and the scroll range are left
    // alone. Under points or gold leaves the category does not matter and the list is counted as
    // usual.
    if (context.category != Category::kBoutique || !ListsByCategory()) {
        if (!ChooseList()) return;
        // The suit category alone is not enough: under points or gold leaves its records page as
        // items. Five suits under coins give the range 0 to 3; five records under points give 0 to
        // 0.
        const bool suits = IsSuitCategory(context.category) && ListsByCategory();
        SetScrollRange(static_cast<int>(m_current.size()), suits ? kSuitPage : kItemPage);
    }
}

void CShopBrowser::OnCatalogueReady() {
    // The wait ends even when the category has no list; a catalogue built again closes no other box.
    if (std::exchange(m_bWaitingCatalogue, false)) CQelUIMgr::Get().CloseMessageBox();
    // Runs whether or not the screen was waiting, since a rebuilt catalogue can change the list on
    // show.
    RecountList();
}

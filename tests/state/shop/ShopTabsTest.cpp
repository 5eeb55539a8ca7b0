/*
 * Checks what choosing a top tab, a category or a sub-type does to the mall: the category code,
 * the list shown, the sub-type filter, the scroll position and the buttons marked. The tests call
 * the tabs' handlers directly and read the result from the context, the browser and the controls.
 * The order of the calls matters, since what a tab does can depend on what was open or tried on
 * before. Two tests also touch the catalogue manager, which outlives the mall: its listeners and
 * its category lists.
 */
#include <list>

#include "state/shop/ShopFixture.h"

namespace {

using ShopTabsTest = ShopTest;

TEST_F(ShopTabsTest, ChoosingTheSameCategoryAgainStartsItsSubTypesAgainOnlyForSome) {
    CStateShop& shop = EnterMall();
    CShopTabs& tabs = shop.Tabs();
    struct Case {
        int topTab;
        const char* category;
        bool startsAgain;
    };
    // The categories differ within one top tab: "upper" starts again while "under" does not, both
    // under tab 1.
    for (const Case& c : {Case{1, "upper", true}, Case{1, "under", false}, Case{2, "hair", true},
                          Case{2, "expr", false}, Case{3, "funcprop", true}}) {
        tabs.OnTopTab(c.topTab);
        tabs.OnCategoryTab(c.category);
        tabs.OnSubTypeTab(2);
        // Makes sure the filter is set first, or a 0 afterwards would prove nothing.
        ASSERT_EQ(shop.Browser().SubCategory(), 22222) << c.category;
        tabs.OnCategoryTab(c.category);
        // Where the sub-types do not start again, the filter stays at 22222 although neither
        // button 0 nor button 2 is marked. The filter and the marks must therefore be checked
        // apart.
        EXPECT_EQ(shop.Browser().SubCategory(), c.startsAgain ? 0 : 22222) << c.category;
        EXPECT_EQ(IsChecked("SubItemType0"), c.startsAgain) << c.category;
        EXPECT_FALSE(IsChecked("SubItemType2")) << c.category;
    }
}

TEST_F(ShopTabsTest, TheBoutiqueOpensAtLoadAndEachTopTabOpensItsGroup) {
    CStateShop& shop = EnterMall(StateId::ShopSecondEntry);
    EXPECT_EQ(shop.Context().category, 61000);
    EXPECT_EQ(shop.Context().topTab, 6);
    EXPECT_TRUE(IsChecked("Shop_6"));
    // A mall without the gender buttons passes as well.
    EXPECT_TRUE(IsChecked(Gender() == 1 ? "male" : "female") || !Button("male"));
    struct Case {
        int topTab;
        const char* window;
        const char* category;
        int32_t code;
    };
    const Case cases[] = {{0, "Exclusive", "hot", 12000},      {1, "Clothing", "upper", 2000},
                          {2, "Cosmetology", "hair", 1000},    {3, "Property", "funcprop", 21000},
                          {4, "Recent", "RecentCloth", 32000}, {5, "Shoppet", "Petavt", 41000}};
    for (const Case& c : cases) {
        shop.Tabs().OnTopTab(c.topTab);
        EXPECT_EQ(shop.Context().topTab, c.topTab);
        EXPECT_EQ(shop.Context().category, c.code) << c.category;
        EXPECT_TRUE(IsChecked(c.category)) << c.category;
        EXPECT_EQ(shop.Browser().SubCategory(), 0) << c.category;
        // Looks at Shop_0 to Shop_8 each time, so the tab left, the boutique's Shop_6 at first,
        // must have lost its mark.
        for (int other = 0; other < 9; ++other) EXPECT_EQ(IsChecked(Format("Shop_%d", other)), other == c.topTab);
        Play(Format("wait 50\nexpect-shown %s\nexpect-hidden Elaboratewin", c.window));
    }
}

TEST_F(ShopTabsTest, TheSaleTabShowsThePackagesAlone) {
    CStateShop& shop = EnterMall();
    // Starts among the clothes, where "upper" is marked, so that the sale tab has a mark to take
    // away.
    shop.Tabs().OnTopTab(1);
    shop.Tabs().OnSaleTab();
    EXPECT_EQ(shop.Context().category, 14000);
    EXPECT_TRUE(IsChecked("package"));
    for (const char* other : {"upper", "hot", "suit"}) EXPECT_FALSE(IsChecked(other)) << other;
    // The list's key is the category plus the gender plus 255, for a man 14000 + 1 + 255 = 14256.
    EXPECT_EQ(shop.Browser().CurrentList(), *CItemInfoMgr::Get().Lists().FindSuitList(14000 + Gender() + 255));
}

TEST_F(ShopTabsTest, ThePetListsLastWhileTheirSubTypeAndTheirWindowDo) {
    CStateShop& shop = EnterMall();
    CShopTabs& tabs = shop.Tabs();
    const CShopBrowser& browser = shop.Browser();
    struct Case {
        const char* category;
        int pair;
        bool shown;
    };
    // The pair that shows the pet's own items is the fourth; each other one shows a list of its own.
    const Case cases[] = {{"Petclo", 3, true},  {"Petclo", 1, false},  {"Petclo", 3, true},
                          {"Petclo", 2, false}, {"Pethead", 3, true},  {"Pethead", 1, false},
                          {"Pethead", 3, true}, {"Petface", 0, false}, {"Petpro", 3, false}};
    tabs.OnTopTab(5);
    // The rows run on one mall, each from the state the last one left. That is why pair 3 of
    // "Petclo" comes twice: once to be closed by pair 1, once by pair 2. Under "Petpro" even pair
    // 3 shows no pet list.
    for (const Case& c : cases) {
        tabs.OnCategoryTab(c.category);
        tabs.OnSubTypeTab(c.pair);
        EXPECT_EQ(browser.IsPetListShown(), c.shown) << c.category << " " << c.pair;
    }
    // The last row left the pet list hidden, so it is shown again for the change of window to
    // close.
    tabs.OnCategoryTab("Petclo");
    tabs.OnSubTypeTab(3);
    ASSERT_TRUE(browser.IsPetListShown());
    tabs.OnTopTab(1);
    EXPECT_FALSE(browser.IsPetListShown());
    // The clothes' own list must be back. For a man the key is 102 - 100 + 255 = 257.
    EXPECT_EQ(browser.CurrentList(), CatalogueList(102 - 100 * Gender() + 255));
}

TEST_F(ShopTabsTest, LeavingTheMallLetsGoOfTheCatalogue) {
    Play("include to-hall.txt");
    CDelegateList<>& listeners = CItemInfoMgr::Get().ReadyListeners();
    // Taken in the hall and compared after the return, so listeners that others registered before
    // the mall do not fail the test.
    const bool emptyBefore = listeners.IsEmpty();
    EnterFromHall();
    EXPECT_FALSE(listeners.IsEmpty());
    Play("key Escape\nwait-state 16\nwait 500");
    EXPECT_EQ(listeners.IsEmpty(), emptyBefore);
    // Nothing is expected of this call but that it returns: a listener left by the mall would be
    // called here after its owner has gone.
    listeners.Invoke();
}

TEST_F(ShopTabsTest, APartCategoryReopensAtTheRecordLastTriedOnInItsPart) {
    CStateShop& shop = EnterMall();
    CShopTabs& tabs = shop.Tabs();
    const bool male = Gender() == 1;
    const int32_t dress = male ? 29101 : 29102, coat = male ? 29020 : 29024;
    // More coats than a page holds, listed after the dress, so that the list can open at it.
    std::list<CItemInfo> rows = CItemInfoMgr::Get().Rows();
    const CItemInfo model = *std::ranges::find(rows, coat, &CItemInfo::code);
    // Copies of a coat already in the catalogue, so they fall into its category, each with a row
    // id and code of its own. For a man the codes are 28919 down to 28912.
    for (int32_t extra = 1; extra <= 8; ++extra) {
        CItemInfo& row = rows.emplace_back(model);
        row.rowId = 990000 + extra;
        row.code = coat - 100 - extra;
    }
    // Must come before the category is opened, for the list read below to contain the added coats.
    CItemInfoMgr::Get().Lists().BuildCategories(rows);

    tabs.OnTopTab(1);
    tabs.OnCategoryTab("upper");
    // A copy, so `tried` and its index stay valid while the browser goes on to other lists.
    const ItemList list = shop.Browser().CurrentList();
    const auto tried = std::ranges::find(list, dress, [](const CItemInfo* row) { return row->code; });
    ASSERT_NE(tried, list.end());
    const int index = static_cast<int>(tried - list.begin());
    const Ctl2D::CCtlScrollBar& scroll = *shop.Browser().ScrollBar().Get();
    // At index 0 a list opened at the dress would look like one opened at its start, and beyond
    // the bar's maximum the position could not be reached.
    ASSERT_GT(index, 0);
    ASSERT_LE(index, scroll.GetMax()) << "the dress can be the first record of the page";
    EXPECT_EQ(scroll.GetPos(), 0) << "nothing is tried yet";

    shop.TryOn().OnSlotTryOn(*tried);
    // Another category has to be opened in between, because it is reopening the coats that moves
    // the list.
    tabs.OnCategoryTab("under");
    tabs.OnCategoryTab("upper");
    EXPECT_EQ(scroll.GetPos(), index) << "the list opens at the dress tried on in the coats' part";
    tabs.OnTopTab(0);
    // No category is chosen here: the top tab opens the coats by itself and must find the dress
    // too.
    tabs.OnTopTab(1);
    EXPECT_EQ(scroll.GetPos(), index) << "and again from another top tab";
}

}  // namespace

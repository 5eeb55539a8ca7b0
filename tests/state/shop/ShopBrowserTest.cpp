/*
 * Drives the item mall's list through its tabs, price-kind buttons and search box, and compares
 * what the browser shows with lists looked up directly in the catalogue. The tests call the
 * handlers of the tabs and the browser or click the controls by script, then read the list key,
 * the list, the scroll bar and the shop context. The steps build on each other: a price kind or
 * tab chosen earlier decides what a later click does, so their order matters. The last two tests
 * enter the mall before the catalogue is there and follow the wait to its end.
 */
#include "2DControl/controls/CtlEdit.h"
#include "platform/FileSystem.h"
#include "state/shop/ShopFixture.h"

namespace {

using ShopBrowserTest = ShopTest;

TEST_F(ShopBrowserTest, EachTabPriceKindAndSubTypeChoosesTheListOfItsKey) {
    CStateShop& shop = EnterMall();
    CShopTabs& tabs = shop.Tabs();
    CShopBrowser& browser = shop.Browser();
    struct Case {
        int topTab;
        const char* category;
        int priceButton, pair;
        int32_t womenKey, menKey;
    };
    // A key is the category's base for the gender, plus 255 for M, plus 11111 for each step of the
    // pair: men's "under" in G with pair 1 is 3 + 11111 = 11114. In the first three cases the
    // women's base lies 100 above the men's; in the others it lies one below.
    const Case cases[] = {
        {1, "upper", kM, 0, 102 + 255, 2 + 255},
        {1, "under", kG, 1, 103 + 11111, 3 + 11111},
        {2, "hair", kG, 2, 101 + 22222, 1 + 22222},
        {0, "hot", kM, 0, 12255, 12256},
        {3, "funcprop", kM, 0, 21255, 21256},
        {4, "RecentCloth", kM, 0, 32255, 32256},
        {5, "Pethead", kG, 0, 42000, 42001},
        // Points have one list for each gender, whatever the category.
        {1, "upper", kP, 0, 1020, 1021},
        {3, "funcprop", kP, 0, 1020, 1021},
    };
    for (const Case& c : cases) {
        // M comes first because the case before may have left points chosen, and points disable
        // the top tabs. The last case follows such a one.
        browser.OnPriceKindButton(kM);
        tabs.OnTopTab(c.topTab);
        browser.OnPriceKindButton(c.priceButton);
        tabs.OnCategoryTab(c.category);
        tabs.OnSubTypeTab(c.pair);
        const int32_t key = Gender() == 1 ? c.menKey : c.womenKey;
        EXPECT_EQ(browser.ListKey(), key) << c.category;
        // CatalogueList takes the pair's share off the key again before it looks the list up, so
        // the pair has to be passed along with the full key. An unknown key gives an empty list.
        const ItemList list = c.priceButton == kP ? CatalogueList(key) : CatalogueList(key, c.pair);
        EXPECT_EQ(browser.CurrentList(), list) << c.category;
        // The range counts the positions of the first visible record: 9 records on a page of 8
        // give 1, and 8 or fewer give 0, never a negative number.
        EXPECT_EQ(browser.ScrollBar().Get()->GetMax(), std::max(0, static_cast<int>(list.size()) - 8)) << c.category;
    }

    // A one-piece dress is among the coats, a full head under the face tab.
    const auto shows = [&](const char* category, int32_t men, int32_t women) {
        // The cases above end on points, so M has to be chosen before a category tab can select a
        // list of its own.
        browser.OnPriceKindButton(kM);
        tabs.OnCategoryTab(category);
        return std::ranges::find(browser.CurrentList(), Gender() == 1 ? men : women, &CItemInfo::code) !=
               browser.CurrentList().end();
    };
    EXPECT_TRUE(shows("upper", 29101, 29102));
    EXPECT_TRUE(shows("starface", 29201, 29202));
}

TEST_F(ShopBrowserTest, EightRecordsFitAPageAndTwoSuitsFitTheirs) {
    CShopBrowser& browser = EnterMall().Browser();
    struct Case {
        int count, page, range;
    };
    // The range is the count less the page, cut off at 0: five suits by two give 3, as the last
    // page starts at index 3. The page size is kept even when there is nothing to scroll.
    for (const Case& c : {Case{0, 8, 0}, Case{8, 8, 0}, Case{9, 8, 1}, Case{1, 2, 0}, Case{2, 2, 0}, Case{5, 2, 3}}) {
        browser.SetScrollRange(c.count, c.page);
        EXPECT_EQ(browser.ScrollBar().Get()->GetMax(), c.range) << c.count << " by " << c.page;
        EXPECT_EQ(browser.ScrollBar().Get()->GetPageSize(), c.page);
    }

    // The suits page two at a time on a scroll bar of their own.
    Shop().Tabs().OnTopTab(1);
    // ScrollBar() names a different control from here on, so it is asked for anew after each tab
    // change and not kept in a variable.
    Shop().Tabs().OnCategoryTab("suit");
    EXPECT_EQ(browser.ScrollBar().Get(), CQelUIMgr::Get().FindControl("ela_shop_scroll"));
    EXPECT_EQ(browser.ScrollBar().Get()->GetPageSize(), 2);
    Play("wait 50\nexpect-hidden shop_scroll\nexpect-shown ela_shop_scroll");
    Shop().Tabs().OnCategoryTab("upper");
    Play("wait 50\nexpect-shown shop_scroll\nexpect-hidden ela_shop_scroll");
}

TEST_F(ShopBrowserTest, PointsAndGoldLeavesTakeTheTabsAndGAndMGiveThemBack) {
    CStateShop& shop = EnterMall();
    CShopBrowser& browser = shop.Browser();
    // The boutique has no price kinds, when the mall opens on it as when its tab is clicked.
    for (const char* button : {"G", "M", "P", "jj"}) EXPECT_FALSE(IsEnabled(button) || IsChecked(button)) << button;
    Play("click Shop_6");
    for (const char* button : {"G", "M", "P", "jj"}) EXPECT_FALSE(IsEnabled(button) || IsChecked(button)) << button;
    // Called directly, past the disabled button: the handler itself has to refuse, and the price
    // kind stays at M's 255.
    browser.OnPriceKindButton(kG);
    EXPECT_EQ(shop.Context().priceKind, 255);

    Play("click Shop_1\nclick P\nwait 50\nexpect-hidden Shop_7");
    // IsEnabled is also false for a name that has no button, so a missing tab passes here like a
    // disabled one.
    for (int tab = 0; tab < 9; ++tab) EXPECT_FALSE(IsEnabled(Format("Shop_%d", tab))) << tab;
    EXPECT_EQ(browser.CurrentList(), CatalogueList(1020 + Gender()));
    // The catalogue built again while points are shown leaves them shown.
    CItemInfoMgr::Get().ReadyListeners().Invoke();
    EXPECT_EQ(browser.ListKey(), 1020 + Gender());
    EXPECT_EQ(browser.CurrentList(), CatalogueList(1020 + Gender()));
    // Two empty lists would be equal too; this makes the comparison above mean something.
    EXPECT_FALSE(browser.CurrentList().empty());

    Play("click jj\nwait 50\nexpect-shown Shop_7\nexpect-shown Shop_8\nexpect-enabled Shop_8\nexpect-disabled Shop_1");
    EXPECT_TRUE(IsChecked("Shop_7"));
    EXPECT_EQ(shop.Context().topTab, 7);
    const CShopLists& lists = CItemInfoMgr::Get().Lists();
    // The first argument is true for gender 0. The second tells the two gold-leaf tabs apart:
    // false for Shop_7, true for Shop_8.
    EXPECT_EQ(browser.CurrentList(), lists.SelectGoldLeafList(Gender() == 0, false));
    Play("click Shop_8");
    EXPECT_EQ(browser.CurrentList(), lists.SelectGoldLeafList(Gender() == 0, true));
    EXPECT_FALSE(browser.CurrentList().empty());

    // Back to M: the tab chosen before the gold leaves, and its list.
    Play("click M\nwait 50\nexpect-hidden Shop_7\nexpect-enabled Shop_1\nexpect-shown Clothing");
    EXPECT_TRUE(IsChecked("Shop_1"));
    // The key of "upper" in M again: 102 + 255 = 357 for women and 2 + 255 = 257 for men.
    EXPECT_EQ(browser.CurrentList(), CatalogueList(102 - 100 * Gender() + 255));

    // Gold leaves show their own lists on the suits' tab as well.
    Play("click suit\nclick jj");
    EXPECT_EQ(browser.CurrentList(), lists.SelectGoldLeafList(Gender() == 0, false));
    EXPECT_FALSE(browser.CurrentList().empty());
    Play("click Shop_8");
    EXPECT_EQ(browser.CurrentList(), lists.SelectGoldLeafList(Gender() == 0, true));
    Play("wait 50\nexpect-shown normalwin\nexpect-hidden suitwin");

    // The tab chosen before the gold leaves comes back once, not at every later price kind.
    Play("click M\nclick Shop_3\nclick G");
    EXPECT_TRUE(IsChecked("Shop_3"));
    EXPECT_FALSE(IsChecked("Shop_1"));
    EXPECT_EQ(shop.Context().topTab, 3);
}

TEST_F(ShopBrowserTest, TheSearchFindsByNameAndAnyTabEndsIt) {
    CShopBrowser& browser = EnterMall().Browser();
    Play("click Shop_3\nclick chakan\nexpect-box 请输入关键字\nclick Dialog-Close");

    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(CQelUIMgr::Get().FindControl("SearchEdit"));
    ASSERT_TRUE(edit);
    edit->SetText("喇叭");
    Play("click chakan\nwait 50\nexpect-no-box");
    // Asserted, since an empty list would let the loop below pass without looking at a single
    // name.
    ASSERT_TRUE(browser.IsSearchMode());
    ASSERT_FALSE(browser.CurrentList().empty());
    for (const CItemInfo* item : browser.CurrentList()) EXPECT_NE(item->name.find("喇叭"), std::string::npos);
    EXPECT_EQ(browser.ScrollPosition(), 0);

    Play("click Shop_1");
    EXPECT_FALSE(browser.IsSearchMode());
    EXPECT_FALSE(browser.CurrentList().empty());
    EXPECT_EQ(browser.CurrentList(), CatalogueList(102 - 100 * Gender() + 255));

    // Neither points nor gold leaves are searched.
    for (const char* kind : {"P", "jj"}) {
        Play(Format("click %s\nclick chakan\nexpect-box 未找到您要查找的物品\nclick Dialog-Close", kind));
        EXPECT_FALSE(browser.IsSearchMode()) << kind;
    }
}

// The ring depends on the way taken, not on the page alone. It shows on arrival by the top tab and
// after a turn to the right, but a turn back to the left hides it; leaving for Shop_3 and
// returning shows it again.
TEST_F(ShopBrowserTest, TheCosmetologyTabsTurnTheirPageAndTheRingStaysOnBoth) {
    EnterMall();
    // A top tab shows "ring" beside the first page.
    Play(R"(click Shop_2
            expect-shown ring
            expect-shown hair
            expect-disabled CosmetologyLeft
            click CosmetologyRight
            expect-shown waist
            expect-shown ring
            expect-hidden hair
            expect-disabled CosmetologyRight
            click CosmetologyLeft
            expect-shown hair
            expect-hidden waist
            expect-hidden ring
            click Shop_3
            click Shop_2
            expect-shown ring
            expect-shown hair)");
}

TEST_F(ShopBrowserTest, AMallThatFindsNoCatalogueWaitsForTheDownload) {
    Play("include to-hall.txt");
    Bytes items = *FileSystem::Read("iteminfo.dat");
    // Half a file cannot be used as a catalogue, so the client has to ask for a new one. The reset
    // drops what is in memory, and 5012 is muted before the sync so that no answer arrives ahead
    // of the one pushed below.
    items.resize(items.size() / 2);
    FileSystem::Save("iteminfo.dat", items);
    CItemInfoMgr& catalogue = CItemInfoMgr::Get();
    catalogue.Reset();
    Play("mute 5012");
    catalogue.SyncItemInfo();

    Play("request-state 14\nwait-state 14\nexpect-box 请稍候……");
    CShopBrowser& browser = Shop().Browser();
    EXPECT_TRUE(browser.IsWaitingCatalogue());
    // The reply is pushed by hand, once the wait has been seen. It must close the box, be
    // confirmed with 5014 and bring up the boutique without another click.
    Play("push 5013 i32:1 i32:0 i32:1 i32:0\nexpect-sent 5014 i32:0\nexpect-no-box\nexpect-shown Elaboratewin");
    EXPECT_TRUE(catalogue.IsReady());
    EXPECT_FALSE(browser.IsWaitingCatalogue());
    Shop().Tabs().OnTopTab(1);
    EXPECT_FALSE(browser.CurrentList().empty());
}

}  // namespace

// Entered other than through the hall, which asks for the catalogue, the mall asks for it while it shows its wait, and
// the wait ends with the answer.
TEST_F(ShopBrowserTest, AMallEnteredWithoutTheHallAsksForTheCatalogueAndEndsItsWait) {
    Play(R"(
        login direct
        request-state 14
        wait-state 14
        expect-box 请稍候……
        expect-sent 5012
        wait 1000
        expect-no-box
        expect-enabled shopexit
    )");
    EXPECT_TRUE(CItemInfoMgr::Get().IsReady());
}

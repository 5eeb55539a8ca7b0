/*
 * Checks what the mall's slot buttons do with a record: put it in the cart, or open the purchase
 * or gift dialog its category and currency call for. The first test runs the cart's rule on plain
 * vectors. The others enter a mall through the fixture, whose helpers read the current shop afresh
 * at each call, so a list index has a meaning only after the category wanted is open. Dialogs are
 * dismissed between steps, or a check would find the one opened before.
 */
#include <gtest/gtest.h>

#include "data/shop/ItemInfo.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "dialog/shop/ShoppingBagDlg.h"
#include "net/msg/Shop.h"
#include "state/shop/ShopFixture.h"
#include "state/shop/ShopNavigation.h"

namespace {

// The codes run from 1000 to 1100, one more than fit. With 1050 refused as owned, exactly a
// hundred go in and none has to leave yet.
TEST(ShopCart, HoldsAHundredTheOldestLeavingAndNothingOwnedForEver) {
    std::vector<CItemInfo> items(CShopNavigation::kCartSize + 1);
    for (size_t i = 0; i < items.size(); ++i) items[i].code = static_cast<int32_t>(1000 + i);
    const std::vector<int32_t> permanent = {1050};

    // The cart holds pointers, so the vector of items is filled before the first is put in and is
    // not resized afterwards.
    std::vector<const CItemInfo*> cart;
    for (const CItemInfo& item : items) AddToCart(cart, item, permanent);
    // 1050 was refused, so the 101st of those put fits.
    ASSERT_EQ(cart.size(), CShopNavigation::kCartSize);
    EXPECT_EQ(cart.front()->code, 1000);
    EXPECT_EQ(cart.back()->code, 1100);

    // The cart is full now: 2000 goes in at the back, 1000 leaves from the front, and the size
    // stays.
    CItemInfo another;
    another.code = 2000;
    EXPECT_TRUE(AddToCart(cart, another, permanent));
    EXPECT_EQ(cart.size(), CShopNavigation::kCartSize);
    EXPECT_EQ(cart.front()->code, 1001);
    // This is 1050 once more. A refusal answers false and puts nothing at the back, where 2000
    // stays.
    EXPECT_FALSE(AddToCart(cart, items[50], permanent));
    EXPECT_EQ(cart.back()->code, 2000);
}

/// Ann's mall, a man's, on the coats in M coins.
class ShopNavigationTest : public ShopTest {
protected:
    CStateShop& EnterCoats() {
        CStateShop& shop = EnterMall();
        OpenCategory(1, "upper", kM);
        return shop;
    }
    // The tabs change with M coins in force, whatever an earlier call left, and the price kind
    // wanted is set last. So the property tab opened after the gold leaves' coats is never opened
    // in gold leaves.
    void OpenCategory(int topTab, std::string_view category, int priceKind) {
        Shop().Browser().OnPriceKindButton(kM);
        Shop().Tabs().OnTopTab(topTab);
        Shop().Tabs().OnCategoryTab(category);
        Shop().Browser().OnPriceKindButton(priceKind);
        Play("wait 300");
    }
    // Counts from zero while the slots' buttons count from one: Listed(1) belongs to buynormal_2.
    // The reference is to the record the list points at, so its address can be compared with the
    // cart's. A list that is too short throws, which fails the test with a reason instead of
    // reading past the end.
    static const CItemInfo& Listed(size_t index) {
        const ItemList& list = Shop().Browser().CurrentList();
        if (index >= list.size()) throw std::runtime_error("the list is too short");
        return *list[index];
    }
    /// The purchase dialog that is open, of exactly that class.
    template <class Dialog>
    static bool IsOpen() {
        return Shop().Dialogs().Find<Dialog>() != nullptr;
    }
    void CloseDialogs() {
        Shop().Dialogs().DismissAll();
        Play("wait 50");
    }
};

TEST_F(ShopNavigationTest, ABuyButtonBuysItsSlotsRecordAndARecommendedOneSaysSo) {
    CStateShop& shop = EnterCoats();
    const CItemInfo& second = Listed(1);
    // The name in the dialog shows that the button took its own slot's record and not, say, the
    // first one's.
    Play(Format("mute 5002\nclick buynormal_2\nexpect-shown ok\nexpect-text ItemName \"%s\"\nwait 300\nclick ok",
                second.name));
    EXPECT_EQ(Client().ExpectSent<BuyReq>().fromRecommendation, 0);
    CloseDialogs();

    // The same record again, so the flag passed here is all that can turn the 0 in the request
    // into 1.
    shop.Navigation().OnSlotBuy(&second, true);
    Play("expect-shown ok\nwait 300\nclick ok");
    EXPECT_EQ(Client().ExpectSent<BuyReq>().fromRecommendation, 1);
    CloseDialogs();

    // An item on sale has a dialog of its own.
    CItemInfo onSale = second;
    // Set on a copy, so the catalogue's record stays an ordinary one. The flag alone changes the
    // dialog.
    onSale.numbered = true;
    shop.Navigation().OnSlotBuy(&onSale, false);
    EXPECT_TRUE(IsOpen<CShopOnsaleDlg>());
    CloseDialogs();
    // An empty slot buys nothing.
    shop.Navigation().OnSlotBuy(nullptr, false);
    EXPECT_FALSE(shop.Purchases().IsOpen());
}

TEST_F(ShopNavigationTest, GiftsFollowTheCategoryAndPackagesAreBundlesOnlyInCoins) {
    CStateShop& shop = EnterCoats();
    CShopNavigation& buttons = shop.Navigation();
    buttons.OnSlotGift(&Listed(0));
    EXPECT_TRUE(IsOpen<CShopGiftDlg>());
    CloseDialogs();

    OpenCategory(5, "Petavt", kM);
    buttons.OnSlotGift(&Listed(0));
    EXPECT_TRUE(IsOpen<CShopPetGiftDlg>());
    CloseDialogs();

    OpenCategory(0, "package", kM);
    buttons.OnSlotBuy(&Listed(0), false);
    EXPECT_TRUE(IsOpen<CShopPackDlg>());
    CloseDialogs();
    buttons.OnSlotGift(&Listed(0));
    EXPECT_TRUE(IsOpen<CShopPackGiftDlg>());
    CloseDialogs();

    // Gold leaves list their own items under the packages' tab: one is bought as an item, and none is given.
    shop.Browser().OnPriceKindButton(kJj);
    Play("wait 300");
    // The new price kind must leave the category alone, or the two checks below would show the
    // effect of another category and not of the currency.
    ASSERT_EQ(shop.Context().category, ItemKind::kBundle);
    // The gift goes first, while no dialog is open. After the purchase, an open dialog would hide
    // whether the gift was refused.
    buttons.OnSlotGift(&Listed(0));
    EXPECT_FALSE(shop.Purchases().IsOpen());
    buttons.OnSlotBuy(&Listed(0), false);
    EXPECT_TRUE(IsOpen<CShopDlg>());
}

TEST_F(ShopNavigationTest, TheCartTakesWhatThePlayersGenderWearsInCoinsEachSuitOnce) {
    CStateShop& shop = EnterCoats();
    CShopContext& context = shop.Context();
    // Ann has the stripes for ever.
    Play("click shoppingbag_1\nexpect-box \"您已永久的拥有该物品\"\nclick Dialog-Close");
    EXPECT_TRUE(context.cart.empty());
    // Only the button of the coat put in goes dead; its neighbour stays enabled for the coat used
    // below.
    Play("click shoppingbag_2\nexpect-disabled shoppingbag_2\nexpect-enabled shoppingbag_3");
    ASSERT_EQ(context.cart.size(), 1U);
    EXPECT_EQ(context.cart.front(), &Listed(1));

    // One record is kept for all the attempts, whichever list is open. Its button was just seen
    // enabled, so each refusal comes from the currency, the tab or the gender and not from the
    // coat.
    const CItemInfo* coat = &Listed(2);
    const auto triesToAdd = [&](const char* why) {
        shop.Navigation().OnSlotAddToCart(coat);
        EXPECT_EQ(context.cart.size(), 1U) << why;
    };
    OpenCategory(1, "upper", kP);
    triesToAdd("points");
    OpenCategory(1, "upper", kJj);
    triesToAdd("gold leaves");
    OpenCategory(3, "funcprop", kM);
    triesToAdd("the property tab");
    OpenCategory(5, "Petavt", kM);
    triesToAdd("the pets' tab");
    // Back to the coats in M coins, where the coat is welcome, so that the gender is the one thing
    // that differs.
    OpenCategory(1, "upper", kM);
    Play("click female\nwait 300");
    triesToAdd("the other gender");
    Play("click male\nwait 300");

    OpenCategory(1, "suit", kM);
    const CItemInfo& suit = Listed(0);
    // The second click must not add the suit again. Suits have a list of their own, apart from the
    // single coat in the cart.
    Play("click shoppingsuitbag_1\nclick shoppingsuitbag_1");
    EXPECT_EQ(context.cartSuits, std::vector<const CItemInfo*>{&suit});
    // The cart lists the suits with the items.
    Play("click gouwuche\nwait 300");
    EXPECT_TRUE(IsOpen<CShoppingBagDlg>());
    EXPECT_EQ(context.cartSuits.size(), 1U);
    EXPECT_EQ(context.cart.size(), 1U);
}

}  // namespace

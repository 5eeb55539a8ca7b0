#include <gtest/gtest.h>

#include "dialog/event/EventInquiresDlg.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "dialog/shop/ShopPrices.h"
#include "dialog/shop/ShoppingBagDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Pet.h"
#include "net/msg/ShopNotices.h"
#include "state/shop/ShopFixture.h"
#include "state/shop/ShopMessages.h"

namespace {

TEST(ShopDiscount, TheCardCountsBeforeThePetAndThePetOnlyWhileItMay) {
    struct Case {
        int32_t card;
        bool hasPet;
        uint8_t petState;
        int32_t percent;
        float factor;
        bool fromPet;
    };
    const Case cases[] = {
        {kNoItem, false, 0, 85, 10, false},                                      // no pet
        {kNoItem, true, 254, 85, 10, false},                                     // the pet's state not told yet
        {kNoItem, true, 0, 85, 8.5f, true},  {kNoItem, true, 1, 85, 10, false},  // used within a day
        {kNoItem, true, 2, 85, 10, false},                                       // too tired
        {100790, true, 0, 85, 0, false},                                         // a free card, whatever the pet says
        {101037, true, 0, 85, 8, false},     {100065, false, 0, 85, 7, false},  {100785, false, 0, 0, 7, false},
        {100067, false, 0, 0, 9, false},     {100787, false, 0, 0, 9, false},   {100069, false, 0, 0, 0, false},
        {100781, false, 0, 0, 3, false},     {100783, false, 0, 0, 5, false},   {101036, false, 0, 0, 5, false},
        {100066, true, 0, 90, 9, true},
    };
    for (const Case& c : cases) {
        const MallDiscount discount = MallDiscountOf(c.card, c.hasPet, c.petState, c.percent);
        EXPECT_FLOAT_EQ(discount.factor, c.factor) << c.card << " " << int{c.petState};
        EXPECT_EQ(discount.fromPet, c.fromPet) << c.card << " " << int{c.petState};
    }
}

using ShopMessagesTest = ShopTest;

// The stand-in's "discount-" accounts wear the card 101037, which lowers what the player buys but not a gift.
TEST_F(ShopMessagesTest, TheCardWornLowersAPurchaseButNotAGiftInMCoins) {
    Client().LogIn("discount-bo");
    Client().RequestState(StateId::CommunityHall);
    Client().WaitState(StateId::CommunityHall);
    Play("wait 2000");
    CStateShop& shop = EnterFromHall();
    CShopContext& context = shop.Context();
    EXPECT_EQ(context.discountCard, 101037);
    EXPECT_FLOAT_EQ(context.fDiscount, 8.0f);
    EXPECT_FALSE(context.bPetDiscount);

    // Coats of 60 M coins for 30 days, priced as any category but the boutique's.
    context.category = 1000;
    const CItemInfo& coat = *CItemInfoMgr::Get().FindItemByCode(30201);
    shop.Purchases().OpenBuy(coat, false);
    Play("expect-text M_count \"19952 M\"\nclick cancel\nwait 300");
    shop.Purchases().OpenGift(coat);
    Play("expect-text CurPrice \"30天  60M\"\nexpect-text M_count \"19940 M\"");
}

// A notice that the catalogue has changed leaves the player where they were, in the search results too.
TEST_F(ShopMessagesTest, ACatalogueNoticeKeepsTheSearchAndThePlace) {
    CStateShop& shop = EnterMall();
    CShopBrowser& browser = shop.Browser();
    browser.OnPriceKindButton(kM);
    shop.Tabs().OnTopTab(1);
    shop.Tabs().OnCategoryTab("upper");
    Play("click SearchEdit\ntype \"星\"\nclick chakan\nwait 300");
    ASSERT_TRUE(browser.IsSearchMode());
    const ItemList found = browser.CurrentList();
    browser.ScrollBar().Call(&Ctl2D::CCtlScrollBar::SetPos, browser.ScrollBar().Get()->GetMax());
    const int position = browser.ScrollPosition();

    Play("push 5001\nwait 300");
    EXPECT_TRUE(browser.IsSearchMode());
    EXPECT_EQ(browser.CurrentList(), found);
    EXPECT_EQ(browser.ScrollPosition(), position);
}

// Each purchase and gift dialog and the awards hold a pet's find back; the cart, the event inquiry and the find's own
// dialog do not.
TEST_F(CClientTest, TheMallsFindsWaitForThePurchaseAndGiftDialogsAndTheAwards) {
    StartOnBlankScreen();
    CShopContext mall;
    const CItemInfo item{.code = 30201, .currency = Currency::MCoins};
    const std::array<const CItemInfo*, CShopContext::kParts> outfit{};
    struct Case {
        const char* name;
        std::function<void(CDlgHost&)> open;
        bool holds;
    };
    const Case cases[] = {
        {"buy", [&](CDlgHost& host) { host.Open<CShopDlg>(mall, item, CShopDlg::Order{}); }, true},
        {"gift", [&](CDlgHost& host) { host.Open<CShopGiftDlg>(mall, item); }, true},
        {"pet gift", [&](CDlgHost& host) { host.Open<CShopPetGiftDlg>(mall, item); }, true},
        {"bundle", [&](CDlgHost& host) { host.Open<CShopPackDlg>(mall, item); }, true},
        {"bundle gift", [&](CDlgHost& host) { host.Open<CShopPackGiftDlg>(mall, item); }, true},
        {"on sale", [&](CDlgHost& host) { host.Open<CShopOnsaleDlg>(mall, item, false); }, true},
        {"whole outfit", [&](CDlgHost& host) { host.Open<CShopBuyAllDlg>(mall, outfit); }, true},
        {"awards", [](CDlgHost& host) { host.Open<CExchangeAwardDlg>(); }, true},
        {"cart", [&](CDlgHost& host) { host.Open<CShoppingBagDlg>(mall); }, false},
        {"event inquiry", [](CDlgHost& host) { host.Open<CEventInquiresDlg>(); }, false},
        {"result", [](CDlgHost& host) { host.Open<CRiskResultDlg>(std::vector<int32_t>{1090004}); }, false},
    };
    EXPECT_FALSE(HoldsMallPetFinds(CDlgHost{}));
    for (const Case& c : cases) {
        CDlgHost host;
        c.open(host);
        EXPECT_EQ(HoldsMallPetFinds(host), c.holds) << c.name;
    }
}

// With one layer for the dialogs, the find's dialog would take the cart's place while the order is out, and the
// answer would find no cart: the find waits for the answer, and shows once the cart has told it and closed.
TEST_F(ShopMessagesTest, APetsFindWaitsWhileTheCartWaitsForItsOrdersAnswer) {
    const PetOutingNotice find{.kind = PetOutingNotice::kFinds, .items = {1090004}};
    CStateShop& shop = EnterMall();
    const auto resultShown = [&] { return shop.Dialogs().Find<CRiskResultDlg>() != nullptr; };
    Play("mute 5020");
    for (const bool answered : {true, false}) {
        OwnPlayer()->m_nMCoin = 5000;
        shop.Context().cart = {CItemInfoMgr::Get().FindItemByCode(30201)};
        shop.Purchases().OpenCart();
        Play("wait 300\nclick ok\nexpect-sent 5020\nforget-sent");
        Client().Push(find);
        Play("wait 300");
        EXPECT_FALSE(resultShown()) << answered;
        if (answered) {
            Client().Push(OutfitPurchaseAck{.result = 0, .fameGained = 0});
            Client().ExpectBox("购买成功 请去我的小屋查收");
            Play("expect-sent 2086");
            EXPECT_TRUE(shop.Context().cart.empty());
        } else {
            // A cart that has given up on its answer holds nothing back.
            Play("wait 29000");
            EXPECT_FALSE(resultShown());
            Play("wait 1500");
        }
        Play("wait 300");
        EXPECT_TRUE(resultShown()) << answered;
        shop.Dialogs().DismissAll();
        CQelUIMgr::Get().CloseMessageBox();
        Play("wait 300");
    }
}

// What the pet found waits while a purchase or gift dialog or the awards are open, but the cart is no such dialog.
TEST_F(ShopMessagesTest, APetsFindWaitsForThePurchaseDialogsButNotForTheCart) {
    CStateShop& shop = EnterMall();
    const PetOutingNotice find{.kind = PetOutingNotice::kFinds, .items = {1090004}};
    const auto resultShown = [&] { return shop.Dialogs().Find<CRiskResultDlg>() != nullptr; };
    const CItemInfo& coat = *CItemInfoMgr::Get().FindItemByCode(30201);

    shop.Purchases().OpenCart();
    Play("wait 300");
    Client().Push(find);
    Play("wait 100");
    EXPECT_TRUE(resultShown());
    shop.Dialogs().DismissAll();
    Play("wait 100");

    const std::function<void()> openers[] = {[&] { shop.Purchases().OpenBuy(coat, false); },
                                             [&] { shop.Purchases().OpenGift(coat); },
                                             [&] { shop.Dialogs().Open<CExchangeAwardDlg>(); }};
    for (size_t i = 0; i < std::size(openers); ++i) {
        openers[i]();
        Play("wait 300");
        Client().Push(find);
        Play("wait 300");
        EXPECT_FALSE(resultShown()) << i;
        shop.Dialogs().DismissAll();
        Play("wait 100");
        EXPECT_TRUE(resultShown()) << i;
        shop.Dialogs().DismissAll();
        Play("wait 100");
    }
}

}  // namespace

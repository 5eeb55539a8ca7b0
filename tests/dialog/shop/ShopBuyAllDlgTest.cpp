/*
 * Drives the dialog that buys a whole outfit at once, either as one order paid by the player
 * (message 5020) or as a chain of bills to a friend (message 5016, one for each product). Open()
 * sets the balance, fills the tried-on slots and mutes both messages, so the tests push the
 * answers themselves at the moment they want them. In a chain the next bill goes out after the
 * last one is answered, which is why sending and pushing alternate. The final test skips Open()
 * and goes through the mall instead.
 */
#include "dialog/shop/ShopBuyAllDlg.h"

#include "data/player/PlayerInfo.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Shop.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

// Builds an item with one option for each pair of row id and price. The list must not be empty,
// since the item's code comes from its first row: row 11 gives 30011.
CItemInfo Item(std::string name, Currency currency, std::vector<std::pair<int32_t, int32_t>> rowsAndPrices) {
    CItemInfo item{.code = 30000 + rowsAndPrices.front().first, .currency = currency, .name = std::move(name)};
    // Anything not in G coins goes into the M list, the hat in points included.
    for (const auto& [row, price] : rowsAndPrices) {
        (currency == Currency::GCoins ? item.gOptions : item.mOptions)
            .push_back({.rowId = row, .days = 30, .price = price, .currency = currency});
    }
    return item;
}

/// What a player has tried on: a coat and trousers in M coins, shoes in G, and a hat in points.
class ShopBuyAllDlgTest : public CClientTest {
protected:
    /// Again on the same screen once it has started.
    void Open(float discount = 10.0f) {
        // The screen is started once for a test; a later call just resets the balance and opens a
        // new dialog.
        if (!m_pScreen) {
            m_pScreen = &StartOnBlankScreen(StateId::Shop);
            CUIPicMgr::Get().LoadPics("shopdlg\\");
        }
        CPlayerInfo& own = FetchOwnRecord();
        own.m_nMCoin = 1000;
        own.m_nGCoin = 500;
        m_context.fDiscount = discount;
        // Slots left null were not tried on. The pointers lead to the fixture's own items, so a
        // test that wants other goods must change them before Open().
        std::array<const CItemInfo*, CShopContext::kParts> tried{};
        tried[2] = &m_coat;
        tried[5] = &m_hat;
        tried[7] = &m_trousers;
        tried[9] = &m_shoes;
        m_pScreen->Open<CShopBuyAllDlg>(m_context, tried);
        Play("mute 5020\nmute 5016\nexpect-shown WinItem0");
    }

    /// Chooses a friend's payment, names 小月 and orders: the chain starts with the first product.
    void BillXiaoYue() {
        // Needs the payment choice to be visible, so an item in G coins must not be ticked when
        // this is called. The 11 is the coat's first option.
        Play(R"(
            click payment
            click-at 545 479
            expect-text curpayment 好友支付
            expect-enabled PlayerName
            click PlayerName
            type 小月
            click ok
            expect-sent 5016 str:小月 i32:11
        )");
    }

    IState* m_pScreen = nullptr;
    CShopContext m_context;
    CItemInfo m_coat = Item("Coat", Currency::MCoins, {{11, 100}, {12, 300}});
    CItemInfo m_hat = Item("Hat", Currency::Points, {{21, 5}});
    CItemInfo m_trousers = Item("Trousers", Currency::MCoins, {{31, 50}});
    CItemInfo m_shoes = Item("Shoes", Currency::GCoins, {{41, 200}});
};

TEST_F(ShopBuyAllDlgTest, ListsWhatCostsCoinsAndBuysTheChosenOptionsInOneOrder) {
    Open();
    // The hat is left out, so the trousers take row 1 and the shoes row 2. The totals start at 100
    // + 50 = 150 M and 200 G, leaving 850 of 1000 and 300 of 500. The coat's second option lifts
    // the M total to 300 + 50 = 350 and puts row 12 in the order, which begins with the number of
    // products.
    Play(R"(
        expect-text ItemName0 Coat
        expect-text ItemName1 Trousers
        expect-text ItemName2 Shoes
        expect-text M_Total 150
        expect-text G_Total 200
        expect-text M_count 850
        expect-text G_count 300
        expect-hidden payment
        click price0
        expect-shown price_list0
        click-at 390 233
        expect-hidden price_list0
        expect-text CurPrice0 300M
        expect-text M_Total 350
        shot shop-buy-all.png
        click ok
        expect-sent 5020 i32:3 i32:12 i32:31 i32:41
    )");
    // One order is out at a time.
    Play("forget-sent\nclick ok\nwait 100\nexpect-not-sent 5020");
    Client().Push(OutfitPurchaseAck{.result = 0, .fameGained = 2});
    Client().ExpectBox("购买成功 请去我的小屋查收\n(本次购买使您获得2知名度)");
    Play("expect-sent 2086\nexpect-hidden WinItem0");
}

TEST_F(ShopBuyAllDlgTest, WithADiscountCardThePlayerIsAskedFirstAndNoSendsNothing) {
    Open(8.0f);
    // After No the dialog stays open with its choices, and the second click asks again before Yes
    // sends the order.
    Play(R"(
        click ok
        expect-box "您装备有打折卡或者免费卡，全身购买将无法使用这些道具，确定按原价购买吗？"
        click Dialog-No
        wait 100
        expect-not-sent 5020
        expect-shown WinItem0
        click ok
        click Dialog-Yes
        expect-sent 5020 i32:3 i32:11 i32:31 i32:41
    )");
}

TEST_F(ShopBuyAllDlgTest, RefusalsAreToldAndCloseTheDialog) {
    // The last two codes, one negative and one positive, both fall to the text for unknown errors.
    const std::pair<int32_t, std::string_view> cases[] = {
        {-3, "G币/M币/积分不足 请检查"}, {-13, "已经有这样的物品"}, {-30, "未知错误"}, {7, "未知错误"}};
    for (const auto& [result, text] : cases) {
        Open();
        Play("click ok\nexpect-sent 5020");
        Client().Push(OutfitPurchaseAck{.result = result});
        Client().ExpectBox(text);
        Play("click Dialog-Close\nexpect-hidden WinItem0\nwait 500");
    }
}

TEST_F(ShopBuyAllDlgTest, AFriendPaysOnlyForMCoinsAndIsBilledOnceForEachProduct) {
    Open();
    // Unticking the shoes, the one G item, makes the payment choice appear.
    Play(R"(
        click select2
        expect-shown payment
    )");
    BillXiaoYue();
    // A success in the middle of the chain sends the next product without a box; the box comes
    // after the last one. The unticked shoes are not billed.
    Client().Push(BillAck{0});
    Play("expect-sent 5016 str:小月 i32:31\nexpect-no-box");
    Client().Push(BillAck{0});
    Client().ExpectBox("帐单已经成功寄出，请耐心等待对方回复");
    Play("expect-hidden WinItem0");
}

TEST_F(ShopBuyAllDlgTest, AChainStopsAtItsFirstRefusalAndSaysHowManyWentOut) {
    // Shoes in M coins make a chain of three: 11, 31 and 41. The second is refused, so 41 must not
    // go out and the box counts 1 bill.
    m_shoes = Item("Shoes", Currency::MCoins, {{41, 200}});
    Open();
    BillXiaoYue();
    Client().Push(BillAck{0});
    Play("expect-sent 5016 str:小月 i32:31\nforget-sent");
    Client().Push(BillAck{-4});
    Client().ExpectBox("出错了，只成功寄出帐单1份");
    Play("wait 100\nexpect-not-sent 5016\nexpect-hidden WinItem0");
}

TEST_F(ShopBuyAllDlgTest, ATickedGCoinItemTakesThePaymentChoiceAwayAndAFirstRefusalIsToldByItsText) {
    Open();
    // Ticking the shoes again also puts the payer back to the player, so the friend has to be
    // chosen anew after they are unticked. The bill then goes out with an empty name: the dialog
    // leaves judging it to the server.
    Play(R"(
        click select2
        click payment
        click-at 545 479
        expect-enabled PlayerName
        click select2
        expect-hidden payment
        expect-text curpayment 自己支付
        expect-disabled PlayerName
        click select2
        click payment
        click-at 545 479
        click ok
        expect-sent 5016 str:"" i32:11
    )");
    // With no bill sent yet there is nothing to count, so the refusal's own text is told.
    Client().Push(BillAck{1});
    Client().ExpectBox("昵称错误");
}

TEST_F(ShopBuyAllDlgTest, ACancelledPasswordLetsThePlayerOrderAgain) {
    Open();
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().SwitchOn();
    // The password box showing a second time proves that cancelling did not leave the first order
    // pending, which would have blocked the next click.
    Play(R"(
        click ok
        expect-shown SecPassword
        click Cancel
        expect-hidden SecPassword
        expect-not-sent 5020
        click ok
        expect-shown SecPassword
        click Cancel
        expect-hidden SecPassword
    )");
    // The password object is shared by the whole process, so its state is put back for the tests
    // that follow.
    CSecurityPassword::Get().OnLoggedIn(false);
}

// In the mall, as its "BuyAll" button will open it: what the own preview wears, billed to 小月 through the stand-in.
TEST_F(ShopBuyAllDlgTest, InTheMallWhatWasTriedOnIsBilledToAFriend) {
    Play("include to-mall.txt");
    auto& mall = dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
    const CItemInfo* jacket = CItemInfoMgr::Get().FindItemByCode(29020);
    ASSERT_NE(jacket, nullptr);
    mall.TryOn().OnSlotTryOn(jacket);
    mall.Purchases().OpenBuyAll(nullptr, mall.TryOn().TryOnItems());
    // Message 5016 is not muted here, so the answer arrives without a Push. The jacket is the sole
    // product and costs no G coins, so payment shows at once.
    Play(R"(
        expect-text ItemName0 "星光夹克"
        expect-hidden WinItem1
        expect-shown payment
        click payment
        click-at 545 479
        click FriendList
        click-row Friend_List 1
        expect-text PlayerName 小月
        wait 300
        shot shop-buy-all-bill.png
        click ok
        expect-sent 5016 str:小月
        expect-box "帐单已经成功寄出，请耐心等待对方回复"
        click Dialog-Close
        expect-hidden WinItem0
    )");
    EXPECT_FALSE(mall.Purchases().IsOpen());
}

}  // namespace

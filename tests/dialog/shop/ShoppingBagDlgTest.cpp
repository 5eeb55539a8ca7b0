/*
 * Runs the shopping cart dialog over a cart built by hand and checks its totals, its promotion and
 * what a reply does to the cart. The fixture's Open sets the balances, the promotion and the
 * goods, then shows the dialog with the purchase request muted, so a test pushes the reply itself.
 * The dialog and the test share m_context, which is how a test sees whether the cart was emptied.
 */
#include "dialog/shop/ShoppingBagDlg.h"

#include "data/player/PlayerInfo.h"
#include "net/msg/OutfitBag.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr int32_t kTrackJacket = 30201, kBlazeSpikes = 30101, kCargoShorts = 30301;

// The price goes into the option list of the item's currency, and the other list stays empty. The
// option's row is what the purchase request later carries.
CItemInfo Item(std::string name, int32_t code, Currency currency, int32_t row, int32_t price) {
    CItemInfo item{.code = code, .currency = currency, .name = std::move(name)};
    (currency == Currency::GCoins ? item.gOptions : item.mOptions)
        .push_back({.rowId = row, .days = -1, .price = price, .currency = currency});
    return item;
}

/// A cart of two items in M coins and one in G, with a suit put in beside them.
class ShoppingBagDlgTest : public CClientTest {
protected:
    void Open(uint8_t percent, int32_t threshold) {
        IState& screen = StartOnBlankScreen(StateId::Shop);
        CUIPicMgr::Get().LoadPics("shopdlg\\");
        CPlayerInfo& own = FetchOwnRecord();
        own.m_nMCoin = 5000;
        own.m_nGCoin = 500;
        m_context.gender = own.m_bySex;
        m_context.cartPromotion = {.percent = percent, .threshold = threshold, .notice = "满1000M币打9折"};
        // The context holds pointers to the fixture's own items, so these must outlive the dialog.
        m_context.cart = {&m_jacket, &m_spikes, &m_shorts};
        m_context.cartSuits = {&m_suit};
        screen.Open<CShoppingBagDlg>(m_context);
        Play("mute 5020\nexpect-shown WinItem0");
    }

    CShopContext m_context;
    // The suit has the jacket's code on purpose; only the rows 1 and 2 tell them apart. The goods
    // in M coins add up to 400 + 500 + 99 = 999.
    CItemInfo m_suit = Item("Suit", kTrackJacket, Currency::MCoins, 1, 400);
    CItemInfo m_jacket = Item("Jacket", kTrackJacket, Currency::MCoins, 2, 500);
    CItemInfo m_spikes = Item("Spikes", kBlazeSpikes, Currency::MCoins, 3, 99);
    CItemInfo m_shorts = Item("Shorts", kCargoShorts, Currency::GCoins, 4, 300);
};

TEST_F(ShoppingBagDlgTest, SuitsComeFirstAndTheMCoinsBelowTheThresholdGetNoPromotion) {
    // The total of 999 is one short of the threshold, so 5000 - 999 = 4001 is left. Row 2 holds
    // the spikes, and clearing it takes 99 off.
    Open(90, 1000);
    Play(R"(
        expect-text ItemName0 Suit
        expect-text ItemName1 Jacket
        expect-text bulletin "满1000M币打9折"
        expect-hidden payment
        expect-hidden FriendList
        expect-text M_Total 999
        expect-hidden M_discount
        expect-text M_count 4001
        click select2
        expect-text M_Total 900
    )");
}

TEST_F(ShoppingBagDlgTest, AtTheThresholdBothCoinsAreDiscounted) {
    // A total equal to the threshold is enough. 999 x 90 / 100 is cut to 899 and leaves 4101; the
    // 300 G become 270 and leave 230, although only the M coins are measured against the
    // threshold.
    Open(90, 999);
    Play(R"(
        expect-text M_Total 999
        expect-shown M_discount
        expect-text M_discount 899
        expect-text G_discount 270
        expect-text M_count 4101
        expect-text G_count 230
        wait 1000
        shot shop-cart.png
    )");
}

TEST_F(ShoppingBagDlgTest, BeforeAnyPromotionTheGoodsCostWhatTheyCost) {
    // A percent of 0 means no promotion, not free goods, even though any total reaches a threshold
    // of 0.
    Open(0, 0);
    Play(R"(
        expect-text M_Total 999
        expect-hidden M_discount
        expect-hidden G_discount
        expect-text M_count 4001
    )");
}

TEST_F(ShoppingBagDlgTest, ADoubleClickClearsOrTicksEveryRow) {
    Open(90, 1000);
    // Every row starts ticked. A double click on a ticked row clears them all, and one on a
    // cleared row ticks them all again.
    Play(R"(
        click select0 double
        expect-text M_Total 0
        expect-text G_Total 0
        click ok
        expect-box "请选择至少一件商品"
        click Dialog-Close
        click select1 double
        expect-text M_Total 999
        expect-text G_Total 300
    )");
}

TEST_F(ShoppingBagDlgTest, ARefusalKeepsTheCart) {
    Open(90, 1000);
    // The request gives the count first and then the rows, the suit's before those of the cart.
    Play("click ok\nexpect-sent 5020 i32:4 i32:1 i32:2 i32:3 i32:4");
    Client().Push(OutfitPurchaseAck{.result = -4});
    // The dialog closes on a refusal too, so the goods must survive in the context for the next
    // attempt.
    Play("expect-hidden WinItem0");
    EXPECT_EQ(m_context.cart.size(), 3u);
    EXPECT_EQ(m_context.cartSuits.size(), 1u);
}

TEST_F(ShoppingBagDlgTest, ASuccessEmptiesTheCartAndItsSuits) {
    Open(90, 1000);
    Play("click ok\nexpect-sent 5020");
    Client().Push(OutfitPurchaseAck{.result = 0, .fameGained = 0});
    Client().ExpectBox("购买成功 请去我的小屋查收");
    // After a success the client also asks for the balances, which a refusal is not checked for
    // here.
    Play("expect-sent 2086\nexpect-hidden WinItem0");
    EXPECT_TRUE(m_context.cart.empty());
    EXPECT_TRUE(m_context.cartSuits.empty());
}

}  // namespace

#include <algorithm>

#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/shop/MallFixture.h"
#include "drive/Controls.h"
#include "net/msg/Shop.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/SpendGate.h"

namespace {

/// Ann wears the stripes, a coat as the jacket is.
constexpr int32_t kStripes = 30203;
constexpr int32_t kCoats = 1002;

// Opens the dialog in two ways: by code, for an item of the catalogue, or from a record, for one
// that a test has made up or altered.
class ShopBuyTest : public CMallTest {
protected:
    void TearDown() override {
        // The password object is a singleton that outlives the test. Without this, the password
        // switched on by one test would still be there for the next.
        CSecurityPassword::Get().OnLoggedIn(false);
        CMallTest::TearDown();
    }

    /// As the mall's buy buttons open it, once the last dialog has gone.
    void OpenBuy(CStateShop& mall, const CItemInfo& item) {
        Client().Expect("no purchase dialog", [&] { return !mall.Purchases().IsOpen(); });
        mall.Purchases().OpenBuy(item, false);
        Play("expect-shown ok\nwait 300");
    }
    void OpenBuy(int32_t code) { Play(Format("open-buy %d\nwait 300", code)); }

    /// A choice of a drop-down's list, as the player clicks it.
    Ctl2D::CCtlButton& ChoiceOf(std::string_view list, int index) {
        // A control that is not a drop-down makes the cast throw; an index without a choice is
        // reported by the list's name, so a script that fails says where.
        Ctl2D::CCtlButton* choice = dynamic_cast<Ctl2D::CCtlComboButton&>(Client().Control(list)).GetButton(index);
        if (!choice) throw std::runtime_error(Format("%s has no choice %d", list, index));
        return *choice;
    }
    // Clicks the middle of the choice on the screen, as the mouse would, so the list has to be
    // open by then.
    void Choose(std::string_view list, int index) { Client().ClickAt(ScreenRect(ChoiceOf(list, index)).Center()); }

    // A purchase names the price option's row, not the item's code, so the expected messages are
    // built from this. The code must be in the catalogue, and at() throws for an option that the
    // item lacks.
    static int32_t OptionOf(int32_t code, size_t option) {
        return CItemInfoMgr::Get().FindItemByCode(code)->mOptions.at(option).rowId;
    }

    StandInPlayer& Ann() { return *Client().Server().State<CPlayerDirectory>().Find("Ann"); }

    /// A pet in M coins that the sale list does not have.
    static CItemInfo Pet(int32_t price) {
        CItemInfo pet{.rowId = 99001, .code = 1000006, .kind = ItemKind::kPet, .currency = Currency::MCoins};
        pet.name = "Lucky";
        pet.mOptions = {{.rowId = 99001, .days = -1, .price = price, .kind = ItemKind::kPet}};
        return pet;
    }
};

TEST_F(ShopBuyTest, APurchaseIsPaidAndKeptAndWhatIsWornAlreadyIsNotPutOnAgain) {
    CStateShop& mall = EnterMall();
    OpenBuy(kStripes);
    Play("click price");
    Choose("price_list", 0);
    Play("expect-hidden price_list\nclick ok");
    Play(Format("expect-sent 5002 i32:%d u8:0 u8:0", OptionOf(kStripes, 0)));
    Play("expect-box \"购买成功，是否要立即穿戴？\"");
    EXPECT_EQ(Ann().sheet.m_nMCoin, 19940);
    EXPECT_TRUE(std::ranges::any_of(Ann().clothes, [](const CBagItem& item) { return item.code == kStripes; }));
    Play("click Dialog-Yes\nexpect-sent 7002 i32:30203\nexpect-hidden ok");

    // The stripes are worn now.
    OpenBuy(kStripes);
    // The question to wear it comes again, but Yes has nothing left to do: the dialog closes
    // without a second 7002.
    Play("click ok\nexpect-box \"购买成功，是否要立即穿戴？\"\nclick Dialog-Yes\nexpect-hidden ok\nexpect-no-box");
    EXPECT_FALSE(Client().WasSent(7002));
    EXPECT_FALSE(mall.Purchases().IsOpen());
}

TEST_F(ShopBuyTest, ThePasswordComesFirstACancelSendsNothingAndOneRequestIsOutAtATime) {
    CStateShop& mall = EnterMall();
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().SwitchOn();
    OpenBuy(kJacket);
    Play(R"(
        mute 5002
        click ok
        expect-shown SecPassword
    )");
    Shot("shop-buy-password");
    // Cancel drops the purchase but leaves the dialog open, so the next ok asks for the password
    // again. The accepted password sends the purchase by itself, without another ok. As 5002 is
    // muted, that request stays open, and while it does a further ok neither sends nor asks for
    // the password.
    Play(R"(
        click Cancel
        expect-hidden SecPassword
        expect-not-sent 5002
        click ok
        expect-shown SecPassword
        type "abc"
        key Enter
        expect-sent 2155
        push 2156 u8:0
        expect-sent 5002
        click Dialog-Close
        forget-sent
        click ok
        wait 100
        expect-not-sent 5002
        expect-hidden SecPassword
    )");
    EXPECT_TRUE(mall.Purchases().IsOpen());
}

// A purchase asks for the password once; its answer, come again while the question to wear it is open, buys
// nothing more: no second question, no second look at the balances.
TEST_F(ShopBuyTest, APurchaseAsksThePasswordOnceAndARepeatedAnswerIsNotASecondPurchase) {
    EnterMall(true);
    OpenBuy(kJacket);
    Play(GatedSpend("click ok", "click ok", BuyReq::kId));
    // The purchase's question waits until the password's word has been read.
    Play("expect-box \"密码正确,操作成功\"\nclick Dialog-Close");
    Play("expect-box \"购买成功，是否要立即穿戴？\"");
    // 5003 carries the result, the fame and the code of what was bought. The sent messages are
    // forgotten first, because the real purchase has already asked for the balances with 2086.
    Play(Format("forget-sent\npush 5003 i32:0 i32:0 i32:%d\nwait 300\nexpect-not-sent 2086", kJacket));
    // One Yes must leave no box behind; a second question from the repeated answer would still be
    // standing.
    Play("click Dialog-Yes\nexpect-no-box\nexpect-hidden ok");
}

TEST_F(ShopBuyTest, APetIsNamedBeforeItIsBoughtAndAPetThatCannotBePaidForIsNot) {
    CStateShop& mall = EnterMall();
    OpenBuy(mall, Pet(100));
    Play(R"(
        expect-text function "购物折扣 "
        expect-hidden namepet
        click ok
        expect-shown namepet
        expect-hidden buypet
        click Petname
        type "ab"
        wait 300
    )");
    Shot("shop-buy-pet-name");
    Play(R"(
        click nameok
        expect-box "伙伴名过短 "
        click Dialog-Close
        click Petname
        type "cdefghijklmno"
        click nameok
        expect-box "伙伴名过长 "
        click Dialog-Close
    )");
    Play("click Petname\nkey End");
    // The field may hold all that was typed, 2 + 13 = 15 letters. With the caret at the end,
    // fifteen backspaces empty it for the next check.
    for (int i = 0; i < 15; ++i) Play("key Backspace");
    Play(R"(
        click nameok
        expect-box "伙伴名不能为空! "
        click Dialog-Close
        click Petname
        type "$cat"
        click nameok
        expect-box "伙伴名含有非法字符 "
        click Dialog-Close
        click Petname
        key Backspace
        key Backspace
        key Backspace
        key Backspace
        type "Kitty"
        click nameok
        expect-sent 5002 i32:99001 u8:0 u8:0 str:"Kitty"
        expect-box "商品信息错误,请检查"
        click Dialog-Close
    )");

    OpenBuy(mall, Pet(30000));
    // 20000 less 30000 shows as -10000 M. The balance is checked before the name is asked for, and
    // the refusal closes the dialog.
    Play(R"(
        expect-text M_count "-10000 M"
        click ok
        expect-box "G币/M币/积分不足 请检查"
        expect-hidden namepet
        expect-hidden ok
    )");
}

TEST_F(ShopBuyTest, VouchersArePaidOnlyByTheQuestionsOk) {
    CStateShop& mall = EnterMall();
    // One voucher is enough to offer the payment, and it enables djq1 while djq2 stays disabled.
    mall.Context().voucherCount = 1;
    // Browsing coats: what the full-price category lists is never paid with vouchers.
    mall.Context().category = kCoats;
    OpenBuy(kJacket);
    Play("mute 5002\nclick payment\nexpect-shown payment_list");
    EXPECT_FALSE(ChoiceOf("payment_list", 2).IsDisabled());
    Choose("payment_list", 2);
    // Neither choosing vouchers nor clicking djq1 pays. The question warns that no change is
    // given; after its Cancel and the panel's own, ok makes a plain purchase, whose last byte is
    // 0.
    Play(R"(
        expect-text curpayment "代金券支付"
        expect-shown djq
        expect-disabled price
        expect-enabled djq1
        expect-disabled djq2
        click djq1
        expect-box "代金券总额大于购买物品金额，不找零，是否继续"
        click Dialog-Cancel
        click cancle
        expect-hidden djq
        click ok
    )");
    Play(Format("expect-sent 5002 i32:%d u8:0 u8:0", OptionOf(kJacket, 0)));
    Client().Push(BuyAck{.result = -21});
    Play("expect-box \"所需代金券数量不足\"\nclick Dialog-Close");

    OpenBuy(kJacket);
    Play("click payment");
    Choose("payment_list", 2);
    // The question's OK sends the purchase at once, with no click on the dialog's ok, and the last
    // byte is now 1, the number of vouchers paid.
    Play("click djq1\nclick Dialog-OK");
    Play(Format("expect-sent 5002 i32:%d u8:0 u8:1", OptionOf(kJacket, 0)));
}

// Only the wear question reads what was bought: any other success may end after the fame, and is told all the same.
TEST_F(ShopBuyTest, ASuccessThatAsksNothingToBeWornMayEndAfterItsFame) {
    CStateShop& mall = EnterMall();
    // A copy of the jacket's row keeps its price options, so the purchase goes out like any other;
    // the new code and kind change only how its success is told.
    CItemInfo food = RowOf(kJacket);
    food.code = 1090004;
    food.kind = ItemKind::kPetGoods;
    OpenBuy(mall, food);
    Play("mute 5002\nclick ok\nexpect-sent 5002\nforget-sent\npush 5003 i32:0 i32:15");
    Play("expect-box \"购买成功,请到伙伴食物栏查看\"\nexpect-box \"(本次购买使您获得15知名度)\"");
    Play("expect-sent 63442\nexpect-sent 2086\nexpect-hidden ok\nclick Dialog-Close");

    CItemInfo pet{.rowId = 4001, .code = 1000006, .kind = ItemKind::kPet, .currency = Currency::MCoins, .days = 30};
    Client().Expect("no purchase dialog", [&] { return !mall.Purchases().IsOpen(); });
    mall.Purchases().OpenBuy(pet, false, 50);
    // The flash sale's reply is as short: result and fame, with no code after them. A pet asks no
    // wear question, so this is a whole answer.
    Play("wait 300\nmute 59000\nclick ok\nexpect-sent 59000 i32:4001\npush 59001 i32:0 i32:0");
    Play("expect-box \"购买成功 请去我的小屋查收\"\nexpect-sent 2086\nexpect-hidden ok");
}

// The wear question reads what was bought: a success that asks it but ends before the code changes nothing, and the
// dialog waits on for its answer, in both replies, until it gives up.
TEST_F(ShopBuyTest, ASuccessThatAsksToWearButEndsBeforeTheCodeIsDropped) {
    CStateShop& mall = EnterMall();
    // Serves as a witness: a dropped reply leaves it at 50, and a success that is carried out sets
    // it to 0.
    mall.Context().levelDiscount = 50;
    OpenBuy(kJacket);
    // What must hold after a dropped reply: no box, neither of the two requests that a success
    // sends, and the dialog still open. The last click on ok is a trial; each caller checks that
    // it sent no second purchase.
    const std::string_view unchanged = R"(
        wait 300
        expect-no-box
        expect-not-sent 63442
        expect-not-sent 2086
        expect-shown ok
        click ok
        wait 300
    )";
    // The first 5002 is forgotten before the push, so that the later check for none sees just the
    // extra click.
    Play("mute 5002\nclick ok\nexpect-sent 5002\nforget-sent\npush 5003 i32:0 i32:15");
    Play("expect-error \"message 5003 dropped\"");
    Play(unchanged);
    Play("expect-not-sent 5002");
    EXPECT_EQ(mall.Context().levelDiscount, 50);
    // The same request is still waiting, so a complete reply finishes it as if the short one had
    // never come.
    Play(Format("push 5003 i32:0 i32:15 i32:%d\nexpect-box \"购买成功，是否要立即穿戴？\"", kJacket));
    Play("expect-box \"(本次购买使您获得15知名度)\"\nexpect-sent 63442\nexpect-sent 2086\nclick Dialog-Yes");
    EXPECT_EQ(mall.Context().levelDiscount, 0);

    CItemInfo product{.rowId = 4001, .code = 30203, .kind = 2, .currency = Currency::MCoins, .price = 600, .days = 30};
    Client().Expect("no purchase dialog", [&] { return !mall.Purchases().IsOpen(); });
    mall.Purchases().OpenBuy(product, false, 50);
    Play("wait 300\nmute 59000\nclick ok\nexpect-sent 59000 i32:4001\nforget-sent\npush 59001 i32:0 i32:3");
    Play("expect-error \"message 59001 dropped\"");
    Play(unchanged);
    Play("expect-not-sent 59000");
    // Given up at last, and the player told, the purchase may be asked for again.
    Play(Format("wait %u\nexpect-box \"服务器没有响应，请稍后再试。\"\nclick Dialog-Close", kWaitingBoxMs));
    Play("click ok\nexpect-sent 59000 i32:4001");
}

TEST_F(ShopBuyTest, TheFlashSalesProductHasItsOwnPriceAndItsOwnAnswers) {
    CStateShop& mall = EnterMall();
    mall.Context().saleLimit = 2;
    CItemInfo product{.rowId = 4001, .code = 30203, .kind = 2, .currency = Currency::MCoins, .price = 600, .days = 30};
    product.name = "水手条纹衫";
    // As the flash sale's buy button opens it, at the sale's price.
    const auto sell = [&](int32_t salePrice, std::string_view script) {
        Client().Expect("no purchase dialog", [&] { return !mall.Purchases().IsOpen(); });
        mall.Purchases().OpenBuy(product, false, salePrice);
        Play(script);
    };
    // The sale's 50 M counts, not the record's 600: 20000 less 50 leaves 19950. Term and payment
    // are fixed, hence the disabled drop-downs. The limit of 2 in the refusal comes from the
    // context's saleLimit, not from the reply.
    sell(50, R"(
        wait 300
        expect-text CurPrice "30天  50M"
        expect-text M_count "19950 M"
        expect-disabled price
        expect-disabled payment
        mute 59000
        click ok
        expect-sent 59000 i32:4001
        push 59001 i32:-103
        expect-box "每人限购2件，请等待下件商品"
        expect-hidden ok
        click Dialog-Close
    )");
    product.code = 1000006;
    product.kind = ItemKind::kPet;
    sell(50, R"(
        wait 300
        mute 59000
        click ok
        expect-sent 59000 i32:4001
        push 59001 i32:0 i32:3 i32:1000006
        expect-box "购买成功 请去邮件查收"
        expect-sent 2086
        expect-not-sent 63442
        click Dialog-Close
    )");
    // Given away: still the sale's product, at its price of nothing, and asked for as the sale's.
    product.code = 30203;
    product.kind = 2;
    // A price of 0 must not be taken for "no sale price". If it were, the purchase would go out as
    // a plain 5002 at the record's own price.
    sell(0, R"(
        wait 300
        expect-text CurPrice "30天  0M"
        expect-text M_count "20000 M"
        expect-disabled price
        click ok
        expect-sent 59000 i32:4001
        expect-not-sent 5002
    )");
}

TEST_F(ShopBuyTest, AFriendPaysByABillWithTheNamePicked) {
    EnterMall();
    OpenBuy(kJacket);
    Play(R"(
        mute 5016
        expect-disabled PlayerName
        click payment
    )");
    Choose("payment_list", 1);
    // Picking a row fills in the name and closes the list. The ok then sends 5016 with that name
    // in place of a purchase.
    Play(R"(
        expect-text curpayment "好友支付"
        expect-enabled PlayerName
        click FriendList
        expect-shown Friend_List
        click-row Friend_List 0
        expect-hidden Friend_List
        expect-text PlayerName "阿峰"
        click ok
        expect-sent 5016 str:"阿峰"
    )");
}

}  // namespace

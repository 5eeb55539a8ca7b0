#include "MallFixture.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "net/msg/ShopGifts.h"
#include "support/SpendGate.h"

namespace {

// The letter to a friend, the bundle gift and a lost link are in the scenario mall-gift.txt.
class ShopGiftDlgTest : public CMallTest {
protected:
    /// Gives the jacket from the flash sale at `price` M coins, as its gift button does: the sale's request goes out,
    /// not a gift's, whatever the price.
    void GiveFromTheSale(CStateShop& mall, int32_t price) {
        const CItemInfo jacket = RowOf(kJacket);
        mall.Purchases().OpenGift(jacket, price);
        Play(Format(R"(
            expect-text CurPrice "30天  %dM"
            expect-disabled price
            expect-text M_count "%d M"
            click PlayerName
            type "阿峰"
            mute 59006
            click ok
            expect-not-sent 5008
        )",
                    price, 20000 - price));
        EXPECT_EQ(Client().ExpectSent<SaleGiftReq>().productCode, jacket.rowId);
    }
};

TEST_F(ShopGiftDlgTest, ARefusedGiftKeepsTheDialogOpenOverADisabledMallAndOneRequestIsOutAtATime) {
    CStateShop& mall = EnterMall();
    mall.Purchases().OpenGift(RowOf(kJacket));
    Play(R"(
        expect-shown ok
        click ok
        expect-box "请输入受赠者昵称"
        click Dialog-Close
        click PlayerName
        type "小月"
        mute 5008
        click ok
        expect-sent 5008
        click ok
        expect-not-sent 5008
        unmute 5008
        push 5009 i32:1
        expect-box "不能赠送异性服饰或者该昵称不存在，请检查后重新赠送"
        wait 300
        shot mall-gift-refused.png
        click Dialog-Close
        expect-shown ok
        expect-disabled shopexit
        click ok
        expect-sent 5008
        expect-box "不能赠送异性服饰或者该昵称不存在，请检查后重新赠送"
    )");
    // The refused gift's dialog is still the mall's one.
    mall.Purchases().OpenGift(RowOf(kCropTop));
    Play(R"(
        click Dialog-Close
        expect-text ItemName "运动夹克"
        click cancel
        expect-hidden ok
        expect-enabled shopexit
    )");
}

// The security password holds the gift back; a cancelled one sends nothing and lets the player ask again.
TEST_F(ShopGiftDlgTest, AGiftGoesOnceTheSecurityPasswordIsRight) {
    CStateShop& mall = EnterMall(true);
    mall.Purchases().OpenGift(RowOf(kCropTop));
    Play(R"(
        click PlayerName
        type "小月"
        click ok
        expect-shown SecPassword
        wait 300
        key Escape
        expect-hidden SecPassword
        wait 300
        expect-not-sent 5008
        click ok
        expect-shown SecPassword
        wait 300
        type abc
        key Enter
        expect-sent 2155
        expect-sent 5008 str:"小月"
        expect-box "赠送成功!"
    )");
}

// A gift asks for the password once. Its refusal, come again, is not told twice, and a late success after it neither
// closes the letter nor looks at the balances: the player may still put the letter right.
TEST_F(ShopGiftDlgTest, AGiftAsksThePasswordOnceAndARepeatedOrLateAnswerChangesNothing) {
    CStateShop& mall = EnterMall(true);
    mall.Purchases().OpenGift(RowOf(kCropTop));
    Play("click PlayerName\ntype \"小月\"\nmute 5008");
    Play(GatedSpend("click ok", "click ok", GiftReq::kId));
    Play(R"(
        push 5009 i32:1
        expect-box "不能赠送异性服饰或者该昵称不存在，请检查后重新赠送"
        click Dialog-Close
        expect-no-box
        forget-sent
        push 5009 i32:1
        wait 300
        expect-no-box
        push 5009 i32:0 i32:0
        wait 300
        expect-no-box
        expect-not-sent 2086
        expect-shown ok
    )");
    EXPECT_TRUE(mall.Purchases().IsOpen());
}

TEST_F(ShopGiftDlgTest, GoodsSoldInGCoinsCannotBeGiven) {
    CStateShop& mall = EnterMall();
    mall.Context().priceKind = PriceKind::kGCoins;
    mall.Context().category = kHats;
    mall.Purchases().OpenGift(RowOf(kSpikes));
    Play(R"(
        expect-text CurPrice "30天  600G"
        expect-text G_count "49400 G"
        click PlayerName
        type "阿峰"
        click ok
        expect-box "G币物品不能赠送"
    )");
}

TEST_F(ShopGiftDlgTest, ANewPlayersDiscountIsAskedAboutOnceTheLetterIsInOrder) {
    CStateShop& mall = EnterMall();
    mall.Context().levelDiscount = 70;
    mall.Purchases().OpenGift(RowOf(kCropTop));
    Play(R"(
        expect-text CurPrice "30天  60M"
        click ok
        expect-box "请输入受赠者昵称"
        click Dialog-Close
        click PlayerName
        type "小月"
        click ok
        expect-box "升级折扣只能自行购买，不能赠送和账单购买，确定按原价购买吗？"
        expect-not-sent 5008
        click Dialog-Yes
        expect-sent 5008 str:"小月"
        expect-box "赠送成功!"
    )");
}

TEST_F(ShopGiftDlgTest, APetGiftTellsWhatThePetIsGoodFor) {
    CStateShop& mall = EnterMall();
    CItemInfo pet = RowOf(kCropTop);
    pet.code = 1000006;
    pet.kind = ItemKind::kPet;
    pet.name = "小熊猫";
    mall.Purchases().OpenPetGift(pet);
    Play(R"(
        expect-text ItemName "小熊猫"
        expect-text function "购物折扣"
        click PlayerName
        type "小月"
        wait 500
        shot mall-pet-gift.png
        click ok
        expect-sent 5008 str:"小月"
        expect-box "赠送成功!"
    )");
}

TEST_F(ShopGiftDlgTest, AFlashSaleGiftIsAskedForAtTheSalesPriceEvenWhenItIsFree) {
    CStateShop& mall = EnterMall();
    mall.Context().saleLimit = 2;
    GiveFromTheSale(mall, 25);
    Play(R"(
        push 59007 i32:-103
        expect-box "每人限购2件，请等待下件商品"
        expect-shown ok
        click Dialog-Close
        click cancel
        expect-hidden ok
    )");
    GiveFromTheSale(mall, 0);
}

}  // namespace

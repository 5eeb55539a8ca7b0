/*
 * Buys a package, a suit and an item on sale through the mall's purchase dialogs by playing
 * scripts of clicks and expected texts. Each test enters the mall, sets the discount or the goods
 * it needs on the shared context, and only then opens a dialog through Purchases(). The last step
 * checks the request that went out or the box that answers it.
 */
#include "MallFixture.h"
#include "dialog/shop/ShopPackDlg.h"
#include "net/msg/Shop.h"

namespace {

using ShopPackDlgTest = CMallTest;

/// The men's suit made a package of four members with their counts.
CItemInfo PackageOf(CItemInfo suit) {
    suit.kind = ItemKind::kBundle;
    // The counts land in parts 0 to 3 and are read back one higher, so parts[1] gives "x 2" in
    // num_2 and parts[3] gives "x 3" in num_4.
    const int16_t counts[] = {1, 2, 1, 3};
    for (size_t member = 0; member < std::size(counts); ++member) suit.parts[member].pieces = counts[member];
    // The two remaining parts are emptied so that the package ends after four members; num_5 must
    // then stay hidden.
    suit.parts[4].code = suit.parts[5].code = kNoItem;
    return suit;
}

// The card lowers a package only for a player of level 10 or less; the stand-in's newcomer is past it.
TEST_F(ShopPackDlgTest, APackageShowsItsMembersAndTheirCountsAndIsBought) {
    CStateShop& mall = EnterMall();
    // Were this factor applied, 120M would become 96M. The full 120M is expected instead, which
    // leaves 20000 - 120 = 19880.
    mall.Context().fDiscount = 8.0f;
    mall.Context().category = kHats;
    mall.Purchases().OpenPack(PackageOf(SuitOf(kStreetSet)), 0);
    Play(R"(
        expect-text ItemName "街头套装"
        expect-text CurPrice "永久  120M"
        expect-text M_count "19880 M"
        expect-text num_2 "x 2"
        expect-text num_4 "x 3"
        expect-hidden num_5
        expect-shown AvatarItem4
        expect-shown payment
        expect-disabled PaiderName
        wait 500
        shot mall-pack.png
        click ok
        expect-sent 5002
        expect-box "购买成功 请去我的小屋查收"
        expect-hidden ok
    )");
}

TEST_F(ShopPackDlgTest, ABundleMayBeBilledToAFriend) {
    CStateShop& mall = EnterMall();
    // The suit keeps its own kind here, so no member count is shown, unlike for a package.
    mall.Purchases().OpenPack(SuitOf(kStreetSet), 0);
    Play(R"(
        expect-hidden num_1
        click payment
        expect-shown payment_list
    )");
    ClickEntry("payment_list", 1);
    Play(R"(
        expect-text curpayment "好友支付"
        expect-enabled PaiderName
        click FriendList
        click-row Friend_List 0
        expect-text PaiderName "阿峰"
        click ok
        expect-sent 5016 str:"阿峰"
    )");
}

TEST_F(ShopPackDlgTest, AnItemOnSaleShowsItsOriginalPriceBesideTheReducedOne) {
    CStateShop& mall = EnterMall();
    mall.Context().fDiscount = 8.0f;
    CItemInfo jacket = RowOf(kJacket);
    jacket.numbered = true;
    // With this set, each option's number is the figure shown in NormalPrice: 100 for the 30 days
    // and 50000 for ever.
    jacket.mOptions.at(0).number = 100;
    jacket.mOptions.at(1).number = 50000;
    mall.Purchases().OpenOnsale(jacket, true);
    Play(R"(
        expect-text NormalPrice "30天  100M"
        expect-text CurPrice "30天  48M"
        expect-text M_count "19952 M"
        click price
        expect-shown price_list
    )");
    ClickEntry("price_list", 1);
    Play(R"(
        expect-text NormalPrice "永久  50000M"
        expect-text CurPrice "永久  24000M"
        expect-hidden price_list
        click price
    )");
    // Going back to the first option proves that the choice can be changed twice; the request
    // below must carry that option's row, not the one chosen in between.
    ClickEntry("price_list", 0);
    Play(R"(
        expect-text CurPrice "30天  48M"
        wait 500
        shot mall-onsale.png
        click ok
    )");
    const BuyReq sent = Client().ExpectSent<BuyReq>();
    EXPECT_EQ(sent.productCode, jacket.mOptions[0].rowId);
    EXPECT_EQ(sent.fromRecommendation, 1);
    Play(R"(expect-box "购买成功，是否要立即穿戴？")");
}

}  // namespace

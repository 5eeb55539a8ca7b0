/*
 * Checks the functions that turn a purchase's result into words and those that refuse or question
 * a purchase beforehand. The first group maps reply codes, goods and fame to the text of a box;
 * the second answers with an empty text when nothing stands in the way. Everything is called
 * directly with plain values, so no client is needed.
 */
#include <gtest/gtest.h>

#include "data/shop/ItemInfo.h"
#include "dialog/shop/BuyChecks.h"
#include "dialog/shop/ShopResults.h"

namespace {

using namespace ItemKind;

TEST(ShopResults, FameIsToldOnALineOfItsOwn) {
    EXPECT_EQ(WithFame("购买成功", 0), "购买成功");
    EXPECT_EQ(WithFame("购买成功", 15), "购买成功\n(本次购买使您获得15知名度)");
    EXPECT_EQ(WithFame("购买成功", -2), "购买成功\n(本次购买使您获得-2知名度)");
    // Under FameRule::Positive a loss of fame is left out, while the default rule tells it.
    EXPECT_EQ(WithFame("购买成功", -2, FameRule::Positive), "购买成功");
}

TEST(ShopResults, UnknownRefusalsAreToldAsUnknownAndEachReplyKeepsItsOwnCodes) {
    struct Case {
        int32_t code;
        bool sale;
        std::string_view text;
    };
    // The same code can mean different things in the two replies: -102 is known only to the sale
    // and -22 only to the ordinary purchase. A code unknown to its own reply must not borrow the
    // other's text.
    for (const Case& each : {
             Case{-3, false, "G币/M币/积分不足 请检查"},
             Case{-9, false, "伙伴重名"},
             Case{-20, false, "未知错误"},
             Case{999, false, "未知错误"},
             Case{-22, false, "M币不足"},
             Case{-38, false, "该变身卡只能男生买"},
             Case{-102, false, "未知错误"},
             Case{-102, true, "本件商品已经售罄，欢迎你抢购下一件商品"},
             Case{-22, true, "未知错误"},
             Case{-30, true, "未知错误"},
             Case{-14, true, "道具个数达到上限，不能再购买"},
             Case{-20, true, "未知错误"},
         }) {
        EXPECT_EQ(BuyRefusals(each.sale).TextFor(each.code), each.text) << each.code << " sale " << each.sale;
    }
}

TEST(ShopResults, WhatWasBoughtSaysWhereItWent) {
    const auto item = [](int32_t code, int32_t kind, bool festive = false) {
        return CItemInfo{.code = code, .kind = kind, .festive = festive};
    };
    struct Case {
        CItemInfo item;
        bool pet, sale;
        int32_t fame;
        std::string_view text;
    };
    // A garment leads to the question about wearing it, unless it is festive. A pet from the sale
    // is told to be in the mail only when fame came with it: with 3 it is, with 0 it is not.
    for (const Case& each : {
             Case{item(100789, kTool), false, false, 0, "购买成功"},
             Case{item(100100, kTool), false, false, 0, "购买成功 请去道具包查收"},
             Case{item(1120001, kTool), false, false, 0, "购买成功 请去道具包查收"},
             Case{item(1090001, kPetGoods), false, false, 0, "购买成功,请到伙伴食物栏查看 "},
             Case{item(30201, 2), false, false, 0, "购买成功，是否要立即穿戴？"},
             Case{item(30201, 2, true), false, false, 0, "购买成功 请去我的小屋查收"},
             Case{item(1000006, kPet), true, false, 0, "购买成功 请去我的小屋查收"},
             Case{item(1000006, kPet), false, true, 3, "购买成功 请去邮件查收"},
             Case{item(1000006, kPet), false, true, 0, "购买成功 请去我的小屋查收"},
             Case{item(1030001, kPetHeadwear), false, false, 1, "购买成功 请去我的小屋查收"},
         }) {
        const PurchaseOutcome outcome = OutcomeOf(&each.item, each.pet, each.sale, each.fame);
        EXPECT_EQ(outcome.text, each.text) << each.item.code;
        // The dialog's question hangs on this flag, which must be set for exactly the one text
        // that asks.
        EXPECT_EQ(outcome.askToWear, each.text == kWearQuestion) << each.item.code;
    }
    // A null item is allowed and gets the general text; the fame of 5 is not added to it.
    EXPECT_EQ(OutcomeOf(nullptr, false, false, 5).text, "购买成功 请去我的小屋查收") << "a bundle";
}

TEST(BuyChecks, EventItemsAreSoldOnlyInTheirEvent) {
    struct Case {
        int32_t kind, code;
        std::string_view refusal;
    };
    // The kind names the running event and the code the goods. Code 202103 passes in kind 2 but is
    // refused in kind 3, and 100965 passes only in kind 1. An ordinary item such as 30201 needs no
    // event.
    for (const Case& each : {
             Case{1, 202102, "不在情人节活动期间!"},
             Case{1, 100965, ""},
             Case{2, 100966, "不在新年活动期间！"},
             Case{2, 202103, ""},
             Case{3, 202103, "不在活动期间！"},
             Case{0, 100965, "不在活动期间！"},
             Case{0, 30201, ""},
         }) {
        EXPECT_EQ(EventRefusal(each.kind, each.code), each.refusal) << each.kind << " " << each.code;
    }
}

TEST(BuyChecks, ItemsOfOneSexAndTheVoucherQuestion) {
    // Sex 0 is the female one here, as the refusal's text shows; each code is refused to one sex
    // and gives the other an empty text.
    EXPECT_EQ(SexRefusal(0, 201251), "女生购买无效!");
    EXPECT_EQ(SexRefusal(1, 201251), "");
    EXPECT_EQ(SexRefusal(1, 401250), "男生购买无效!");
    EXPECT_EQ(SexRefusal(0, 401250), "");
    // One voucher counts 500. A price of exactly 500 already gets the text about no change, 800
    // with one voucher leaves 300 to pay, and two vouchers cover it.
    EXPECT_EQ(VoucherQuestion(500, 1), "代金券总额大于购买物品金额，不找零，是否继续");
    EXPECT_EQ(VoucherQuestion(800, 1), "代金券总额小于购买物品金额，仍需扣除300M币，是否继续");
    EXPECT_EQ(VoucherQuestion(800, 2), "代金券总额大于购买物品金额，不找零，是否继续");
}

TEST(BuyChecks, PetsAreToldWhatTheyAreGoodFor) {
    // The texts are compared exactly, including their trailing spaces; a pet without a text gives
    // an empty one.
    EXPECT_EQ(PetAbilityText(1000006), "购物折扣 ");
    EXPECT_EQ(PetAbilityText(1000001), "经验附加  ");
    EXPECT_EQ(PetAbilityText(1000013), "开朗活泼，心情值减少速度减半");
    EXPECT_EQ(PetAbilityText(1000123), "可爱无敌的小公主，可以进化2次");
    EXPECT_EQ(PetAbilityText(1000124), "");
}

}  // namespace

/*
 * Checks the rules for giving a shop item to another player: the refusals found before anything is
 * sent, and the texts that tell the server's answer. The first two tests give bad input in several
 * fields at once, since the refusal that comes back shows which check runs first.
 */
#include <gtest/gtest.h>

#include "dialog/shop/GiftRules.h"

namespace {

constexpr std::string_view kNoRecipient = "请输入受赠者昵称", kTooLong = "留言字数太长";

TEST(GiftRules, TheChecksBeforeAGiftGoesComeInTheirOrder) {
    // The two sides of the length limit: 149 bytes pass and 150 are refused.
    const std::string longest(149, 'a'), tooLong(150, 'a');
    struct Case {
        GiftGoods goods;
        int32_t product;
        bool sale;
        std::string_view recipient, message, refusal;
        bool closes;
    };
    // Rows with two faults fix the order: a message too long is told before a missing recipient,
    // and a missing recipient before an item that cannot be given. Item 401251 is refused outside
    // a sale and passes in one.
    const Case cases[] = {
        {GiftGoods::Item, 11, false, "小月", longest, "", false},
        {GiftGoods::Item, 11, false, "小月", tooLong, kTooLong, false},
        {GiftGoods::Item, 11, false, "", tooLong, kTooLong, false},
        {GiftGoods::Item, 11, false, "", "", kNoRecipient, false},
        // An event's item is refused before anything else is looked at.
        {GiftGoods::Item, 202103, false, "", tooLong, "请购买后在游戏结束时赠送!", true},
        {GiftGoods::Item, 401251, false, "", "", kNoRecipient, false},
        {GiftGoods::Item, 401251, false, "小月", "", "此物品无法赠送!", false},
        {GiftGoods::Item, 401251, true, "小月", "", "", false},
        {GiftGoods::Pet, 101250, false, "小月", "", "", false},
        {GiftGoods::Bundle, 100965, false, "小月", "", "", false},
        {GiftGoods::Bundle, 100965, false, "", "", kNoRecipient, false},
    };
    for (const Case& c : cases) {
        // No refusal is compared as an empty text that closes nothing.
        const auto refusal = CheckGift(c.goods, c.product, c.sale, c.recipient, c.message);
        EXPECT_EQ(refusal ? refusal->text : "", c.refusal) << c.product << " " << c.message.size();
        EXPECT_EQ(refusal && refusal->closes, c.closes) << c.product;
    }
}

TEST(GiftRules, BeforeTheDiscountQuestionTheGiftDialogLooksForTheRecipientFirst) {
    const std::string tooLong(150, 'a');
    EXPECT_EQ(CheckBeforeDiscountQuestion(GiftGoods::Item, "", tooLong)->text, kNoRecipient);
    EXPECT_EQ(CheckBeforeDiscountQuestion(GiftGoods::Item, "小月", tooLong)->text, kTooLong);
    EXPECT_FALSE(CheckBeforeDiscountQuestion(GiftGoods::Item, "小月", "hi"));
    // A pet passes here even with no recipient and a message too long.
    EXPECT_FALSE(CheckBeforeDiscountQuestion(GiftGoods::Pet, "", tooLong));
}

TEST(GiftRules, AnswersAreToldByTheirCodes) {
    struct Case {
        int32_t result;
        bool sale;
        std::string_view text;
    };
    // The sale flag matters for -102, which is told as sold out in a sale and as wrong goods
    // otherwise.
    const Case cases[] = {
        {1, false, "不能赠送异性服饰或者该昵称不存在，请检查后重新赠送"},
        {4, false, "发送失败，对方信箱已满"},
        {-6, false, "G币物品不能赠送"},
        {-12, true, "伙伴不能赠送!"},
        {2, false, "商品信息错误,请检查"},
        {3, true, "商品信息错误,请检查"},
        {-102, true, "本件商品已经售罄，欢迎你抢购下一件商品"},
        {-102, false, "商品信息错误,请检查"},
        {-103, true, "每人限购3件，请等待下件商品"},
    };
    // The 3 is the purchase limit that the text for -103 quotes.
    for (const Case& c : cases) EXPECT_EQ(GiftRefusalText(c.result, c.sale, 3), c.text) << c.result;
    EXPECT_EQ(GiftSuccessText(0), "赠送成功!\n恭喜您与该好友的亲密度增加1点！");
    // The line about fame appears for 15 and is left out for 0.
    EXPECT_EQ(GiftSuccessText(15), "赠送成功!\n(本次购买使您获得15知名度)\n恭喜您与该好友的亲密度增加1点！");
}

}  // namespace

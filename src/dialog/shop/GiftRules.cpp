/*
 * Decides whether a gift may be sent and words the outcome. The checks stop at the first failure,
 * so a single refusal comes back; the event and one-sex checks borrow the buy dialog's product
 * lists through EventRefusal and SexRefusal. Once the server has answered, GiftRefusalText or
 * GiftSuccessText supplies the notice.
 */
#include "dialog/shop/GiftRules.h"

#include "2DControl/dialog/ResultTexts.h"
#include "base/Format.h"
#include "dialog/shop/BuyChecks.h"
#include "dialog/shop/ShopResults.h"
#include "net/msg/ShopGifts.h"

namespace {

constexpr std::string_view kNoRecipient = "请输入受赠者昵称", kTooLong = "留言字数太长";
constexpr int32_t kNoEvent = 0;

bool IsTooLong(std::string_view message) {
    // The size is in bytes, not characters, and a message of exactly kMessageBytes is already too
    // long.
    return message.size() >= GiftLimit::kMessageBytes;
}

/// An event's item is given at the end of a game, never from the mall.
bool IsEventItem(int32_t productCode) {
    return !EventRefusal(kNoEvent, productCode).empty();
}

bool IsForOneSex(int32_t productCode) {
    // 101251 is refused to sex 0 and 101250 to sex 1, so asking for both finds the items of either
    // list.
    return !SexRefusal(0, productCode).empty() || !SexRefusal(1, productCode).empty();
}

}  // namespace

std::optional<GiftRefusal> CheckGift(GiftGoods goods, int32_t productCode, bool sale, std::string_view recipient,
                                     std::string_view message) {
    const bool item = goods == GiftGoods::Item;
    if (item && IsEventItem(productCode)) return GiftRefusal{"请购买后在游戏结束时赠送!", true};
    if (IsTooLong(message)) return GiftRefusal{kTooLong};
    if (recipient.empty()) return GiftRefusal{kNoRecipient};
    if (item && !sale && IsForOneSex(productCode)) return GiftRefusal{"此物品无法赠送!"};
    return std::nullopt;
}

std::optional<GiftRefusal> CheckBeforeDiscountQuestion(GiftGoods goods, std::string_view recipient,
                                                       std::string_view message) {
    if (goods != GiftGoods::Item) return std::nullopt;
    // The recipient comes before the letter here, while CheckGift tests them the other way round,
    // so with both wrong the notice differs.
    if (recipient.empty()) return GiftRefusal{kNoRecipient};
    if (IsTooLong(message)) return GiftRefusal{kTooLong};
    return std::nullopt;
}

std::string GiftRefusalText(int32_t result, bool sale, int32_t saleLimit) {
    static const CResultTexts kRefusals(
        {
            {GiftAck::kNoSuchPlayer, "不能赠送异性服饰或者该昵称不存在，请检查后重新赠送"},
            {GiftAck::kMailboxFull, "发送失败，对方信箱已满"},
            {GiftAck::kTooFewCoins, "G币/M币/积分不足 请检查"},
            {GiftAck::kDatabaseError, "数据库错误"},
            {GiftAck::kGCoinProduct, "G币物品不能赠送"},
            {GiftAck::kPartner, "伙伴不能赠送!"},
        },
        "商品信息错误,请检查");
    // The sale codes are tested ahead of the table, so in a sale their meaning wins over a row of
    // the same number.
    if (sale && result == SaleGiftAck::kSoldOut) return "本件商品已经售罄，欢迎你抢购下一件商品";
    if (sale && result == SaleGiftAck::kLimitReached) return Format("每人限购%d件，请等待下件商品", saleLimit);
    return std::string(kRefusals.TextFor(result));
}

std::string GiftSuccessText(int32_t fame) {
    return WithFame("赠送成功!", fame) + "\n恭喜您与该好友的亲密度增加1点！";
}

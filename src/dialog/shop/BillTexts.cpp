/*
 * Words the outcome of a bill from a table built once, on the first call, with 未知错误 as the
 * fallback, and reports a partly billed purchase by count.
 */
#include "dialog/shop/BillTexts.h"

#include "base/Format.h"

const CResultTexts& BillReplyTexts() {
    static const CResultTexts kTexts(
        {
            {0, "帐单已经成功寄出，请耐心等待对方回复"},
            {1, "昵称错误"},
            {-2, "昵称错误"},
            {-1, "商品信息错误,请检查"},
            {-4, "发送失败，对方信箱已满"},
            {-5, "数据库错误"},
            {-6, "G币物品不能赠送"},
            {-7, "帐单邮寄失败，对方拒绝支付任何帐单"},
        },
        "未知错误");
    return kTexts;
}

std::string PartlyBilledText(int count) {
    return Format("出错了，只成功寄出帐单%d份", count);
}

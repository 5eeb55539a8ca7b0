/*
 * Lends out one constant table of refusal texts; being static, it outlives the call, so the
 * returned span stays valid. Codes absent here, such as -4, are left to the caller.
 */
#include "dialog/shop/BuyRefusals.h"

#include <array>

std::span<const CResultTexts::Row> SharedBuyRefusals() {
    static constexpr std::array<CResultTexts::Row, 16> kRows{{
        {-1, "商品信息错误,请检查"},
        {-2, "密码错误 请检查"},
        {-3, "G币/M币/积分不足 请检查"},
        {-5, "未知错误"},
        {-8, "不能购买异性服装 请检查"},
        {-13, "已经有这样的物品"},
        {-14, "道具个数达到上限，不能再购买"},
        {-30, "魅力任务未完成"},
        {-31, "徽章已领过"},
        {-32, "有低级别的徽章未领"},
        {-33, "魅力等级不足"},
        {-34, "数据库错误"},
        {-35, "魅力等级不足不能买任务卡"},
        {-36, "任务卡对应的任务已接受或已完成"},
        {-37, "该变身卡只能女生买"},
        {-38, "该变身卡只能男生买"},
    }};
    return kRows;
}

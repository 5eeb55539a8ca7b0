#include "dialog/wedding/BondTexts.h"

#include <algorithm>

namespace {

/// A result's text for each relation.
struct BondRow {
    int32_t result;
    std::string_view couple, intimate;
};

constexpr BondRow kApplyResults[] = {
    {0, "您的情侣申请已发送,请耐心等待回复", "您的密友申请已发送,请耐心等待回复"},
    {-1, "昵称或誓言过长", "同样为昵称或信件内容错误"},
    {-2, "同性别不能成为情侣", "同性别不能成为密友"},
    {-3, "自己等级不够", "等级不够 要大于10级"},
    {-4, "您的还没有情侣戒指", "一方没有女女结婚卡"},
    {-5, "自己不在频道里。", "自己不在频道里。"},
    {-6, "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得", "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得"},
    {-7, "您已经有一个合法伴侣了", "已结婚或有女女"},
    {-8, "自己在游戏房间里", "对方在房间里 可能是防止游戏的时候发吧"},
    {-13, "对方等级不够", "对方等级不够"},
    {-14, "对方没有您所指定的情侣戒指，不能申请情侣", "没有密友卡"},
    {-15, "情侣双方需同时在线且处于同一频道中", "对方不在线"},
    {-16, "对方没足够魅力值", "对方没足够魅力值"},
    {-17, "对方不是单身的", "对方不是单身的"},
    {-18, "对方正处于游戏房间中，无法对其发出申请", "对方正处于游戏房间中，无法对其发出申请"},
    {-19, "", "双方性别不一致 或非女女"},
};

constexpr BondRow kBreakUpResults[] = {
    {0, "您的解除情侣申请已递交，解除情侣成功。", "您的解除密友申请已递交，解除情侣成功"},
    {-1, "解除情侣必须拥有忘情水,请去商城购买", "没有忘情水"},
    {-2, "您没有情侣,不能解除情侣", "没结婚或密友"},
};

template <size_t N>
std::string_view TextOf(const BondRow (&rows)[N], BondKind kind, int32_t result) {
    const auto* found = std::ranges::find(rows, result, &BondRow::result);
    if (found == std::end(rows)) return {};
    if (kind == BondKind::Couple) return found->couple;
    return kind == BondKind::IntimateFriends ? found->intimate : std::string_view{};
}

}  // namespace

std::string_view ApplyResultText(BondKind kind, int32_t result) {
    return TextOf(kApplyResults, kind, result);
}

std::string_view BreakUpResultText(BondKind kind, int32_t result) {
    return TextOf(kBreakUpResults, kind, result);
}

#include "dialog/wedding/BondTexts.h"

namespace {

constexpr std::string_view kUnknown = "未知错误。";

const CResultTexts kCoupleApply(
    {
        {0, "您的情侣申请已发送,请耐心等待回复"},
        {-1, "昵称或誓言过长"},
        {-2, "同性别不能成为情侣"},
        {-3, "自己等级不够"},
        {-4, "您的还没有情侣戒指"},
        {-5, "自己不在频道里。"},
        {-6, "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得"},
        {-7, "您已经有一个合法伴侣了"},
        {-8, "自己在游戏房间里"},
        {-13, "对方等级不够"},
        {-14, "对方没有您所指定的情侣戒指，不能申请情侣"},
        {-15, "情侣双方需同时在线且处于同一频道中"},
        {-16, "对方没足够魅力值"},
        {-17, "对方不是单身的"},
        {-18, "对方正处于游戏房间中，无法对其发出申请"},
    },
    kUnknown);
// The intimate friends' dialog shows nothing for the results that have no row, -9 to -12 among them; the other places
// that hear of an application tell only some of these rows, and the others as unknown.
const CResultTexts kIntimateApply(
    {
        {0, "您的密友申请已发送,请耐心等待回复"},
        {-1, "同样为昵称或信件内容错误"},
        {-2, "同性别不能成为密友"},
        {-3, "等级不够 要大于10级"},
        {-4, "一方没有女女结婚卡"},
        {-5, "自己不在频道里。"},
        {-6, "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得"},
        {-7, "已结婚或有女女"},
        {-8, "对方在房间里 可能是防止游戏的时候发吧"},
        {-13, "对方等级不够"},
        {-14, "没有密友卡"},
        {-15, "对方不在线"},
        {-16, "对方没足够魅力值"},
        {-17, "对方不是单身的"},
        {-18, "对方正处于游戏房间中，无法对其发出申请"},
        {-19, "双方性别不一致 或非女女"},
    },
    kOtherResultsPassInSilence);

// Both wedding dialogs show nothing for the other results of a parting.
const CResultTexts kCoupleBreakUp(
    {
        {0, "您的解除情侣申请已递交，解除情侣成功。"},
        {-1, "解除情侣必须拥有忘情水,请去商城购买"},
        {-2, "您没有情侣,不能解除情侣"},
    },
    kOtherResultsPassInSilence);
const CResultTexts kIntimateBreakUp(
    {
        {0, "您的解除密友申请已递交，解除情侣成功"},
        {-1, "没有忘情水"},
        {-2, "没结婚或密友"},
    },
    kOtherResultsPassInSilence);

}  // namespace

const CResultTexts* ApplyResults(BondKind kind) {
    if (kind == BondKind::Couple) return &kCoupleApply;
    return kind == BondKind::IntimateFriends ? &kIntimateApply : nullptr;
}

const CResultTexts* BreakUpResults(BondKind kind) {
    if (kind == BondKind::Couple) return &kCoupleBreakUp;
    return kind == BondKind::IntimateFriends ? &kIntimateBreakUp : nullptr;
}

/*
 * Builds the message for a granted wish by joining a reward phrase, picked by the range of
 * ack.reward, to a devotion phrase, picked by the angel and the penalty. A formatter for the
 * bouquet count stands beside it.
 */
#include "dialog/angel/AngelRules.h"

#include "base/Format.h"

namespace {

struct RewardRange {
    int32_t lowest;  ///< The range runs to the next one's lowest, exclusive.
    std::string_view phrase;
};

/// Below 0 the reward is an amount, its kind told by the range.
constexpr RewardRange kRewardRanges[] = {
    {-99999, ""},
    {-199999, "许愿成功啦！您获得了%d个星座精灵"},
    {-299999, "许愿成功啦！您获得了%d经验"},
    {-399999, "许愿成功啦！您获得了%dG币"},
    {-499999, "许愿成功啦！您获得了%d魅力"},
};
constexpr std::string_view kFamePhrase = "许愿成功啦！您获得了%d知名度";

std::string RewardPhrase(const WishAck& ack) {
    if (ack.reward >= 0) return Format("许愿成功啦！您获得了%s,快去邮箱领取吧", ack.itemName);
    // The thresholds descend and the first one reached wins, so the table's order matters: -150000
    // fails -99999, reaches -199999 and reports spirits, while -500000 reaches none and falls
    // through to fame.
    for (const RewardRange& range : kRewardRanges) {
        if (ack.reward >= range.lowest) return range.phrase.empty() ? "" : Format(range.phrase, ack.amount);
    }
    return Format(kFamePhrase, ack.amount);
}

std::string DevotionPhrase(AngelSide angel, uint8_t penalty) {
    // Any side but Light gets the dark angel's wording.
    const bool light = angel == AngelSide::Light;
    switch (penalty) {
    case AngelStatusAck::kFivePoints:
    case AngelStatusAck::kOnePoint:
        return Format(
            light ? "，光天使虔诚度增加1点，暗天使虔诚度降低%d点" : "，暗天使虔诚度增加1点，光天使虔诚度降低%d点",
            penalty == AngelStatusAck::kFivePoints ? 5 : 1);
    case AngelStatusAck::kNoFall: return light ? "，光天使虔诚度增加1点" : "，暗天使虔诚度增加1点";
    default: return "";
    }
}

}  // namespace

std::string WishResultText(const WishAck& ack, AngelSide angel, uint8_t penalty) {
    return RewardPhrase(ack) + DevotionPhrase(angel, penalty);
}

std::string BouquetTip(int32_t bouquets) {
    return Format("天使花束：%d", bouquets);
}

/*
 * Turns the result codes of failed partner requests into the texts shown to the player. Fixed
 * texts come from a table searched by message id and code, while the contest text is worked out
 * from the minutes in the reply. Both functions return nothing when they have no text, and the
 * caller then decides what to show.
 */
#include "data/partner/PartnerTexts.h"

#include "base/Format.h"
#include "net/msg/Partner.h"

namespace {

struct Refusal {
    MsgId reply;
    int32_t result;
    std::string_view text;
};

// The same code means different things in different replies, so a row is found by both values. No
// row has the result 0, hence success yields no text. A pair should appear once, as the first
// match wins.
constexpr Refusal kRefusals[] = {
    {PartnerInfoAck::kId, -3, "数据库错误"},
    {PartnerCreateAck::kId, -1, "您所输入的队伍名称不合法，请重新输入！"},
    {PartnerCreateAck::kId, -2, "您已经拥有一支队伍，无法重复创建！"},
    {PartnerCreateAck::kId, -3, "您的等级不足10级，无法创建！"},
    {PartnerCreateAck::kId, -4, "余额不足，创建队伍需要1000M币！"},
    {PartnerCreateAck::kId, -5, "数据库错误"},
    {PartnerCreateAck::kId, -6, "该队伍名已被使用！"},
    {PartnerCheckNameAck::kId, -1, "您所输入的队伍名称不合法，请重新输入！"},
    {PartnerCheckNameAck::kId, -2, "该队伍名已被使用！"},
    {PartnerTransferAck::kId, -1, "您不是队长或者还没有拥有一支队伍！"},
    {PartnerTransferAck::kId, -2, "您还没有搭档！"},
    {PartnerTransferAck::kId, -3, "数据库错误"},
    {PartnerDissolveAck::kId, -1, "您还没有搭档队伍！"},
    {PartnerDissolveAck::kId, -2, "您还没有搭档！"},
    {PartnerDissolveAck::kId, -3, "数据库错误"},
    {PartnerInviteAck::kId, -1, "您还没有搭档队伍！"},
    {PartnerInviteAck::kId, -2, "您邀请的对方已经拥有搭档了！"},
    {PartnerInviteAck::kId, -3, "邀请对象不在同一频道中，无法邀请。"},
    {PartnerInviteAck::kId, -4, "该玩家等级不足10级，无法邀请！"},
    {PartnerInviteAck::kId, -5, "您必须要请异性作为您的搭档！"},
    {PartnerInviteAck::kId, -6, "对不起，您邀请的对象已有搭档队伍！"},
    {PartnerKickAck::kId, -1, "您还没有搭档队伍！"},
    {PartnerKickAck::kId, -2, "您并非普通成员！"},
    {PartnerKickAck::kId, -3, "您还没有搭档！"},
    {PartnerExchangeAck::kId, -1, "对不起，您不满足兑换要求，兑换失败。"},
    {PartnerExchangeAck::kId, -2, "兑换失败：邮件无法正确发送！"},
    {PartnerSignUpAck::kId, -1, "您还没有搭档，请邀请搭档后再报名！"},
    {PartnerSignUpAck::kId, -2, "您不是队长，无法报名！"},
    {PartnerSignUpAck::kId, -3, "搭档需要处于同一频道才可报名！"},
    {PartnerSignUpAck::kId, -5, "对不起，目前暂无搭档活动频道。"},
    {PartnerSignUpAck::kId, -6, "搭档处于房间中，无法报名！"},
    {PartnerCancelSignUpAck::kId, -1, "您还没有搭档队伍！"},
    {PartnerCancelSignUpAck::kId, -2, "您不是队长或者还没有拥有一支队伍！"},
};

}  // namespace

std::optional<std::string> PartnerRefusalText(MsgId reply, int32_t result) {
    // Leaving and being removed fail for the same reasons.
    if (reply == PartnerLeaveAck::kId) reply = PartnerKickAck::kId;
    for (const Refusal& refusal : kRefusals) {
        if (refusal.reply == reply && refusal.result == result) return std::string(refusal.text);
    }
    return std::nullopt;
}

// The two special values are tested before the sign, so they get their own texts even if they are
// negative. Any other negative number has no text.
std::optional<std::string> ContestTimeText(int32_t minutes) {
    if (minutes == PartnerSignUpAck::kNoContest) return "对不起，目前没有搭档大赛。";
    if (minutes == PartnerSignUpAck::kContestOver) return "对不起，搭档大赛已经结束。";
    if (minutes < 0) return std::nullopt;
    // 135 minutes read as 2 hours and 15 minutes. Days are not split off: 1500 minutes read as 25
    // hours and 0 minutes.
    return Format("对不起，目前不是比赛时间。距离下一场对战开始还有：%d小时%d分钟", minutes / 60, minutes % 60);
}

#include "state/common/CoupleExchange.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

using RingNames = std::array<std::string_view, 12>;
constexpr RingNames kCoupleRings = {
    "",         "草戒",     "925纯银戒", "K-GOLD纯金戒", "卡迪奥 红宝石戒", "挚爱一生 钻戒", "永恒 海洋之心",
    "恋爱之心", "恶魔之泪", "童趣戒指",  "缤纷糖果戒指", "蓝星密语戒指"};
constexpr RingNames kIntimateRings = {
    "",         "草戒",          "925纯银戒", "K-GOLD纯金戒", "卡迪奥 红宝石戒", "挚爱一生 钻戒",
    "童趣戒指", "永恒 海洋之心", "恋爱之心",  "蓝星密语戒指", "缤纷糖果戒指",    "恶魔之泪"};

const CResultTexts kCoupleRefusals({{0, ""},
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
                                    {-18, "对方正处于游戏房间中，无法对其发出申请"}},
                                   "未知错误。");
const CResultTexts kIntimateRefusals({{-3, "等级不够 要大于10级"},
                                      {-4, "一方没有女女结婚卡"},
                                      {-7, "已结婚或有女女"},
                                      {-8, "对方在房间里 可能是防止游戏的时候发吧"},
                                      {-15, "对方不在线"}});
const CResultTexts kCoupleRingRefusals({{0, ""}, {-1, "情侣双方需同时在线且处于同一频道中"}}, "未知错误。");
const CResultTexts kIntimateRingRefusals({{0, ""}, {-1, "密友双方需同时在线且处于同一频道中"}}, "未知错误。");

struct BondTexts {
    std::string_view question, accepted, declined, ringChanged;
    const RingNames& rings;
    const CResultTexts &refusals, &ringRefusals;
};

const BondTexts kBonds[] = {
    {"玩家%s向你申请情侣:\n%s\n你愿意吗？", "恭喜您与玩家%s正式结为情侣。请到邮件箱领取情侣礼品。",
     "玩家%s已经谢绝了您的情侣申请~", "情侣戒指已成功更换成%s。", kCoupleRings, kCoupleRefusals, kCoupleRingRefusals},
    {"玩家%s向你申请密友:\n%s\n你愿意吗？", "恭喜您与玩家%s正式成为密友。请到邮件箱领取密友礼品。",
     "玩家%s已经谢绝了您的密友请求~", "密友戒指已成功更换成%s。", kIntimateRings, kIntimateRefusals,
     kIntimateRingRefusals},
};

/// Null for a kind that there is not.
const BondTexts* TextsOf(BondKind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kBonds) ? &kBonds[index] : nullptr;
}

}  // namespace

std::string_view BondRingName(BondKind kind, uint8_t ring) {
    const BondTexts* texts = TextsOf(kind);
    return texts && ring < texts->rings.size() ? texts->rings[ring] : "";
}

CCoupleExchange::CCoupleExchange(CUiScope& screen) : CUiComponent(screen) {
    OnMessage(this, &CCoupleExchange::OnLoverApplyNotify);
    OnMessage(this, &CCoupleExchange::OnLoverApplyResult);
    OnMessage(this, &CCoupleExchange::OnRingChangeNotify);
    OnMessage(this, &CCoupleExchange::OnRingChangeResult);
}

void CCoupleExchange::OnLoverApplyNotify(const LoverApplyNotice& notice) {
    if (!notice.IsQuestion()) return;
    ShowMsgBox(
        MessageKind::YesNo, Format(TextsOf(notice.kind)->question, notice.applicant, notice.vow),
        [notice](Answer answer) {
            Send(LoverApplyAnswer{answer == Answer::Yes, notice.applicant, notice.ring, notice.kind, notice.vow});
        });
}

void CCoupleExchange::OnLoverApplyResult(const LoverApplyResult& outcome) {
    if (const BondTexts* texts = TextsOf(outcome.kind)) {
        if (outcome.result != kBondSuccess) texts->refusals.Show(outcome.result);
        else Notice(Format(outcome.accepted ? texts->accepted : texts->declined, outcome.name));
    }
    Send(OwnRecordReq{});
}

void CCoupleExchange::OnRingChangeNotify(const RingChangeNotice& notice) {
    if (notice.result != kBondSuccess) return;
    ShowMsgBox(MessageKind::YesNo, Format("您的另一半希望把戒指换为%s", BondRingName(notice.kind, notice.ring)),
               [notice](Answer answer) {
                   Send(RingChangeAnswer{answer == Answer::Yes, notice.ring, notice.kind});
               });
}

void CCoupleExchange::OnRingChangeResult(const RingChangeResult& outcome) {
    Send(OwnRecordReq{});
    const BondTexts* texts = TextsOf(outcome.kind);
    if (!texts) return;
    if (outcome.result != kBondSuccess) {
        texts->ringRefusals.Show(outcome.result);
    } else if (!outcome.accepted) {
        Notice("您的另一半拒绝了更换戒指");
    } else {
        Notice(Format(texts->ringChanged, BondRingName(outcome.kind, outcome.ring)));
        if (outcome.kind == BondKind::IntimateFriends && OwnPlayer()) OwnPlayer()->m_byLoverState = outcome.ring;
    }
}

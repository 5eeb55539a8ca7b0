/*
 * Turns the server's messages about couples and intimate friends into question boxes and notices.
 * An incoming application or ring change becomes a yes/no box whose callback sends the reply. The
 * outcome of one is told in the words that kBonds holds for its kind, and either outcome also asks
 * the server for the own record again.
 */
#include "state/common/CoupleExchange.h"

#include <algorithm>

#include "2DControl/dialog/ResultTexts.h"
#include "data/item/BondRings.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/wedding/BondTexts.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

namespace {

const CResultTexts kCoupleRingRefusals({{0, ""}, {-1, "情侣双方需同时在线且处于同一频道中"}}, "未知错误。");
const CResultTexts kIntimateRingRefusals({{0, ""}, {-1, "密友双方需同时在线且处于同一频道中"}}, "未知错误。");

struct BondTexts {
    std::string_view question, accepted, declined, ringChanged;
    const CResultTexts& ringRefusals;
};

// Indexed by the value of BondKind, so the rows must keep the order of the enum: couples, then
// intimate friends.
const BondTexts kBonds[] = {
    {"玩家%s向你申请情侣:\n%s\n你愿意吗？", "恭喜您与玩家%s正式结为情侣。请到邮件箱领取情侣礼品。",
     "玩家%s已经谢绝了您的情侣申请~", "情侣戒指已成功更换成%s。", kCoupleRingRefusals},
    {"玩家%s向你申请密友:\n%s\n你愿意吗？", "恭喜您与玩家%s正式成为密友。请到邮件箱领取密友礼品。",
     "玩家%s已经谢绝了您的密友请求~", "密友戒指已成功更换成%s。", kIntimateRingRefusals},
};

/// Null for a kind that there is not.
const BondTexts* TextsOf(BondKind kind) {
    // A negative kind would become a huge size_t, so one comparison rejects both ends.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kBonds) ? &kBonds[index] : nullptr;
}

}  // namespace

CCoupleExchange::CCoupleExchange(CUiScope& screen, CoupleExchangeStyle style) : CUiComponent(screen), m_style(style) {
    OnMessage(this, &CCoupleExchange::OnLoverApplyNotify);
    OnMessage(this, &CCoupleExchange::OnLoverApplyResult);
    OnMessage(this, &CCoupleExchange::OnRingChangeNotify);
    OnMessage(this, &CCoupleExchange::OnRingChangeResult);
}

/// The applicant hears of every refusal of a lover, but only of some of an intimate friend.
void CCoupleExchange::ShowApplyRefusal(BondKind kind, int32_t result) {
    constexpr int32_t kToldToIntimates[] = {-15, -8, -7, -4, -3};
    if (result == 0) return;
    const bool listed = std::ranges::count(kToldToIntimates, result) != 0;
    const std::string_view text = ApplyResults(kind)->TextFor(result);
    // For an intimate friend -8 shows its own text, while -5 shows the unknown error or nothing,
    // as the style says; for a couple both show their text.
    if (kind == BondKind::Couple || listed) Notice(text);
    else if (m_style.explainsEveryRefusal) Notice("未知错误。");
}

void CCoupleExchange::OnLoverApplyNotify(const LoverApplyNotice& notice) {
    if (!notice.IsQuestion()) return;
    if (m_style.quietDuringMiniGame && IScreens::Get().HandOver().miniGame) return;
    ShowMsgBox(
        MessageKind::YesNo, Format(TextsOf(notice.kind)->question, notice.applicant, notice.vow),
        [notice](Answer answer) {
            // Any answer but Yes goes out as a refusal. The notice is captured by value because
            // the box is answered after this handler has returned.
            Send(LoverApplyAnswer{answer == Answer::Yes, notice.applicant, notice.ring, notice.kind, notice.vow});
        });
}

void CCoupleExchange::OnLoverApplyResult(const LoverApplyResult& outcome) {
    if (const BondTexts* texts = TextsOf(outcome.kind)) {
        if (outcome.result != kBondSuccess) ShowApplyRefusal(outcome.kind, outcome.result);
        else Notice(Format(outcome.accepted ? texts->accepted : texts->declined, outcome.name));
    }
    // Stands outside the test, so the record is asked for even when the kind has no texts.
    Send(OwnRecordReq{});
}

void CCoupleExchange::OnRingChangeNotify(const RingChangeNotice& notice) {
    // With any other result there is nothing to decide, so no box opens and no answer is sent.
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
        // An intimate friend's ring is put into the own record at once, without waiting for the
        // answer to OwnRecordReq; a couple's is not written here.
        if (outcome.kind == BondKind::IntimateFriends && OwnPlayer()) OwnPlayer()->m_byLoverState = outcome.ring;
    }
}

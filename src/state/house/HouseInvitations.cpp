/*
 * Handles the messages by which the two residents of the love house invite each other to an
 * interaction motion or to the photo booth. The constructor binds the handlers, and the server's
 * messages drive the work from then on. A motion invitation is refused at once when the figures'
 * state forbids it, otherwise put to the player; a later start message hands both figures to
 * m_pairMotion, which Update steps. The side whose booth invitation is accepted opens the booth as
 * host, while a good BoothOpenAck opens it as the other side. Figures, records and seats share the
 * resident number, 0 or 1, as their index.
 */
#include "state/house/HouseInvitations.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfo.h"
#include "dialog/house/PhotoSticker.h"
#include "dialog/plant/PlantGameDlg.h"
#include "dialog/plant/WormGameDlg.h"
#include "net/msg/PhotoBooth.h"
#include "scene/actor/SceneActor.h"
#include "state/house/LoveHouseResidents.h"
#include "system/InstanceMgr.h"

namespace {

/// The items that keep a figure out of a motion, by the feature bits that they set, in the order they are asked.
struct RefusalRow {
    // One set bit of the list is enough for the row's text.
    std::initializer_list<size_t> marks;
    std::string_view text;
};
// The first row with a set bit gives the text, so the order decides between two items: with bits
// 10 and 22 both set, the second row answers and the text of bit 10 is not reached.
const RefusalRow kRefusals[] = {
    {{11, 12, 19}, "请卸下吊篮之后，再做交互动作！"}, {{21, 22, 23, 24}, "请卸下吊篮之后，再做交互动作！"},
    {{10}, "请卸下扫把之后，再做交互动作！"},         {{9}, "请卸下筋斗云之后，再做交互动作！"},
    {{26}, "请卸下跷跷板之后，再做交互动作！"},       {{27}, "请卸下气球之后，再做交互动作！"},
};

constexpr std::string_view kNoWalking = "接受邀请的时候本人不能移动！", kSeated = "当前状态不能做交互动作！";
constexpr std::string_view kHousemateAway = "对不起，同屋室友不在爱的小屋中，无法拍摄";

// The answer to an invitation does nothing on the refusals that it does not list.
const CResultTexts kResultTexts({{InterMotionResult::kCardNotWorn, "该卡片未装备"},
                                 {InterMotionResult::kNoSuchPlayer, "未找到该玩家"},
                                 {InterMotionResult::kWrongNickname, "玩家昵称不符"}},
                                kOtherResultsPassInSilence);

// The number is not checked here. ActorOf turns one out of range into null and IsSeated into
// false, but code that indexes m_apResident has to test it first.
uint8_t OwnResident() {
    return CCohabitHouseData::Get().m_byOwnIndex;
}

}  // namespace

// Walking is tested before the seat and the seat before the items, and the first hit gives the
// text. The walking test needs both figures; the other two need the own figure alone.
std::optional<std::string_view> InterMotionRefusal(const CSceneActor* own, const CSceneActor* partner, bool ownSeated) {
    if (own && partner && (own->IsWalking() || partner->IsWalking())) return kNoWalking;
    if (!own) return std::nullopt;
    if (ownSeated) return kSeated;
    for (const RefusalRow& row : kRefusals) {
        for (const size_t mark : row.marks) {
            if (own->m_styles.flags[mark]) return row.text;
        }
    }
    return std::nullopt;
}

std::string InterMotionQuestion(std::string_view inviter, const InterMotionCard& card) {
    std::string question(inviter);
    // Code 101182 with sub-index 1 gives kind 2 + 1 = 3, whose name goes into the sentence.
    if (const std::optional<int> kind = InterMotionKindOf(card.code, card.subIndex))
        question += Format("邀请您播放%s交互动作,您是否愿意？", InterMotionName(*kind));
    return question;
}

CHouseInvitations::CHouseInvitations(CUiScope& screen, CLoveHouseResidents& residents)
    : CUiComponent(screen), m_residents(residents) {
    OnMessage(this, &CHouseInvitations::OnInterMotionInvite);
    OnMessage(this, &CHouseInvitations::OnInterMotionResult);
    OnMessage(this, &CHouseInvitations::OnInteractionStart);
    OnMessage(this, &CHouseInvitations::OnPhotoInviteAck);
    OnMessage<BoothInvitation>([this](const BoothInvitation& invitation) { OnPhotoInvitation(invitation.name); });
    OnMessage<BoothOpenAck>([this](const BoothOpenAck& ack) {
        // Opens with host false; the inviting side comes in through OnPhotoAnswered with host
        // true.
        if (ack.result == 0) OpenBooth(false);
        else Notice(kHousemateAway);
    });
    OnMessage(this, &CHouseInvitations::OnPhotoAnswered);
}

CSceneActor* CHouseInvitations::ActorOf(uint8_t resident) const {
    return resident < kResidentCount ? m_residents.Actor(resident) : nullptr;
}

bool CHouseInvitations::IsSeated(uint8_t resident) const {
    if (resident >= kResidentCount) return false;
    // The callback is tested before the call because an empty std::function throws when it is
    // called.
    return m_pairMotion.IsPosed(resident) || (m_isOnFurniture && m_isOnFurniture(resident));
}

void CHouseInvitations::Update() {
    // The figures are looked up anew on every update, since one may go while the motion runs; a
    // null lets the pair motion clear that figure's seat.
    m_pairMotion.Update({ActorOf(0), ActorOf(1)});
}

void CHouseInvitations::OnInterMotionInvite(const InterMotionInvite& invite) {
    // Kept before the check, because the refusal below and the player's later yes or no both send
    // this card back.
    m_invitedCard = invite.card;
    const uint8_t own = OwnResident();
    const CSceneActor* partner = own < kResidentCount ? ActorOf(static_cast<uint8_t>(1 - own)) : nullptr;
    if (const auto refusal = InterMotionRefusal(ActorOf(own), partner, IsSeated(own))) {
        OnInterMotionAnswer(false);
        Notice(*refusal);
        return;
    }
    Ask(
        InterMotionQuestion(invite.inviter, invite.card), [this] { OnInterMotionAnswer(true); },
        [this] { OnInterMotionAnswer(false); });
}

void CHouseInvitations::OnInterMotionAnswer(bool accepted) {
    Send(InterMotionAnswer{.accepted = accepted, .card = m_invitedCard, .resident = OwnResident()});
}

void CHouseInvitations::OnInterMotionResult(const InterMotionResult& result) {
    if (result.result != InterMotionResult::kAnswered) {
        // Results without a listed text pass in silence here, unlike the photo replies, where an
        // unlisted result shows a notice.
        kResultTexts.Show(result.result);
        return;
    }
    // A yes needs no notice: the motion begins with its own message, in OnInteractionStart.
    if (result.accepted) return;
    if (const CSceneActor* answering = ActorOf(result.resident))
        Notice(Format("玩家%s已经拒绝您的请求", answering->m_szName));
}

void CHouseInvitations::OnInteractionStart(const InterMotionStart& start) {
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    std::array<PairFigure, kResidentCount> figures;
    // The array is filled by resident number, so a seat of the pair motion is a resident too;
    // IsSeated and Update rely on that. A resident without a record counts as not male.
    for (uint8_t resident = 0; resident < kResidentCount; ++resident) {
        const CPlayerInfo* record = house.m_apResident[resident];
        figures[resident] = {ActorOf(resident), record && record->IsMale()};
    }
    m_pairMotion.Start(figures, start);
}

void CHouseInvitations::InviteToPhoto() {
    Send(BoothInviteReq{});
}

void CHouseInvitations::OnPhotoInviteAck(const BoothInviteAck& ack) {
    switch (ack.result) {
    case BoothInviteAck::kSent: Notice("邀请已经发送，等待对方回复"); break;
    case BoothInviteAck::kPartnerPlaying: Notice("对方正在进行游戏!"); break;
    default: Notice(kHousemateAway); break;
    }
}

void CHouseInvitations::OnPhotoInvitation(const std::string& inviter) {
    // An open care game drops the invitation: no question is shown and no answer is sent.
    if (Dialogs().IsOpen<CPlantGameDlg, CWormGameDlg>()) return;
    Ask(
        Format("%s 想和你拍摄大头照，是否同意？", inviter), [] { Send(BoothInviteAnswer{1}); },
        [] { Send(BoothInviteAnswer{0}); });
}

void CHouseInvitations::OnPhotoAnswered(const BoothAnswered& answer) {
    if (answer.accepted) OpenBooth(true);
    else Notice(Format("%s 婉拒了您的拍照请求", answer.partner));
}

void CHouseInvitations::OpenBooth(bool host) {
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    const uint8_t own = house.m_byOwnIndex, partner = house.m_byPartnerIndex;
    const CPlayerInfo* ownRecord = own < kResidentCount ? house.m_apResident[own] : nullptr;
    const CPlayerInfo* partnerRecord = partner < kResidentCount ? house.m_apResident[partner] : nullptr;
    // Both records are needed because the dialog takes them by reference, and equal indexes would
    // pair a resident with itself. The test stands before the closing of the layout, so a refusal
    // leaves the open dialogs as they are.
    if (!ownRecord || !partnerRecord || own == partner) return Notice(kHousemateAway);
    CQelUIMgr::Get().CloseDialogLayout();
    Open<CPhotoSticker>(host, *ownRecord, *partnerRecord);
}

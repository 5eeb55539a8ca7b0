/*
 * Keeps the own partner team and the current invitation in step with the server. A request sends a
 * message, and its outcome is applied when the reply reaches OnNetMsg, which passes it to the
 * handler registered in the constructor. Reply handlers run their result through ReportResult,
 * which leaves the code and the notice text for the screens, and then update m_ownTeam. An
 * invitation or a dissolution that arrives during a song waits in m_deferred until ProcessDeferred
 * feeds it back to OnNetMsg.
 */
#include "data/partner/PartnerTeamMgr.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/Notices.h"
#include "base/Gbk.h"
#include "data/DataTables.h"
#include "data/partner/PartnerTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

namespace {

constexpr float kPointsPerLevelIcon = 99.9f;

/// On a partner, these items do not change the style.
constexpr int32_t kItemsWithoutStyle[] = {16569, 16570, 17379, 17380, 17381, 17537, 17538, 17539, 21744};

// Relies on the order of StateId: every state between the two bounds counts as playing, so one
// inserted between them does too.
bool IsPlaying() {
    const StateId id = IScreens::Get().GetCurrentId();
    return id >= StateId::Gameplay && id <= StateId::GamePlayVQ;
}

// Builds the full player record from the sheet in the reply. The listed items go through
// PlaceWornItem, for example 16569, and the others through AddWornItem; the level and the default
// avatar are handled once all worn items are in.
CPlayerInfo MakePartner(const PlayerSheet& sheet) {
    CPlayerInfo partner(sheet);
    for (const int32_t code : sheet.worn) {
        if (std::ranges::count(kItemsWithoutStyle, code) != 0) partner.PlaceWornItem(code);
        else partner.AddWornItem(code);
    }
    partner.UpdateLevel();
    partner.FillDefaultAvatar();
    return partner;
}

/// Someone else who held the field moves to the other one.
void PutMember(const std::string& name, std::string& field, std::string& otherField) {
    // With "A" in the field and "B" to be put there, "A" moves to the other field and "B" takes
    // its place. If the field is empty or already holds the name, the other field stays as it is.
    if (!field.empty() && field != name) otherField = field;
    field = name;
}

}  // namespace

// OnNetMsg hands messages to this table and to nothing else in the class, so a new reply needs
// both a handler and a line here.
CPartnerTeamMgr::CPartnerTeamMgr() {
    m_messages.On(this, &CPartnerTeamMgr::OnTeamInfo);
    m_messages.On(this, &CPartnerTeamMgr::OnCreateTeamReply);
    // These four replies only record their result. The team data stays as it was, even on success.
    m_messages.On(this, &CPartnerTeamMgr::OnResultOnly<PartnerCheckNameAck>);
    m_messages.On(this, &CPartnerTeamMgr::OnResultOnly<PartnerTransferAck>);
    m_messages.On(this, &CPartnerTeamMgr::OnResultOnly<PartnerDissolveAck>);
    m_messages.On(this, &CPartnerTeamMgr::OnResultOnly<PartnerLeaveAck>);
    m_messages.On(this, &CPartnerTeamMgr::OnInviteReply);
    m_messages.On(this, &CPartnerTeamMgr::OnInvitation);
    m_messages.On(this, &CPartnerTeamMgr::OnKickReply);
    m_messages.On(this, &CPartnerTeamMgr::OnPrizeExchangeReply);
    m_messages.On(this, &CPartnerTeamMgr::OnSignUpReply);
    m_messages.On(this, &CPartnerTeamMgr::OnCancelSignUpReply);
    m_messages.On(this, &CPartnerTeamMgr::OnTeamDissolved);
}

void CPartnerTeamMgr::Initialize() {
    // Lets a repeated call start with empty tables and teams. Shutdown leaves the last result and
    // the sign-up flag alone, which is why both are reset below.
    Shutdown();
    const CPackScope pack(kTablePack);
    m_prizes.Load("partner_prize.txt");
    m_nLastResult = 0;
    m_bSignedUp = false;
}

void CPartnerTeamMgr::Shutdown() {
    m_prizes = {};
    m_deferred.clear();
    ResetTeams();
}

void CPartnerTeamMgr::ResetTeams() {
    m_ownTeam = {};
    m_invitation = {};
}

void CPartnerTeamMgr::SetOwnTeam(const PartnerTeamBlock& block, const std::string& ownName) {
    ResetTeams();
    // An id of 0 means that the player has no team; both teams then stay cleared.
    if (block.id == 0) return;
    // Fills just the summary part. The partner's record stays empty until a PartnerInfoAck brings
    // it.
    m_ownTeam = {{block.id, block.name, block.points}};
    m_ownTeam.exchangeCounters = block.exchangeCounters;
    m_ownTeam.firstMember = block.isFirst ? ownName : block.partnerName;
    m_ownTeam.secondMember = block.isFirst ? block.partnerName : ownName;
}

void CPartnerTeamMgr::OnNetMsg(const CMsg& msg) {
    // These two kinds lead to a message on the screen, so they are held back during a song. At
    // most one of each kind waits: while an invitation is in the list, a second one is dropped.
    const bool wouldInterrupt = msg.Id() == PartnerInvitation::kId || msg.Id() == PartnerDissolvedNotice::kId;
    if (!wouldInterrupt || !IsPlaying()) m_messages.Dispatch(msg);
    else if (std::ranges::count(m_deferred, msg.Id(), &CMsg::Id) == 0) m_deferred.push_back(msg);
}

void CPartnerTeamMgr::ProcessDeferred() {
    // Handles one message per call, and none while a song is played or a screen is loading. If a
    // dissolution was stored after an invitation, it comes first and the invitation follows in a
    // later call.
    if (m_deferred.empty() || IsPlaying() || IScreens::Get().IsLoading()) return;
    const CMsg msg = std::move(m_deferred.back());
    m_deferred.pop_back();
    OnNetMsg(msg);
}

// Up to 200 points a level takes 100 points, above that 50: 199 gives 1, 200 gives 100-point level
// 2, 250 gives 5 - 2 = 3 and 700 gives 14 - 2 = 12. The first test caps the level, since 750 would
// otherwise give 13.
int CPartnerTeamMgr::GetTeamLevel() const {
    const int points = m_ownTeam.points;
    if (points >= 750) return 12;
    return points > 200 ? points / 50 - 2 : points / 100;
}

// The cast cuts off the fraction: 0 and 99 points give 1 icon, 100 points give 2. Unlike the team
// level, the count has no upper limit here.
int CPartnerTeamMgr::GetLevelIconCount() const {
    return static_cast<int>(static_cast<float>(m_ownTeam.points) / kPointsPerLevelIcon + 1.0f);
}

void CPartnerTeamMgr::RequestCreateTeam(const std::string& name) {
    Send(PartnerCreateReq{name});
}

void CPartnerTeamMgr::RequestTeamInfo() {
    Send(PartnerInfoReq{});
    m_ownTeam.partner.reset();
}

void CPartnerTeamMgr::RequestPrizeExchange(int32_t prizeId) {
    Send(PartnerExchangeReq{prizeId});
}

void CPartnerTeamMgr::RequestCheckTeamName(const std::string& name) {
    Send(PartnerCheckNameReq{name});
}

void CPartnerTeamMgr::RequestTransferCaptain() {
    Send(PartnerTransferReq{});
}

void CPartnerTeamMgr::RequestDissolveTeam() {
    Send(PartnerDissolveReq{});
}

void CPartnerTeamMgr::InviteMember(std::string_view name) {
    // The name is kept, cut to the permitted length, because the text for a refused invitation
    // takes it from here. The request sends the same cut name.
    m_invitation.secondMember = Gbk::Cut(name, kMaxNicknameBytes);
    Send(PartnerInviteReq{m_invitation.secondMember});
}

// Sends back the team and the inviter as m_invitation holds them, so that must still be the
// invitation being answered.
void CPartnerTeamMgr::AnswerInvitation(bool accept) const {
    Send(PartnerInvitationAnswer{accept, {m_invitation, m_invitation.firstMember}});
}

void CPartnerTeamMgr::RequestKickMember() {
    Send(PartnerKickReq{});
}

void CPartnerTeamMgr::RequestContestSignUp() {
    Send(PartnerSignUpReq{});
}

void CPartnerTeamMgr::RequestCancelSignUp() {
    Send(PartnerCancelSignUpReq{});
}

void CPartnerTeamMgr::RequestLeaveTeam() {
    Send(PartnerLeaveReq{});
}

void CPartnerTeamMgr::Send12026() {
    Send(PartnerReq12026{});
}

bool CPartnerTeamMgr::ReportResult(MsgId reply, int32_t result) {
    m_nLastResult = result;
    // A result without a text, success included, leaves the previous notice in place. Callers must
    // therefore look at the result before they show the text.
    m_strNotice = PartnerRefusalText(reply, result).value_or(m_strNotice);
    return result == 0;
}

// Empties the second place only; a caller that needs the own name in the first place has to put it
// there.
void CPartnerTeamMgr::DropPartner() {
    m_ownTeam.partner.reset();
    m_ownTeam.secondMember.clear();
}

void CPartnerTeamMgr::OnTeamInfo(const PartnerInfoAck& ack) {
    if (ReportResult(ack.kId, ack.result)) {
        m_ownTeam.partner = MakePartner(ack.partner);
        // The reply says which place the partner holds. PutMember moves a different name found
        // there, such as the own one after a change of captain, to the other place.
        if (ack.partnerIsFirst) PutMember(ack.partner.m_szName, m_ownTeam.firstMember, m_ownTeam.secondMember);
        else PutMember(ack.partner.m_szName, m_ownTeam.secondMember, m_ownTeam.firstMember);
    } else if (ack.result == PartnerInfoAck::kNoTeam) {
        // Enough to make HasTeam() false; the names and points remain until the team is next set
        // or reset.
        m_ownTeam.id = 0;
    } else if (ack.result == PartnerInfoAck::kNoPartner) {
        DropPartner();
        // Whoever is left alone holds the first place, whichever place they had before.
        m_ownTeam.firstMember = OwnName();
    }
}

void CPartnerTeamMgr::OnCreateTeamReply(const PartnerCreateAck& ack) {
    if (!ReportResult(ack.kId, ack.result)) return;
    // Assigns the base part alone, so the member names, the owned cards and the exchange counters
    // are not overwritten.
    static_cast<PartnerTeamSummary&>(m_ownTeam) = ack.team;
    (ack.isFirst ? m_ownTeam.firstMember : m_ownTeam.secondMember) = OwnName();
    // The reply carries the new balance, not the price, so it replaces the old amount.
    if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = ack.mCoins;
}

void CPartnerTeamMgr::OnPrizeExchangeReply(const PartnerExchangeAck& ack) {
    if (ReportResult(ack.kId, ack.result)) m_ownTeam.exchangeCounters = ack.exchangeCounters;
}

void CPartnerTeamMgr::OnInviteReply(const PartnerInviteAck& ack) {
    if (ReportResult(ack.kId, ack.result)) {
        m_ownTeam.secondMember = ack.name;
        Notice(Format("%s 已同意加入您的搭档队伍！", ack.name));
        return;
    }
    // This text needs the invited player's name, so it is built here rather than taken from the
    // table. It must come after ReportResult, which may set the notice itself.
    if (ack.result == PartnerInviteAck::kRefused)
        m_strNotice = Format("%s 拒绝加入您的搭档队伍！", m_invitation.secondMember);
    Notice(m_strNotice);
}

void CPartnerTeamMgr::OnInvitation(const PartnerInvitation& invitation) {
    // No request failed here; a code left from an earlier reply would make the screens show its
    // old text.
    m_nLastResult = 0;
    // A copy of its own for the callback, because m_invitation can change before the player
    // answers.
    const PartnerTeamInfo inviting{invitation.team, invitation.inviter};
    m_invitation = inviting;

    CNoticeDlg& box = CQelUIMgr::Get().ShowMessageBox(MessageKind::AcceptRefuse);
    box.SetText(Format("%s 邀请您加入 %s 搭档队伍，是否同意？", invitation.inviter, invitation.team.name));
    box.OnAnswer.Add(m_lifetime, [this, inviting](Answer answer) {
        // An own record that arrived while the question stood has cleared it.
        m_invitation = inviting;
        // An answer other than these two sends nothing to the server.
        if (answer == Answer::Accept || answer == Answer::Refuse) OnInvitationAnswer(answer == Answer::Accept);
    });
}

void CPartnerTeamMgr::OnInvitationAnswer(bool accept) const {
    AnswerInvitation(accept);
    if (!accept) return;
    // The joined team is not entered into m_ownTeam here; the own record is requested anew
    // instead.
    Send(OwnRecordReq{});
    CQelUIMgr::Get().ShowPlayTimeNotice(
        Format("您已加入 %s 搭档队伍，请在大厅单击“搭档”按钮查看。", m_invitation.name));
}

void CPartnerTeamMgr::OnKickReply(const PartnerKickAck& ack) {
    if (!ReportResult(ack.kId, ack.result)) return;
    DropPartner();
    // Whole-number division: 301 points become 150.
    m_ownTeam.points /= 2;
}

void CPartnerTeamMgr::OnSignUpReply(const PartnerSignUpAck& ack) {
    // The flag is set on success only; a refusal leaves it as it was.
    if (ReportResult(ack.kId, ack.result)) m_bSignedUp = true;
    if (ack.result == PartnerSignUpAck::kNotContestTime)
        m_strNotice = ContestTimeText(ack.minutes).value_or(m_strNotice);
}

void CPartnerTeamMgr::OnCancelSignUpReply(const PartnerCancelSignUpAck& ack) {
    // A refused cancellation keeps the player signed up.
    if (ReportResult(ack.kId, ack.result)) m_bSignedUp = false;
}

void CPartnerTeamMgr::OnTeamDissolved(const PartnerDissolvedNotice&) {
    m_nLastResult = 0;
    // Clears the own team only, so an invitation from another team is kept.
    m_ownTeam = {};
    Notice("您的队长已经解散了队伍！");
}

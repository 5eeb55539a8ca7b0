#pragma once

#include "base/Delegate.h"
#include "base/Singleton.h"
#include "data/partner/PartnerPrizeTable.h"
#include "net/MessageTable.h"

/// The own partner team. It reads each reply before the screens do; they then ask for the last result and, if that is
/// not 0, show the notice text. Main thread.
class CPartnerTeamMgr final : public CSingleton<CPartnerTeamMgr> {
public:
    CPartnerTeamMgr();

    /// Loads the prizes.
    void Initialize();
    void Shutdown();

    /// Invitations and the news that the team is dissolved wait while a song is played.
    void OnNetMsg(const CMsg& msg);
    /// Once a frame: handles the newest message that had to wait.
    void ProcessDeferred();

    static void RequestCreateTeam(const std::string& name);
    /// Forgets the partner's record until the answer comes.
    void RequestTeamInfo();
    static void RequestPrizeExchange(int32_t prizeId);
    static void RequestCheckTeamName(const std::string& name);
    static void RequestTransferCaptain();
    static void RequestDissolveTeam();
    void InviteMember(std::string_view name);
    void AnswerInvitation(bool accept) const;
    static void RequestKickMember();
    static void RequestContestSignUp();
    static void RequestCancelSignUp();
    static void RequestLeaveTeam();
    static void Send12026();

    bool HasTeam() const { return m_ownTeam.id != 0; }
    bool IsSignedUp() const { return m_bSignedUp; }
    void SetSignedUp(bool signedUp) { m_bSignedUp = signedUp; }
    /// 0 to 12.
    int GetTeamLevel() const;
    int GetLevelIconCount() const;
    int32_t GetLastResult() const { return m_nLastResult; }
    const std::string& GetNoticeText() const { return m_strNotice; }

    PartnerTeamInfo& GetOwnTeam() { return m_ownTeam; }
    /// The team that has invited the player, with the inviter first; the second member is whom the player invited.
    PartnerTeamInfo& GetInvitationTeam() { return m_invitation; }
    const CPartnerPrizeTable& GetPrizeTable() const { return m_prizes; }
    CPartnerPrizeTable& GetPrizeTable() { return m_prizes; }

    void ResetTeams();
    /// Starts afresh from the own record.
    void SetOwnTeam(const PartnerTeamBlock& block, const std::string& ownName);

private:
    /// Keeps the result and, for a failure, its text. True on success.
    bool ReportResult(MsgId reply, int32_t result);
    template <class Reply>
    void OnResultOnly(const Reply& reply) {
        ReportResult(Reply::kId, reply.result);
    }
    void OnTeamInfo(const PartnerInfoAck& ack);
    void OnCreateTeamReply(const PartnerCreateAck& ack);
    void OnPrizeExchangeReply(const PartnerExchangeAck& ack);
    void OnInviteReply(const PartnerInviteAck& ack);
    void OnInvitation(const PartnerInvitation& invitation);
    void OnInvitationAnswer(bool accept) const;
    void OnKickReply(const PartnerKickAck& ack);
    void OnSignUpReply(const PartnerSignUpAck& ack);
    void OnCancelSignUpReply(const PartnerCancelSignUpAck& ack);
    void OnTeamDissolved(const PartnerDissolvedNotice&);
    void DropPartner();

    CMessageTable m_messages;
    PartnerTeamInfo m_ownTeam, m_invitation;
    CPartnerPrizeTable m_prizes;
    std::vector<CMsg> m_deferred;
    std::string m_strNotice;
    int32_t m_nLastResult = 0;
    bool m_bSignedUp = false;
    CLifetime m_lifetime;
};

#pragma once

#include "net/msg/PlayerData.h"

// Partner teams of two. A result of 0 is success.

struct PartnerTeamSummary {
    int32_t id = 0;  ///< 0 is no team.
    std::string name;
    uint16_t points = 0;  ///< 65535 if not known.

    void Fields(CFieldIo& io) { io(id).Text(name, kMaxTeamNameBytes)(points); }
};

using PartnerInfoReq = EmptyMsg<12000>;

struct PartnerInfoAck {
    static constexpr MsgId kId = 12001;
    static constexpr int32_t kNoTeam = -1;
    static constexpr int32_t kNoPartner = -2;
    static constexpr int32_t kDatabaseError = -3;
    int32_t result = 0;
    PlayerSheet partner;
    bool partnerIsFirst = false;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io.Text(partner.m_szName, kMaxNicknameBytes)(partner.m_bySex, partner.m_nExp, partnerIsFirst);
        io(partner.m_byBodySize, partner.m_bySkinTone);
        partner.BodyFields(io);
        io(partner.m_inEffect[BagPosition::PartnerCard]);
        ListOf<int32_t>(io, partner.worn);
    }
};

using PartnerCreateReq = NameMsg<12002, kMaxTeamNameBytes>;

struct PartnerCreateAck {
    static constexpr MsgId kId = 12003;
    int32_t result = 0;
    PartnerTeamSummary team;
    bool isFirst = false;
    int32_t mCoins = 0;  ///< What the founder has left.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(team, isFirst, mCoins);
    }
};

using PartnerCheckNameReq = NameMsg<12004, kMaxTeamNameBytes>;
using PartnerCheckNameAck = ResultMsg<12005>;
using PartnerTransferReq = EmptyMsg<12006>;
using PartnerTransferAck = ResultMsg<12007>;
using PartnerDissolveReq = EmptyMsg<12008>;
using PartnerDissolveAck = ResultMsg<12009>;

using PartnerInviteReq = NameMsg<12010>;

struct PartnerInviteAck {
    static constexpr MsgId kId = 12011;
    static constexpr int32_t kRefused = 1;
    int32_t result = 0;
    std::string name;  ///< Who accepted.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(name, kMaxNicknameBytes);
    }
};

struct PartnerInvitation {
    static constexpr MsgId kId = 12012;
    PartnerTeamSummary team;
    std::string inviter;

    void Fields(CFieldIo& io) { io(team).Text(inviter, kMaxNicknameBytes); }
};

struct PartnerInvitationAnswer {
    static constexpr MsgId kId = 12013;
    bool accept = false;
    PartnerInvitation invitation;

    void Fields(CFieldIo& io) { io(accept, invitation); }
};

using PartnerKickReq = EmptyMsg<12014>;
using PartnerKickAck = ResultMsg<12015>;

struct PartnerExchangeReq {
    static constexpr MsgId kId = 12016;
    int32_t prizeId = 0;

    void Fields(CFieldIo& io) { io(prizeId); }
};

struct PartnerExchangeAck {
    static constexpr MsgId kId = 12017;
    int32_t result = 0;
    std::array<uint16_t, 2> exchangeCounters{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(exchangeCounters);
    }
};

using PartnerSignUpReq = EmptyMsg<12018>;

struct PartnerSignUpAck {
    static constexpr MsgId kId = 12019;
    static constexpr int32_t kNotContestTime = -4;
    static constexpr int32_t kNoContest = -1;
    static constexpr int32_t kContestOver = -2;
    int32_t result = 0;
    int32_t minutes = 0;  ///< Until the next round, or kNoContest or kContestOver.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == kNotContestTime) io(minutes);
    }
};

using PartnerCancelSignUpReq = EmptyMsg<12020>;
using PartnerCancelSignUpAck = ResultMsg<12021>;
using PartnerLeaveReq = EmptyMsg<12022>;
using PartnerLeaveAck = ResultMsg<12023>;
/// The partner match's lobby signs the team up by this on entering.
using PartnerMatchEnterReq = EmptyMsg<12025>;
/// Has no answer, and no effect on the client.
using PartnerReq12026 = EmptyMsg<12026>;
/// The partner has left the partner match's channel.
using PartnerLeftChannelNotice = EmptyMsg<12027>;
using PartnerDissolvedNotice = EmptyMsg<12028>;

/// Calls the player to the partner challenge, wherever they are: the channel to enter, its area first and then the
/// server within it, as 1004 enters a channel.
struct PartnerChallengeCall {
    static constexpr MsgId kId = 12024;
    uint16_t areaId = 0;
    uint16_t serverId = 0;

    void Fields(CFieldIo& io) { io(areaId, serverId); }
};

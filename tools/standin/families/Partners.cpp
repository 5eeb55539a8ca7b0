/*
 * Runs the partner teams of two: founding, inviting, handing over, parting, signing up and
 * exchanging rewards. There is no central team object; each partner's sheet holds a copy of the
 * team, which names the other partner and tells whether its holder is the captain. MateOf follows
 * that name to the other player, and CopyTeam brings the other copy up to date after a change to
 * shared values. The server's own state holds only the next team number and the open invitations.
 * An invitation to a computer player joins the two at once, while a real player's waits until
 * AnswerInvitation checks it again.
 */
#include "net/msg/Partner.h"

#include "base/Gbk.h"
#include "data/partner/DiamondRanks.h"
#include "net/msg/Player.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

namespace {

constexpr int32_t kFoundingPrice = 1000;
constexpr uint16_t kFoundingLevel = 10;
constexpr uint16_t kInvitedLevel = 10;
/// A new team starts with enough to show its first rewards open and one of them within reach.
constexpr uint16_t kStartingPoints = 260;
// The first counter pays a reward's firstCount, the second its secondCount.
constexpr std::array<uint16_t, 2> kStartingCounters{50, 20};
constexpr int32_t kMemberMarker = 0;

namespace Refusal {
// Kick and Leave answer with these; the other actions have numberings of their own, where the same
// value can mean something else.
constexpr int32_t kNoTeam = -1, kNotCaptain = -2, kNoMember = -3;
}  // namespace Refusal

/// The teams' numbers, and the invitations that wait for an answer, by the invited player's name.
struct PartnerTeams {
    // Starts at 1 because a team number of 0 means no team.
    int32_t nextId = 1;
    // The value is the inviter's name. There is one entry for each invited player, so a newer
    // invitation replaces the older one.
    std::map<std::string, std::string> invitations;
};

PartnerTeamBlock& TeamOf(StandInPlayer& player) {
    return player.sheet.team;
}

bool HasTeam(StandInPlayer& player) {
    return TeamOf(player).id != 0;
}

bool IsCaptain(StandInPlayer& player) {
    return HasTeam(player) && TeamOf(player).isFirst;
}

// Null without a team, without a partner, or when the directory finds nobody of the partner's
// name. The answer depends on the player's own copy, so look the mate up before clearing that
// copy.
StandInPlayer* MateOf(CSession& session, StandInPlayer& player) {
    const PartnerTeamBlock& team = TeamOf(player);
    if (team.id == 0 || team.partnerMarker == PartnerTeamBlock::kNoPartner) return nullptr;
    return PlayersOf(session).Find(team.partnerName);
}

/// The mate's copy of the team follows the player's.
void CopyTeam(StandInPlayer& from, StandInPlayer& to) {
    PartnerTeamBlock& copy = TeamOf(to);
    // The whole block is copied first, and then the two values that differ between partners are
    // put right. If A leads B, the copied block names B as the partner, and B's copy must name A
    // and not be the captain's.
    copy = TeamOf(from);
    copy.isFirst = !TeamOf(from).isFirst;
    copy.partnerName = from.Name();
}

void Join(StandInPlayer& captain, StandInPlayer& member) {
    PartnerTeamBlock& team = TeamOf(captain);
    // The captain's block is completed before it is copied, or the member's copy would still say
    // that there is no partner.
    team.partnerMarker = kMemberMarker;
    team.partnerName = member.Name();
    CopyTeam(captain, member);
}

// The team itself stays, with its number, name, points and counters, so the player can invite
// someone else.
void Alone(StandInPlayer& player) {
    TeamOf(player).partnerMarker = PartnerTeamBlock::kNoPartner;
    TeamOf(player).partnerName.clear();
}

// A player without a session gets nothing, and the message is not kept for later.
void Tell(StandInPlayer& player, const CMsg& msg) {
    if (player.session) player.session->Send(msg);
}

// The limit counts bytes, and a Chinese character takes two of them in GBK.
bool IsSoundName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxTeamNameBytes && Gbk::Find(name, ' ') == Gbk::npos;
}

// Compares with the teams in the players' sheets, ignoring case, so a name is free again once
// nobody holds its team.
bool IsNameTaken(CSession& session, std::string_view name) {
    for (StandInPlayer& player : PlayersOf(session).All()) {
        if (HasTeam(player) && Gbk::EqualNoCase(TeamOf(player).name, name)) return true;
    }
    return false;
}

// A taken name is -2 here but -6 in Found, where -2 means that the player already has a team.
int32_t CheckName(CSession& session, std::string_view name) {
    if (!IsSoundName(name)) return -1;
    return IsNameTaken(session, name) ? -2 : 0;
}

void Found(CSession& session, const PartnerCreateReq& request) {
    StandInPlayer& own = PlayerOf(session);
    const auto refuse = [&](int32_t result) { session.Send(PartnerCreateAck{.result = result}); };
    // The first check that fails decides the answer, and nothing is changed until all have passed.
    if (!IsSoundName(request.name)) return refuse(-1);
    if (HasTeam(own)) return refuse(-2);
    if (own.sheet.m_wLevel < kFoundingLevel) return refuse(-3);
    if (own.sheet.m_nMCoin < kFoundingPrice) return refuse(-4);
    if (IsNameTaken(session, request.name)) return refuse(-6);

    own.sheet.m_nMCoin -= kFoundingPrice;
    own.sheet.team = {.id = session.Server().State<PartnerTeams>().nextId++,
                      .name = request.name,
                      .points = kStartingPoints,
                      .isFirst = true,
                      .exchangeCounters = kStartingCounters};
    const PartnerTeamBlock& team = own.sheet.team;
    session.Send(PartnerCreateAck{0, {team.id, team.name, team.points}, true, own.sheet.m_nMCoin});
    // The counters come with the own record.
    SendOwnRecord(session);
}

void SendTeamInfo(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    if (!HasTeam(own)) return session.Send(PartnerInfoAck{.result = PartnerInfoAck::kNoTeam});
    StandInPlayer* mate = MateOf(session, own);
    if (!mate) return session.Send(PartnerInfoAck{.result = PartnerInfoAck::kNoPartner});
    // One partner is the captain and the other is not, so the mate's role is the opposite of the
    // player's own.
    session.Send(PartnerInfoAck{.result = 0, .partner = mate->sheet, .partnerIsFirst = !TeamOf(own).isFirst});
}

// Gives 0 when the two may join. It is asked at the invitation and again at the answer, both times
// from the inviter's side.
int32_t InviteRefusal(CSession& session, StandInPlayer& own, StandInPlayer* invited) {
    if (!HasTeam(own)) return -1;
    if (MateOf(session, own)) return -2;
    // The invited must be in the inviter's channel: in its lobby or one of its rooms, not at home.
    if (!invited || invited == &own || !WhereIs(session.Server(), *invited).InChannel()) return -3;
    if (invited->sheet.m_wLevel < kInvitedLevel) return -4;
    if (invited->sheet.m_bySex == own.sheet.m_bySex) return -5;
    return HasTeam(*invited) ? -6 : 0;
}

void Invite(CSession& session, const PartnerInviteReq& request) {
    StandInPlayer& own = PlayerOf(session);
    StandInPlayer* invited = PlayersOf(session).Find(request.name);
    // Past this point the invited player is not null, as an unknown name has been refused with -3.
    if (const int32_t refusal = InviteRefusal(session, own, invited)) {
        return session.Send(PartnerInviteAck{.result = refusal});
    }
    // The players of the sample always say yes; a real one is asked.
    if (invited->IsComputer()) {
        Join(own, *invited);
        return session.Send(PartnerInviteAck{0, invited->Name()});
    }
    session.Server().State<PartnerTeams>().invitations[invited->Name()] = own.Name();
    const PartnerTeamBlock& team = TeamOf(own);
    Tell(*invited, PartnerInvitation{{team.id, team.name, team.points}, own.Name()});
}

void AnswerInvitation(CSession& session, const PartnerInvitationAnswer& answer) {
    StandInPlayer& own = PlayerOf(session);
    auto& invitations = session.Server().State<PartnerTeams>().invitations;
    const auto found = invitations.find(own.Name());
    if (found == invitations.end()) return;
    StandInPlayer* captain = PlayersOf(session).Find(found->second);
    // Erased before the outcome is known, so an invitation can be answered only once. The
    // inviter's name has been used by then, as the erasure ends the entry.
    invitations.erase(found);
    if (!captain || !captain->session) return;
    if (!answer.accept) return Tell(*captain, PartnerInviteAck{.result = PartnerInviteAck::kRefused});
    // Things may have changed while the invitation waited: a captain who has found another partner
    // meanwhile gets -2 here. The refusal goes to the captain, who waits for the answer.
    if (const int32_t refusal = InviteRefusal(*captain->session, *captain, &own)) {
        return Tell(*captain, PartnerInviteAck{.result = refusal});
    }
    Join(*captain, own);
    Tell(*captain, PartnerInviteAck{0, own.Name()});
}

int32_t HandOver(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    if (!IsCaptain(own)) return -1;
    StandInPlayer* mate = MateOf(session, own);
    if (!mate) return -2;
    // Must come before the copy: CopyTeam gives the mate the opposite of this flag, and so makes
    // the mate captain.
    TeamOf(own).isFirst = false;
    CopyTeam(own, *mate);
    return 0;
}

int32_t Dissolve(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    if (!IsCaptain(own)) return -1;
    // The mate is found through the player's own block, so that block is cleared last. A captain
    // without a mate can dissolve the team too.
    if (StandInPlayer* mate = MateOf(session, own)) {
        TeamOf(*mate) = {};
        Tell(*mate, PartnerDissolvedNotice{});
    }
    TeamOf(own) = {};
    return 0;
}

int32_t Kick(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    if (!HasTeam(own)) return Refusal::kNoTeam;
    if (!IsCaptain(own)) return Refusal::kNotCaptain;
    StandInPlayer* mate = MateOf(session, own);
    if (!mate) return Refusal::kNoMember;
    TeamOf(*mate) = {};
    Alone(own);
    // Sending the partner away costs half the points, rounded down: 260 become 130, and 131 become
    // 65.
    TeamOf(own).points /= 2;
    return 0;
}

int32_t Leave(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    if (!HasTeam(own)) return Refusal::kNoTeam;
    // A captain has to hand the team over before leaving, or dissolve it.
    if (IsCaptain(own)) return Refusal::kNotCaptain;
    // The captain keeps the team and its full points, unlike after Kick.
    if (StandInPlayer* captain = MateOf(session, own)) Alone(*captain);
    TeamOf(own) = {};
    return 0;
}

// Only checks and records nothing: -1 without a mate, -2 for the partner who is not captain.
int32_t SignUp(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    if (!MateOf(session, own)) return -1;
    return IsCaptain(own) ? 0 : -2;
}

// The table writes counts as text, with or without a leading X, so X5 and 5 both give 5.
uint16_t CountOf(std::string_view text) {
    return static_cast<uint16_t>(LeadingInt(text.substr(text.starts_with('X') ? 1 : 0)));
}

// An empty name means that the reward needs no earlier one. Otherwise an item in the bag must have
// the rank of that name.
bool Owns(const StandInPlayer& player, std::string_view rankName) {
    if (rankName.empty()) return true;
    return std::ranges::any_of(player.bag, [&](const CBagItem& item) {
        const DiamondRank* rank = FindDiamondRank(item.code);
        return rank && rank->name == rankName;
    });
}

/// The reward costs what its tooltip says, and is sent straight into the bag.
void Exchange(CSession& session, const PartnerExchangeReq& request) {
    StandInPlayer& own = PlayerOf(session);
    const DiamondRank* rank = FindDiamondRank(request.prizeId);
    PartnerTeamBlock& team = TeamOf(own);
    // For an unknown prize the cost is zero only so that no null rank is read; the test below
    // still refuses it.
    const std::array<uint16_t, 2> cost =
        rank ? std::array{CountOf(rank->firstCount), CountOf(rank->secondCount)} : std::array<uint16_t, 2>{};
    // The points are a threshold and are not spent, and the needed item stays in the bag; only the
    // counters pay. From 50 and 20, a reward of 30 and 10 leaves 20 and 10, too little for a
    // second.
    const bool affordable = rank && HasTeam(own) && team.points >= CountOf(rank->teamLevel) &&
                            team.exchangeCounters[0] >= cost[0] && team.exchangeCounters[1] >= cost[1] &&
                            Owns(own, rank->needsFirst);
    if (!affordable) return session.Send(PartnerExchangeAck{.result = -1});
    // The counters are unsigned, and the test above keeps them from going below zero.
    team.exchangeCounters[0] -= cost[0];
    team.exchangeCounters[1] -= cost[1];
    // Both partners spend from the same counters, so the mate's copy must follow the payment. The
    // reward goes only to the one who asked.
    if (StandInPlayer* mate = MateOf(session, own)) CopyTeam(own, *mate);
    own.bag.push_back(Tool(BagPosition::PartnerCard, request.prizeId, 1, std::string(rank->name)));
    session.Send(PartnerExchangeAck{0, team.exchangeCounters});
}

}  // namespace

// Actions that end in a single number return it and are wrapped in their answer here. Those that
// answer in several ways, or tell another player, send for themselves.
void ServePartners(CStandIn& server) {
    server.On<PartnerInfoReq>(SendTeamInfo);
    server.On<PartnerCreateReq>(Found);
    server.On<PartnerCheckNameReq>([](CSession& session, const PartnerCheckNameReq& request) {
        session.Send(PartnerCheckNameAck{CheckName(session, request.name)});
    });
    server.On<PartnerTransferReq>([](CSession& session) { session.Send(PartnerTransferAck{HandOver(session)}); });
    server.On<PartnerDissolveReq>([](CSession& session) { session.Send(PartnerDissolveAck{Dissolve(session)}); });
    server.On<PartnerInviteReq>(Invite);
    server.On<PartnerInvitationAnswer>(AnswerInvitation);
    server.On<PartnerKickReq>([](CSession& session) { session.Send(PartnerKickAck{Kick(session)}); });
    server.On<PartnerExchangeReq>(Exchange);
    server.On<PartnerSignUpReq>([](CSession& session) { session.Send(PartnerSignUpAck{SignUp(session)}); });
    server.On<PartnerLeaveReq>([](CSession& session) { session.Send(PartnerLeaveAck{Leave(session)}); });
    server.Accept<PartnerReq12026>();
}

#include "base/Gbk.h"
#include "standin/Clans.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kNoSuchFamily = 1;

const std::vector<FamilyRecord>& FamiliesOf(CSession& session) {
    return session.Server().State<StandInClans>().families;
}

std::vector<FamilyMember> PeopleOf(CSession& session, int32_t familyId, bool members) {
    std::vector<FamilyMember> people;
    for (const StandInPlayer& player : PlayersOf(session).All()) {
        const PlayerSheet& sheet = player.sheet;
        if (sheet.m_szFamilyName.empty() || sheet.m_nFamilyId != familyId || sheet.m_bFamilyMember != members) continue;
        const bool isLeader = sheet.m_byFamilyRole == FamilyMember::kLeaderDuty;
        people.push_back({sheet.m_szName, sheet.m_wLevel, sheet.m_nFamilyContribution, sheet.m_bySex,
                          sheet.m_byFamilyRole, isLeader ? "家族长" : ""});
    }
    return people;
}

std::vector<FamilyRecord> Ranking(CSession& session, int32_t FamilyRecord::*score) {
    std::vector<FamilyRecord> families = FamiliesOf(session);
    std::ranges::stable_sort(families, std::greater{}, score);
    uint8_t place = 0;
    for (FamilyRecord& family : families) family.place = place++;
    return families;
}

void SendTopFamily(CSession& session) {
    const std::vector<FamilyRecord> ranking = Ranking(session, &FamilyRecord::popularity);
    if (ranking.empty()) return session.Send(TopFamilyAck{kNoSuchFamily});
    const FamilyRecord& top = ranking.front();
    session.Send(TopFamilyAck{0, {top.id, top.name, top.leader, static_cast<uint16_t>(top.popularity)}});
}

void Search(CSession& session, const FamilySearchReq& request) {
    FamilySearchAck ack;
    for (const FamilyRecord& family : FamiliesOf(session)) {
        if (Gbk::Contains(family.name, request.name)) ack.families.push_back(family);
    }
    session.Send(ack);
}

void SendDetail(CSession& session, const FamilyDetailReq& request) {
    const auto found = std::ranges::find(FamiliesOf(session), request.name, &FamilyRecord::name);
    if (found == FamiliesOf(session).end()) return session.Send(FamilyDetailAck{kNoSuchFamily});
    FamilyDetailAck ack{0, *found};
    ack.family.memberCount = static_cast<uint16_t>(PeopleOf(session, found->id, true).size());
    session.Send(ack);
}

}  // namespace

void ServeFamilyLookups(CStandIn& server) {
    server.On<FamilySearchReq>(Search);
    server.On<TopFamilyReq>(SendTopFamily);
    server.On<FamilyDetailReq>(SendDetail);
    server.On<FamilyPopularityReq>([](CSession& session) {
        session.Send(FamilyPopularityAck{0, Ranking(session, &FamilyRecord::popularity)});
    });
    server.On<FamilyHonourReq>([](CSession& session) {
        session.Send(FamilyHonourAck{0, Ranking(session, &FamilyRecord::honour)});
    });
    server.On<FamilyMembersReq>([](CSession& session, const FamilyMembersReq& request) {
        session.Send(FamilyMembersAck{PeopleOf(session, request.familyId, true)});
    });
    server.On<FamilyApplicantsReq>([](CSession& session, const FamilyApplicantsReq& request) {
        session.Send(FamilyApplicantsAck{PeopleOf(session, request.familyId, false)});
    });
    server.On<FamilyItemsReq>([](CSession& session) { session.Send(FamilyItemsAck{}); });
}

/*
 * Looks up families, their rankings and their people. Families come from StandInClans in the
 * server's state, while people are put together at each request from the players' sheets and the
 * family's stored roster. Ranking and DetailOf work on copies, so sorting and clearing lists there
 * leave the stored families untouched. DetailOf draws on both PeopleOf and Ranking, which keeps a
 * family's detail in step with the member list and the popularity list.
 */
#include <algorithm>

#include "base/Gbk.h"
#include "standin/Clans.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kNoSuchFamily = 1;

// `score` picks the field to rank by, highest first, and `place` counts from 0 within that
// ranking, so one family can have different places by popularity and by honour. Equal scores keep
// their stored order: 50, 80, 80 get places 2, 0, 1. The people are dropped because a ranking
// needs only the families.
std::vector<FamilyRecord> Ranking(CSession& session, int32_t FamilyRecord::*score) {
    std::vector<FamilyRecord> families = ClansOf(session).families;
    std::ranges::stable_sort(families, std::greater{}, score);
    uint8_t place = 0;
    for (FamilyRecord& family : families) {
        family.place = place++;
        family.members.clear();
        family.applicants.clear();
    }
    return families;
}

void SendTopFamily(CSession& session) {
    const std::vector<FamilyRecord> ranking = Ranking(session, &FamilyRecord::popularity);
    // Without any family the answer names none: the client knows no refusal of this request but the database's.
    if (ranking.empty()) return session.Send(TopFamilyAck{});
    const FamilyRecord& top = ranking.front();
    session.Send(TopFamilyAck{0, {top.id, top.name, top.leader, static_cast<uint16_t>(top.popularity)}});
}

void Search(CSession& session, const FamilySearchReq& request) {
    FamilySearchAck ack;
    for (const FamilyRecord& family : ClansOf(session).families) {
        if (Gbk::Contains(family.name, request.name)) ack.families.push_back(family);
    }
    // In two parts, as a long list comes.
    const size_t half = ack.families.size() / 2;
    // The flag says whether another part follows. Five matches go as two and three; a single one
    // has an empty first half, which is not sent. The last part goes out even when nothing
    // matched, so that the client sees the search end.
    FamilySearchAck first{{ack.families.begin(), ack.families.begin() + static_cast<ptrdiff_t>(half)}, true};
    if (half > 0) session.Send(first);
    session.Send(FamilySearchAck{{ack.families.begin() + static_cast<ptrdiff_t>(half), ack.families.end()}, false});
}

void SendDetail(CSession& session, const FamilyDetailReq& request) {
    const FamilyRecord* found = ClansOf(session).FindByName(request.name);
    if (!found) return session.Send(FamilyDetailAck{kNoSuchFamily});
    session.Send(FamilyDetailAck{0, DetailOf(session, *found)});
}

}  // namespace

StandInClans& ClansOf(CSession& session) {
    return session.Server().State<StandInClans>();
}

// Starts from the stored record and replaces what the present people and ranking know better: the
// member count, the leader's name and the place.
FamilyRecord DetailOf(CSession& session, const FamilyRecord& family) {
    FamilyRecord detail = family;
    detail.members.clear();
    detail.applicants.clear();
    const std::vector<FamilyMember> members = PeopleOf(session, family.id, true);
    // A family without a roster keeps its own count.
    if (!members.empty()) detail.memberCount = static_cast<uint16_t>(members.size());
    const auto head = std::ranges::find(members, FamilyMember::kLeaderDuty, &FamilyMember::duty);
    // With no leader among the members the stored name stands.
    if (head != members.end()) detail.leader = head->name;
    // Its place is the one that the family list shows it at.
    const std::vector<FamilyRecord> ranking = Ranking(session, &FamilyRecord::popularity);
    const auto ranked = std::ranges::find(ranking, family.id, &FamilyRecord::id);
    detail.place = ranked != ranking.end() ? ranked->place : FamilyRecord::kUnranked;
    return detail;
}

// `members` chooses between the family's members and its applicants, on the sheets as well as in
// the stored roster. Players come first, then roster names not yet listed. An id that no stored
// family has can still yield players whose sheets carry it.
std::vector<FamilyMember> PeopleOf(CSession& session, int32_t familyId, bool members) {
    std::vector<FamilyMember> people;
    for (const StandInPlayer& player : PlayersOf(session).All()) {
        const PlayerSheet& sheet = player.sheet;
        if (sheet.m_szFamilyName.empty() || sheet.m_nFamilyId != familyId || sheet.m_bFamilyMember != members) continue;
        people.push_back({sheet.m_szName, sheet.m_wLevel, sheet.m_nFamilyContribution, sheet.m_bySex,
                          sheet.m_byFamilyRole, members ? std::string(DutyTitle(sheet.m_byFamilyRole)) : ""});
    }
    if (const FamilyRecord* family = ClansOf(session).Find(familyId)) {
        // A player of the roster's name who is here already stands for it.
        for (const FamilyMember& person : members ? family->members : family->applicants) {
            // The test runs against the growing list, so a name that stands twice in the roster is
            // also listed once.
            if (std::ranges::none_of(people, [&](const FamilyMember& listed) { return listed.name == person.name; }))
                people.push_back(person);
        }
    }
    return people;
}

// The titles are literals, so the returned view stays valid. A duty without a title gives an empty
// one.
std::string_view DutyTitle(uint8_t duty) {
    switch (duty) {
    case FamilyMember::kLeaderDuty: return "家族长";
    case 2: return "副族长";
    case 1: return "管理员";
    default: return "";
    }
}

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
        // In two parts, as a long list comes.
        std::vector<FamilyMember> people = PeopleOf(session, request.familyId, true);
        // Seven people go as three and four, and one person or none as a single last part. Both
        // parts are cut from the same list, so nobody is missed or sent twice.
        const auto half = people.begin() + static_cast<ptrdiff_t>(people.size() / 2);
        if (half != people.begin()) session.Send(FamilyMembersAck{{people.begin(), half}, true});
        session.Send(FamilyMembersAck{{half, people.end()}, false});
    });
    server.On<FamilyApplicantsReq>([](CSession& session, const FamilyApplicantsReq& request) {
        session.Send(FamilyApplicantsAck{PeopleOf(session, request.familyId, false)});
    });
}

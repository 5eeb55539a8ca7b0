#include <algorithm>
#include <map>
#include <set>

#include "StandInClientTest.h"
#include "net/msg/Card.h"
#include "net/msg/StarFacilities.h"
#include "standin/Clans.h"
#include "standin/StarAgencies.h"

namespace {

/// A player with agency friends, so that their stars are there too.
class StandInNames : public CStandInClientTest {
protected:
    StandInNames() : CStandInClientTest("starfan-names") {}
};

/// Every name of the world is one person's, one pet's or one star's: a person may stand in several lists (a family's
/// roster, the players), but no pet or star has the name of a person, of another's pet or of another star.
TEST_F(StandInNames, NoPetOrStarSharesItsNameWithAnyoneElse) {
    std::map<std::string, std::set<std::string>> whose;
    const auto person = [&](const std::string& name) { whose[name].insert("a person"); };
    const auto pets = [&](const std::string& owner, const std::vector<CPetInfo>& kept) {
        for (const CPetInfo& pet : kept) whose[pet.m_szName].insert("a pet of " + owner);
    };
    const auto star = [&](const std::string& owner, const std::string& name) {
        whose[name].insert("a star of " + owner);
    };

    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    players.OfAccount("petowner-names");
    m_server.State<CStarAgencies>().Of(*players.Find("starfan-names"));
    for (const StandInPlayer& player : players.All()) {
        person(player.Name());
        pets(player.Name(), player.sheet.pets);
        for (const StarSheet& sheet : player.stars) star(player.Name(), sheet.name);
    }
    for (const FamilyRecord& family : m_server.State<StandInClans>().families) {
        for (const FamilyMember& member : family.members) person(member.name);
        for (const FamilyMember& applicant : family.applicants) person(applicant.name);
    }
    // The pets that only their owners' cards show, and the stars that the talent scout offers in a few batches; he
    // reports one of the own stars too.
    for (const char* owner : {"糖糖", "夜风"}) pets(owner, Ask<PlayerCardAck>(PlayerCardReq{owner}).sheet.pets);
    const std::vector<StarSheet>& own = players.Find("starfan-names")->stars;
    for (int batch = 0; batch < 4; ++batch) {
        const NewBatchAck bought = Ask<NewBatchAck>(NewBatchReq{1});
        ASSERT_EQ(bought.result, 0);
        for (const ReportStar& candidate : bought.reports) {
            if (std::ranges::find(own, candidate.name, &StarSheet::name) == own.end())
                star("the talent scout", candidate.name);
        }
    }

    for (const auto& [name, roles] : whose) {
        EXPECT_EQ(roles.size(), 1u) << name << " is " << *roles.begin() << " and " << *roles.rbegin();
    }
}

}  // namespace

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/Plant.h"

namespace {

/// "leo2" shares a love house with the computer housemate, whose garden holds a growing plant in pot 1 and a ripe one
/// in pot 2.
class StandInLoveHouse : public CStandInClientTest {
protected:
    StandInLoveHouse() {
        m_pClient->Handlers().Add([this](const CMsg& msg) { m_received.push_back(msg); });
    }

    /// Everything that came until an answer of id `last`.
    std::vector<CMsg> Exchange(const CMsg& request, MsgId last) {
        m_received.clear();
        m_pClient->Send(request);
        while (std::ranges::none_of(m_received, [last](const CMsg& msg) { return msg.Id() == last; })) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        return m_received;
    }
    template <MsgRecord Record>
    static Record Find(const std::vector<CMsg>& messages) {
        const auto found = std::ranges::find(messages, Record::kId, &CMsg::Id);
        EXPECT_NE(found, messages.end()) << Record::kId;
        return found == messages.end() ? Record{} : found->template As<Record>();
    }

    std::vector<CMsg> m_received;
};

TEST_F(StandInLoveHouse, EachRestTakesTheFirstFreePlaceOfItsFurnitureAndLeavesTheLastOne) {
    const auto rest = [this](RestKind kind) { return Ask<LoveHouseRestReply>(LoveHouseRest{kind}); };
    const LoveHouseRestReply sofa = rest(RestKind::Sofa);
    EXPECT_EQ(sofa.result, 0);
    EXPECT_EQ(sofa.place, 3);
    // The resident leaves the sofa for the bed, and the sofa's first place is free again.
    EXPECT_EQ(rest(RestKind::Bed).place, 0);
    m_pClient->Send(LoveHouseStandUp{});
    EXPECT_EQ(rest(RestKind::Sofa).place, 3);
}

TEST_F(StandInLoveHouse, TheGardenIsCaredForTogetherAndHarvestedByItsOwnForm) {
    const PlantInfoReply info = Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love});
    ASSERT_EQ(info.entries.size(), 2u);
    EXPECT_EQ(info.entries[0].pot, 1);
    EXPECT_EQ(info.entries[1].plant.stage, 3);
    ASSERT_TRUE(info.ReadTail(PlantHouse::Love));

    // The computer housemate agrees at once, and the flower game starts.
    auto answers = Exchange(PlantJointCare{.pot = 1, .care = PlantCareCode::kCheerUp}, PlantCoCareStart::kId);
    EXPECT_EQ(Find<PlantCoCareInviteReply>(answers).result, 0);
    const PlantCoCareStart start = Find<PlantCoCareStart>(answers);
    EXPECT_EQ(start.result, 0);
    EXPECT_EQ(start.pot, 1);
    EXPECT_EQ(start.game, PlantCoCareStart::kFlowerGame);
    EXPECT_EQ(Ask<PlantCoCareInviteReply>(PlantJointCare{.pot = 4, .care = 2}).result, -1);

    answers =
        Exchange(PlantGameResult{.pot = 1, .joint = 1, .won = 1, .house = PlantHouse::Love}, PlantUpdateNotice::kId);
    const PlantCareFinished finished = Find<PlantCareFinished>(answers);
    EXPECT_EQ(finished.result, 0);
    EXPECT_EQ(finished.twoPerson, 1);
    // The game's points ripen the plant.
    EXPECT_EQ(Find<PlantUpdateNotice>(answers).growth, 50);
    EXPECT_EQ(Find<PlantUpdateNotice>(answers).stage, 3);

    const auto harvest = [this](uint8_t pot) {
        return Ask<PlantHarvestReply>(PlantHarvest{
            .form = HarvestForm::LoveHouse, .nickname = "leo2", .pot = pot, .kind = 5, .house = PlantHouse::Love});
    };
    EXPECT_EQ(harvest(3).result, -1);
    const PlantHarvestReply harvested = harvest(2);
    EXPECT_EQ(harvested.result, 0);
    EXPECT_EQ(harvested.kind, 5);
    EXPECT_EQ(harvest(2).result, -1);
}

}  // namespace

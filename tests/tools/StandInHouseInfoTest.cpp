/*
 * Checks what a client is told of a shared house and what becomes of a garment that departs. The
 * tests find or alter the house and the wardrobe in the server's state, then compare the answers
 * with them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/HouseInfo.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"

namespace {

using StandInHouseInfo = CStandInClientTest;

TEST_F(StandInHouseInfo, TheFactsOfTheOwnHouseAndOfItsHousemateAreOneHouse) {
    StandInLoveHouse* house = m_server.State<CLoveHouses>().Of(*m_server.State<CPlayerDirectory>().Find("leo"));
    ASSERT_NE(house, nullptr);
    // Pots are counted from 0 in the garden and from 1 in the answer, so this one comes back as
    // pot 3.
    house->garden.pots[2] = {.kind = 4, .stage = 2, .growth = 120, .conditions = {0, 0, 1, 0}};
    house->dissolving = true;

    const HouseFactsAck own = Ask<HouseFactsAck>(HouseFactsReq{"leo"});
    EXPECT_EQ(own.result, 0);
    EXPECT_EQ(own.house, house->id);
    EXPECT_EQ(own.facts.roommate, std::string(StandInLoveHouse::kComputerHousemate));
    EXPECT_EQ(own.facts.date, house->date);
    EXPECT_EQ(own.facts.closed, 1);
    EXPECT_EQ(own.facts.word, m_server.State<CPlayerDirectory>().Find("leo")->accountId);
    // The house's first two pots are sown when it is made.
    ASSERT_EQ(own.plants.size(), 3u);
    EXPECT_EQ(own.plants[2].pot, 3);
    EXPECT_EQ(own.plants[2].plant.kind, 4);

    // Asked by the housemate's name, the same house is found and the roommate is the other one,
    // "leo".
    const HouseFactsAck mates = Ask<HouseFactsAck>(HouseFactsReq{std::string(StandInLoveHouse::kComputerHousemate)});
    EXPECT_EQ(mates.house, house->id);
    EXPECT_EQ(mates.facts.roommate, "leo");
    EXPECT_EQ(Ask<HouseFactsAck>(HouseFactsReq{"nobody-here"}).result, -1);
}

TEST_F(StandInHouseInfo, OnlyAPermanentGarmentDeparts) {
    StandInPlayer& player = *m_server.State<CPlayerDirectory>().Find("leo");
    // A garment that is in no slot, -1, and whose expiry reads 永久.
    const auto kept = std::ranges::find_if(
        player.clothes, [](const CBagItem& entry) { return entry.slot == -1 && entry.expiry == "永久"; });
    ASSERT_NE(kept, player.clothes.end());
    // Copied now, because removing the garment from the vector leaves `kept` invalid.
    const int32_t code = kept->code;
    const size_t owned = player.clothes.size();
    const AvatarDepartAck ack = Ask<AvatarDepartAck>(AvatarDepartReq{code});
    EXPECT_EQ(ack.result, 0);
    EXPECT_EQ(ack.materials[1].kind, 26);
    EXPECT_EQ(player.clothes.size(), owned - 1);
    EXPECT_EQ(Ask<AvatarDepartAck>(AvatarDepartReq{code}).result, -1);
}

}  // namespace

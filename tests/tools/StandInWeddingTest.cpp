#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "StandInRoomPair.h"
#include "net/msg/Couple.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

namespace {

using StandInWedding = CStandInClientTest;

// A new ring for a partner who is away is refused with the code that the wedding dialogs tell as being apart.
TEST_F(StandInWedding, ARingForAPartnerWhoIsAwayIsRefusedAsNotBothOnline) {
    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    StandInPlayer& away = players.OfAccount("girlbea");
    StandInPlayer* leo = players.Find("leo");
    ASSERT_TRUE(leo);
    leo->sheet.m_szPartnerName = away.Name();
    leo->sheet.m_byRing = away.sheet.m_byRing = 1;
    away.sheet.m_szPartnerName = leo->Name();
    EXPECT_EQ(Ask<RingChangeNotice>(RingChangeReq{BondKind::Couple, 2}).result, -3);
    EXPECT_EQ(leo->sheet.m_byRing, 1);
}

// An application to a person seated in a game room is refused, whatever the bond, with the code that the dialogs tell
// as the other being in a game room: for intimate friends it is not the lovers' one.
using StandInWeddingRoom = CStandInRoomPair;
TEST_F(StandInWeddingRoom, AnApplicationToAPersonInAGameRoomIsRefused) {
    StandInPlayer& bob = *m_server.State<CPlayerDirectory>().Find("bob");
    const auto apply = [&](BondKind kind) {
        m_first.link->Send(LoverApplyReq{.name = bob.Name(), .kind = static_cast<int32_t>(kind)});
        std::vector<LoverApplyNotice> answers;
        Until([&] { return !(answers = m_first.Take<LoverApplyNotice>()).empty(); });
        return answers[0].result;
    };
    for (const auto& [kind, refusal] : {std::pair{BondKind::Couple, -18}, std::pair{BondKind::IntimateFriends, -8}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(apply(kind), refusal);
    }
    m_server.State<CStandInRooms>().Unseat(bob);
    EXPECT_NE(apply(BondKind::Couple), -18) << "once he has left it";
}

}  // namespace

#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Couple.h"
#include "standin/Players.h"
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

}  // namespace

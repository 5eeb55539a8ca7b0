/*
 * Asks the server about the world boss and expects 3600 seconds, one hour, with both numbers
 * beside it.
 */
#include "StandInClientTest.h"
#include "net/msg/Hall.h"

namespace {

using StandInWorldBoss = CStandInClientTest;

TEST_F(StandInWorldBoss, AskedAboutTheBossItTellsOfOneThatStaysAnHour) {
    const WorldBossAck boss = Ask<WorldBossAck>(WorldBossReq{});
    EXPECT_EQ(boss.a, 1);
    EXPECT_EQ(boss.b, 2);
    EXPECT_EQ(boss.seconds, 3600);
}

}  // namespace

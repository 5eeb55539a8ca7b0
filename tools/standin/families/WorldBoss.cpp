#include "net/msg/Hall.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

// The world boss: asked about it, the stand-in tells of one that has come and stays another hour.
namespace {

constexpr WorldBossAck kBoss{.a = 1, .b = 2, .seconds = 3600};

}  // namespace

void ServeWorldBoss(CStandIn& server) {
    server.On<WorldBossReq>([](CSession& session) { session.Send(kBoss); });
}

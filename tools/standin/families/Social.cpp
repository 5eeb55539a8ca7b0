#include "net/msg/Cohabit.h"
#include "net/msg/Rights.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kAllowance = 5;
constexpr int32_t kWrongRole = -1;

/// Those who have been confused and not rescued; everyone else is a commoner.
struct Slaves {
    std::set<const StandInPlayer*> players;
};

std::set<const StandInPlayer*>& SlavesOf(CSession& session) {
    return session.Server().State<Slaves>().players;
}

RightsRole RoleOf(CSession& session, const StandInPlayer* player) {
    return SlavesOf(session).contains(player) ? RightsRole::Slave : RightsRole::Commoner;
}

}  // namespace

void ServeSocial(CStandIn& server) {
    server.On<RightsSelfStatusReq>([](CSession& session) {
        session.Send(RightsSelfStatusAck{0, RoleOf(session, &PlayerOf(session)), kAllowance, kAllowance, kAllowance,
                                         kAllowance});
    });
    server.On<RightsTargetStatusReq>([](CSession& session, const RightsTargetStatusReq& request) {
        const StandInPlayer* target = PlayersOf(session).Find(request.name);
        session.Send(RightsTargetStatusAck{target ? 0 : kWrongRole, RoleOf(session, target)});
    });
    server.On<ConfuseReq>([](CSession& session, const ConfuseReq& request) {
        const StandInPlayer* target = PlayersOf(session).Find(request.name);
        session.Send(ConfuseAck{target && SlavesOf(session).insert(target).second ? 0 : kWrongRole});
    });
    server.On<RescueReq>([](CSession& session, const RescueReq& request) {
        session.Send(RescueAck{SlavesOf(session).erase(PlayersOf(session).Find(request.name)) ? 0 : kWrongRole});
    });
    server.On<RoommatePostsReq>([](CSession& session) { session.Send(RoommatePostsAck{}); });
}

#include "net/msg/Cohabit.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

namespace {

constexpr int32_t kSharesAHouse = -3, kNotInChannel = -4, kInRoom = -8;

/// Everyone in the lobby says yes at once; the house itself is not built. Nobody is asked to share the house that he
/// already shares with the inviter.
void Invite(CSession& session, const CohabitInviteReq& request) {
    session.Send(CohabitInviteSent{});
    const StandInPlayer* invitee = PlayersOf(session).Find(request.name);
    if (!invitee || invitee == &PlayerOf(session)) return session.Send(CohabitInviteResult{kNotInChannel});
    const StandInLoveHouse* own = session.Server().State<CLoveHouses>().Of(session);
    if (own && own->ResidentOf(invitee->Name()) != kNoResident) return session.Send(CohabitInviteResult{kSharesAHouse});
    const Whereabouts where = WhereIs(session.Server(), *invitee);
    if (!where.InChannel()) return session.Send(CohabitInviteResult{kNotInChannel});
    if (where.place == Whereabouts::Place::Room) return session.Send(CohabitInviteResult{kInRoom});
    session.Send(CohabitInviteResult{CohabitInviteResult::kAccepted, invitee->Name()});
}

}  // namespace

void ServeCohabitInvitation(CStandIn& server) {
    server.On<CohabitInviteReq>(Invite);
}

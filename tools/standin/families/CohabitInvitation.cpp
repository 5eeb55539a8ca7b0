#include "net/msg/Cohabit.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kNotInChannel = -4, kInRoom = -8;

/// Everyone online in the lobby says yes at once; the house itself is not built.
void Invite(CSession& session, const CohabitInviteReq& request) {
    session.Send(CohabitInviteSent{});
    const StandInPlayer* invitee = PlayersOf(session).Find(request.name);
    if (!invitee || !invitee->IsOnline() || invitee == &PlayerOf(session)) {
        return session.Send(CohabitInviteResult{kNotInChannel});
    }
    if (invitee->sheet.m_byLocation != kInLobby) return session.Send(CohabitInviteResult{kInRoom});
    session.Send(CohabitInviteResult{CohabitInviteResult::kAccepted, invitee->Name()});
}

}  // namespace

void ServeCohabitInvitation(CStandIn& server) {
    server.On<CohabitInviteReq>(Invite);
}

/*
 * Has the computer housemate invite a player to a hug during a visit to their love house, and
 * carries the answer back. The partner's entry schedules the invitation, the housemate's questions
 * deliver it, and the player's answer goes to the inviter and, if it is a yes, starts the motion.
 */
#include "net/msg/InterMotion.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

/// "激情拥抱", which every figure can play.
constexpr InterMotionCard kHug{.interaction = 1, .code = 101182, .subIndex = 0};

void InviteToHug(CStandIn& server, CSession& session, StandInLoveHouse& house) {
    // Looks at the house anew at each call, because either of the two may leave during the delay.
    // It is tested before the question is asked and handed on with it. It holds references, so the
    // session and the house must outlive it.
    const auto inside = [&session, &house] {
        return house.inside.contains(PlayerOf(session).Name()) &&
               house.inside.contains(std::string(StandInLoveHouse::kComputerHousemate));
    };
    const std::string mate(StandInLoveHouse::kComputerHousemate);
    server.State<CLoveHouses>().DuringVisit(house, mate, kHousemateInvitesMs, [&server, &session, inside] {
        if (!inside()) return;
        server.State<CHousemateQuestions>().Ask(
            session, InterMotionInvite{std::string(StandInLoveHouse::kComputerHousemate), kHug}, InterMotionAnswer::kId,
            inside);
    });
}

/// The inviter hears the answer; a yes starts the motion for both, the inviter leading.
void Answer(CStandIn& server, CSession& session, const InterMotionAnswer& answer) {
    StandInLoveHouse* house = server.State<CLoveHouses>().Of(session);
    if (!house) return;
    const std::string& name = PlayerOf(session).Name();
    const std::string& inviter = house->HousemateOf(name);
    const InterMotionResult result{
        .name = name, .accepted = answer.accepted, .card = answer.card, .resident = house->ResidentOf(name)};
    // An inviter without a session is not told, but a yes still starts the motion below.
    if (StandInPlayer* other = PlayersOf(session).Find(inviter); other && other->session) other->session->Send(result);
    if (!answer.accepted) return;
    // The motion's code and variant come from the card in the answer, not from kHug.
    const InterMotionStart start{
        .initiator = inviter, .partner = name, .code = answer.card.code, .variant = answer.card.subIndex};
    session.Send(start);
    server.State<CLoveHouses>().ToHousemate(session, start);
}

}  // namespace

void ServeInterMotion(CStandIn& server) {
    // The housemate hears everything that the players send from the start.
    server.State<CHousemateQuestions>();
    server.State<CLoveHouses>().PartnerEntered.Add(
        [&server](CSession& session, StandInLoveHouse& house) { InviteToHug(server, session, house); });
    server.On<InterMotionAnswer>(
        [&server](CSession& session, const InterMotionAnswer& answer) { Answer(server, session, answer); });
}

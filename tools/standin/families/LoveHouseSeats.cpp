#include <map>

#include "net/msg/HouseSeats.h"
#include "net/msg/Plant.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// Walking and resting in the love house. Steps and rests go to the housemate; the bed has places 0 to 2 and the sofa
// 3 to 7, each for one resident at a time. The computer housemate walks in, greets the player, sits on the sofa once
// the greeting has gone, gets up again a while later, and asks the player to care for the first pot together.
namespace {

constexpr uint8_t kFirstSofaPlace = 3;
/// The sofa's left end, in view beside the player rather than behind the toolbar.
constexpr uint8_t kHousemateSofaPlace = kFirstSofaPlace;

namespace Timing {
constexpr uint32_t kWalkMs = 1500, kStopMs = 3000, kSitMs = kHousemateSitsMs, kStandMs = 30000;
}

/// Who rests where, by house id.
struct Rests {
    std::map<int32_t, std::array<std::string, kHousePlaceCount>> byHouse;

    std::array<std::string, kHousePlaceCount>& Of(const StandInLoveHouse& house) { return byHouse[house.id]; }
};

/// The first free place of the bed or of the sofa; none if both residents' places are taken.
std::optional<uint8_t> FreePlace(const std::array<std::string, kHousePlaceCount>& places, RestKind kind) {
    const uint8_t first = kind == RestKind::Bed ? 0 : kFirstSofaPlace;
    const uint8_t end = kind == RestKind::Bed ? kFirstSofaPlace : kHousePlaceCount;
    for (uint8_t place = first; place < end; ++place) {
        if (places[place].empty()) return place;
    }
    return std::nullopt;
}

void StandUp(std::array<std::string, kHousePlaceCount>& places, const std::string& name) {
    for (std::string& place : places) {
        if (place == name) place.clear();
    }
}

void OnMove(CSession& session, const LoveHouseMove& move) {
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    const StandInLoveHouse* house = houses.Of(session);
    if (!house) return;
    houses.ToHousemate(session, LoveHouseMoveNotice{house->ResidentOf(PlayerOf(session).Name()), move});
}

void OnRest(CSession& session, const LoveHouseRest& request) {
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    const StandInLoveHouse* house = houses.Of(session);
    if (!house) return session.Send(LoveHouseRestReply{LoveHouseRestReply::kNotWaiting});
    auto& places = session.Server().State<Rests>().Of(*house);
    const std::string& name = PlayerOf(session).Name();
    StandUp(places, name);
    const std::optional<uint8_t> place = FreePlace(places, request.kind);
    if (!place) return session.Send(LoveHouseRestReply{LoveHouseRestReply::kNoFreePlace});
    places[*place] = name;
    session.Send(LoveHouseRestReply{0, *place});
    houses.ToHousemate(session, LoveHouseRestNotice{name, *place});
}

void OnStandUp(CSession& session) {
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    const StandInLoveHouse* house = houses.Of(session);
    if (!house) return;
    const std::string& name = PlayerOf(session).Name();
    StandUp(session.Server().State<Rests>().Of(*house), name);
    houses.ToHousemate(session, LoveHouseStandUpNotice{{name}});
}

/// The computer housemate, once it has come in after the player: a walk to the sofa, a rest, a care invitation.
void ActAsHousemate(CSession& session, StandInLoveHouse& house) {
    const std::string mate = house.HousemateOf(PlayerOf(session).Name());
    const uint8_t seat = house.ResidentOf(mate);
    CStandIn& server = session.Server();
    CLoveHouses& houses = server.State<CLoveHouses>();
    const auto inside = [&session, &house, mate] {
        return house.inside.contains(PlayerOf(session).Name()) && house.inside.contains(mate);
    };
    const auto step = [seat](uint8_t mode, const Vec3& at) {
        return LoveHouseMoveNotice{seat, {.direction = 1, .mode = mode, .position = at}};
    };
    // From the spot where she came in, a few steps to the left.
    const Vec3 entrance = seat < kResidentCount ? kLoveHouseEntrances[seat] : Vec3{};
    houses.DuringVisit(house, mate, Timing::kWalkMs, [&session, inside, step, entrance] {
        if (inside()) session.Send(step(LoveHouseMove::kStart, entrance));
    });
    houses.DuringVisit(house, mate, Timing::kStopMs, [&session, inside, step, entrance] {
        if (inside()) session.Send(step(LoveHouseMove::kStop, entrance - Vec3{40, 0, 0}));
    });
    houses.DuringVisit(house, mate, Timing::kSitMs, [&session, &house, inside, mate] {
        auto& places = session.Server().State<Rests>().Of(house);
        if (!inside() || !places[kHousemateSofaPlace].empty()) return;
        places[kHousemateSofaPlace] = mate;
        session.Send(LoveHouseRestNotice{mate, kHousemateSofaPlace});
    });
    houses.DuringVisit(house, mate, kHousemateAsksForCareMs, [&server, &session, &house, inside] {
        const auto stillFits = [&house, inside] {
            const PlantSlot& first = house.garden.pots[0];
            // She asks only for the cheering up that the plant wants, which the server would refuse otherwise.
            return inside() && first.kind != 0 && first.stage < 3 && first.conditions[1] != 0;
        };
        if (!stillFits()) return;
        const PlantCoCareInvite question{.pot = 1, .care = PlantCareCode::kCheerUp};
        server.State<CHousemateQuestions>().Ask(
            session, question, PlantCoCareAnswer::kId, stillFits, [&server, &house, question] {
                InvitedToCareTogether(server, house, std::string(StandInLoveHouse::kComputerHousemate), question.pot,
                                      question.care);
            });
    });
    houses.DuringVisit(house, mate, Timing::kStandMs, [&session, &house, inside, mate] {
        auto& places = session.Server().State<Rests>().Of(house);
        if (!inside() || places[kHousemateSofaPlace] != mate) return;
        places[kHousemateSofaPlace].clear();
        session.Send(LoveHouseStandUpNotice{{mate}});
    });
}

}  // namespace

void ServeLoveHouseSeats(CStandIn& server) {
    server.On<LoveHouseMove>(OnMove);
    server.On<LoveHouseRest>(OnRest);
    server.On<LoveHouseStandUp>(OnStandUp);
    CLoveHouses& houses = server.State<CLoveHouses>();
    houses.PartnerEntered.Add(ActAsHousemate);
    // Whoever comes in stands, and so does the computer housemate, who comes in after: a place that either held when
    // they went is free again.
    houses.PlayerEntering.Add([](CSession& session, StandInLoveHouse& house) {
        auto& places = session.Server().State<Rests>().Of(house);
        StandUp(places, PlayerOf(session).Name());
        StandUp(places, std::string(StandInLoveHouse::kComputerHousemate));
    });
}

// The facts of a love house, for its residents and for whoever looks at a resident's card, and the garments that a
// player lets go for alchemy materials.

#include <algorithm>

#include "net/msg/HouseInfo.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kNotFound = -1;
constexpr int32_t kNobody = 65535;
/// Enough for the first three harvest badges.
constexpr int32_t kHarvested = 300;
constexpr int16_t kClothesSlot = -1;
constexpr uint8_t kWingDust = 26, kMaterialKinds = 26;

/// The house of the named player as the asking session may see it: its own, its housemate's, or an account's.
StandInLoveHouse* HouseOf(CSession& session, std::string_view name) {
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    StandInLoveHouse* own = houses.Of(session);
    if (own && own->ResidentOf(name) != kNoResident) return own;
    StandInPlayer* player = PlayersOf(session).Find(name);
    return player ? houses.Of(*player) : nullptr;
}

void SendFacts(CSession& session, const HouseFactsReq& request) {
    StandInPlayer* player = PlayersOf(session).Find(request.name);
    if (!player) return session.Send(HouseFactsAck{.result = kNotFound});
    const StandInLoveHouse* house = HouseOf(session, request.name);
    if (!house) return session.Send(HouseFactsAck{.house = 0});
    HouseFactsAck ack{.house = house->id, .harvested = kHarvested};
    HouseInformation& facts = ack.facts;
    facts.district = house->district;
    facts.type = house->decoration.type;
    facts.date = house->date;
    facts.text = house->text;
    facts.roommate = house->HousemateOf(player->Name());
    facts.closed = house->dissolving ? 1 : 0;
    // The stand-in does not keep who asked: a resident who asks the facts is taken for the one who did.
    const bool resident = house->ResidentOf(PlayerOf(session).Name()) != kNoResident;
    facts.word = house->dissolving && resident ? PlayerOf(session).accountId : kNobody;
    for (uint8_t i = 0; i < kPotCount; ++i) {
        if (house->garden.pots[i].kind != 0)
            ack.plants.push_back({.pot = static_cast<uint8_t>(i + 1), .plant = house->garden.pots[i]});
    }
    session.Send(ack);
}

/// A permanent garment goes for two of one material and five pinches of wing dust, in three lots.
void Depart(CSession& session, const AvatarDepartReq& request) {
    StandInPlayer& player = PlayerOf(session);
    const auto piece = std::ranges::find_if(player.clothes, [&](const CBagItem& entry) {
        return entry.slot == kClothesSlot && entry.code == request.code;
    });
    if (piece == player.clothes.end() || piece->expiry != kForever) return session.Send(AvatarDepartAck{kNotFound});
    const auto material = static_cast<uint8_t>(request.code % kMaterialKinds);
    player.clothes.erase(piece);
    std::erase(player.sheet.worn, request.code);
    session.Send(AvatarDepartAck{.materials = {{{material, 2}, {kWingDust, 1}, {kWingDust, 4}}}});
}

}  // namespace

void ServeHouseInfo(CStandIn& server) {
    server.On<HouseFactsReq>(SendFacts);
    server.On<AvatarDepartReq>(Depart);
}

#include "net/msg/HouseResidents.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// What the love house hears of its residents: the item packs over their heads, a change of dress passed on to the
// housemate, and the computer housemate's pet, baby and badges, which come a moment after it has walked in.
namespace {

constexpr int32_t kHousematePet = 880001, kHousematePetKind = 1000122;
constexpr int32_t kHousemateBaby = 880002, kBabyGirlKind = 1100001;
/// The badges' items, by kind: a first kind and a fourth.
constexpr int32_t kFirstKindBadge = 301105, kFourthKindBadge = 301107;
constexpr uint32_t kCompanionsDelayMs = 500;

ResidentDressNotice DressOf(const StandInPlayer& player, uint8_t resident) {
    return {.resident = resident,
            .skinTone = player.sheet.m_bySkinTone,
            .bodySize = player.sheet.m_byBodySize,
            .ring = player.sheet.m_inEffect[BagPosition::Ring],
            .worn = player.sheet.worn};
}

void BringCompanions(CSession& session, const StandInLoveHouse& house) {
    const uint8_t housemate = house.ResidentOf(StandInLoveHouse::kComputerHousemate);
    if (housemate == kNoResident) return;
    ResidentPetNotice pet{.resident = housemate, .id = kHousematePet};
    pet.record = {.m_szName = "团团", .m_nKind = kHousematePetKind, .m_state = PetState::Carried, .m_byLevel = 5};
    session.Send(pet);
    session.Send(ResidentPetMoodNotice{.resident = housemate, .first = 80, .second = 60});
    ResidentBabyNotice baby{.resident = housemate, .id = kHousemateBaby};
    baby.record = {.m_szName = "小米", .m_nKind = kBabyGirlKind, .m_byLevel = 2, .m_byCharm = 50, .m_byStamina = 90};
    session.Send(baby);
    session.Send(ResidentBabyMoodNotice{.resident = housemate, .value = 70, .second = 1});
    session.Send(
        ResidentBadgesNotice{.resident = housemate, .badges = {{kFirstKindBadge, "", 1}, {kFourthKindBadge, "", 4}}});
}

}  // namespace

void ServeLoveHouseResidents(CStandIn& server) {
    // Nobody in the stand-in's houses shows a pack: the asker is told so at once, and of a housemate who is inside.
    server.On<ItemPacksReq>([](CSession& session) {
        const StandInLoveHouse* house = session.Server().State<CLoveHouses>().Of(session);
        if (!house) return session.Send(ItemPackNotice{.seat = 0, .shown = false, .code = 0});
        const std::string& own = PlayerOf(session).Name();
        const uint8_t self = house->ResidentOf(own);
        session.Send(ItemPackNotice{.seat = self, .shown = false, .code = 0});
        const std::string& housemate = house->HousemateOf(own);
        if (house->inside.contains(housemate))
            session.Send(ItemPackNotice{.seat = house->ResidentOf(housemate), .shown = false, .code = 0});
    });
    server.State<CLoveHouses>().PartnerEntered.Add([&server](CSession& session, StandInLoveHouse& house) {
        server.State<CLoveHouses>().DuringVisit(house, std::string(StandInLoveHouse::kComputerHousemate),
                                                kCompanionsDelayMs,
                                                [&session, &house] { BringCompanions(session, house); });
    });
    // A change of clothes shows on the housemate's screen once the bag has put it on.
    server.Received.Add([&server](CSession& session, const CMsg& msg) {
        if (msg.Id() != UseItemReq::kId) return;
        server.After(0, session.Lifetime(), [&server, &session] {
            CLoveHouses& houses = server.State<CLoveHouses>();
            StandInLoveHouse* house = houses.Of(session);
            if (!house || !house->inside.contains(PlayerOf(session).Name())) return;
            houses.ToHousemate(session, DressOf(PlayerOf(session), house->ResidentOf(PlayerOf(session).Name())));
        });
    });
}

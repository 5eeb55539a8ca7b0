#include "standin/LoveHouses.h"

#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

/// The two accounts that share a house; everyone else lives with the computer housemate.
constexpr std::string_view kPairedAccounts[] = {"x", "girl-x"};

}  // namespace

uint8_t StandInLoveHouse::ResidentOf(std::string_view name) const {
    for (uint8_t i = 0; i < kResidentCount; ++i) {
        if (residents[i] == name) return i;
    }
    return kNoResident;
}

const std::string& StandInLoveHouse::HousemateOf(std::string_view name) const {
    return residents[0] == name ? residents[1] : residents[0];
}

StandInLoveHouse* CLoveHouses::Of(StandInPlayer& player) {
    if (player.IsComputer() || player.account.starts_with("single-")) return nullptr;
    for (StandInLoveHouse& house : m_houses) {
        if (house.ResidentOf(player.Name()) != kNoResident) return &house;
    }
    std::string housemate(StandInLoveHouse::kComputerHousemate);
    if (player.account == kPairedAccounts[0] || player.account == kPairedAccounts[1]) {
        const std::string_view other = player.account == kPairedAccounts[0] ? kPairedAccounts[1] : kPairedAccounts[0];
        housemate = m_server.State<CPlayerDirectory>().OfAccount(std::string(other)).Name();
    }
    StandInLoveHouse& house = m_houses.emplace_back();
    house.id = static_cast<int32_t>(m_houses.size()) + 500;
    // A partner of a pair who logs in first is resident 0.
    house.residents = {player.Name(), housemate};
    // Two plants to care for together, one of them ripe, and empty pots to sow. The young one is watered, sad and
    // has insects: killing them is the worm game.
    house.garden.pots[0] = {.kind = 3, .stage = 2, .growth = 30, .conditions = {1, 1, 0, 0}};
    house.garden.pots[1] = {.kind = 5, .stage = 3, .growth = 60, .conditions = {0, 0, 0, 0}};
    // The largest houses have a full garden: all six pots grow something.
    if (player.account.starts_with("house3-")) {
        for (uint8_t pot = 2; pot < house.garden.pots.size(); ++pot) {
            house.garden.pots[pot] = {.kind = static_cast<uint8_t>(pot + 4),
                                      .stage = static_cast<uint8_t>(1 + pot % 3),
                                      .growth = 20 * pot,
                                      .conditions = {0, 0, 0, 1}};
        }
    }
    return &house;
}

StandInLoveHouse* CLoveHouses::Of(CSession& session) {
    return Of(PlayerOf(session));
}

void CLoveHouses::ToHousemate(CSession& from, const CMsg& msg) {
    StandInLoveHouse* house = Of(from);
    if (!house) return;
    StandInPlayer* housemate = PlayersOf(from).Find(house->HousemateOf(PlayerOf(from).Name()));
    if (housemate && housemate->session && house->inside.contains(housemate->Name())) housemate->session->Send(msg);
}

/*
 * Puts pets and pet items on sale for M coins, gives certain accounts a pet at the start, and
 * reports the state of the pet that is out. The status answer reads the same sheet that
 * AddMallPets fills.
 */
#include "net/msg/Pet.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/families/MallRows.h"

namespace {

constexpr int32_t kHungryPet = 1000006, kSecondPet = 1000001;
/// Hungry enough for the pet to say so, and neither glad nor sad.
constexpr uint16_t kHungrySatiety = 20, kPlainMood = 50, kActionPoints = 80;

}  // namespace

void AddPetRows(OfferList& offers) {
    const std::pair<int32_t, std::string_view> rows[] = {
        {kHungryPet, "小狐狸"}, {kSecondPet, "小白兔"}, {kSamplePetHat, "伙伴小礼帽"}, {kSamplePetShirt, "伙伴小T恤"}};
    int32_t rowId = MallRows::kPets;
    for (const auto& [code, name] : rows) {
        // The id is raised before use, so the four rows are 2001 to 2004 and 2000 itself stays
        // free.
        offers.push_back({.rowId = ++rowId,
                          .code = code,
                          .currency = Currency::MCoins,
                          .price = 200,
                          .taggedName = std::string(name)});
    }
}

void ServeMallPets(CStandIn& server) {
    server.On<PetStatusReq>([](CSession& session) {
        const PlayerSheet& sheet = PlayerOf(session).sheet;
        const auto carried = std::ranges::find(sheet.pets, PetState::Carried, &CPetInfo::m_state);
        // With no pet out, the request gets no reply.
        if (carried == sheet.pets.end()) return;
        session.Send(PetStatusAck{carried->m_byLevel, carried->m_nExp, static_cast<int16_t>(carried->m_wSatiety),
                                  static_cast<int16_t>(carried->m_wMood),
                                  static_cast<int16_t>(carried->m_wActionPoints)});
    });
}

/// An account whose name begins with "petowner" has a hungry pet out.
void AddMallPets(StandInPlayer& player) {
    // The prefix also covers "petowner-outing", whose coins at the mall's opening depend on having
    // a pet.
    if (!player.account.starts_with("petowner")) return;
    CPetInfo& pet = player.sheet.pets.emplace_back();
    // The pet's own number, counted after it was added: 1 for a first pet. What sort of pet it is
    // stands in m_nKind.
    pet.m_nCode = static_cast<int32_t>(player.sheet.pets.size());
    pet.m_szName = "乐乐";
    pet.m_nKind = kHungryPet;
    pet.m_state = PetState::Carried;
    pet.m_byLevel = 8;
    pet.m_byStage = 0;
    pet.m_wSatiety = kHungrySatiety;
    pet.m_wMood = kPlainMood;
    pet.m_wActionPoints = kActionPoints;
    // Must match the number of the pet marked as carried above.
    player.sheet.m_nPetCode = pet.m_nCode;
}

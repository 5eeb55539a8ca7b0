/*
 * Lists a player's pets, moves them between resting, carried and exploring, abandons or renews
 * them, and gives a newcomer the first ones. The Carried state and the sheet's m_nPetCode record
 * the same fact, so code that changes one must change the other: Carry sets both, and a carried
 * pet that rests, explores or is abandoned resets the code to kNoPet. Exploring runs on no timer
 * here; it lasts until the player recalls the pet or sends it to rest.
 */
#include <algorithm>

#include "net/msg/Pet.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The pet window's requests. A newcomer starts with four pets that show their states: a hungry carried one, a cat girl
// that may evolve, one out exploring and an expired monster; the mall's pet owners keep only their own pet. The
// server's rules are checked in the order of its refusals.
namespace {

constexpr int32_t kCarriedKind = 1000001, kCatGirlKind = 1000122, kExplorerKind = 1000003, kMonsterKind = 1000145;
constexpr std::string_view kPermanentDate = "2031年1月1日", kSoon = "2027年3月1日", kPast = "2026年12月1日";
constexpr int32_t kExploreMinutes = 30, kMonsterMinutes = 5;
constexpr uint16_t kFullActionPoints = 100;
// The limit itself is enough: a pet with satiety 30 may go exploring, one with 29 may not.
constexpr uint16_t kHungryBelow = 30;
constexpr int32_t kRenewalFame = 10;

namespace StateResult {
constexpr int32_t kDone = 0, kCannotCarry = -2, kAlreadyExploring = -3, kNoSuchPet = -5, kExpired = -6;
constexpr int32_t kNotCarried = -7, kTired = -8, kHungry = -9;
}  // namespace StateResult

// Looks at all of the player's pets, since only one may be out at a time.
bool AnyExploring(const StandInPlayer& player) {
    return std::ranges::any_of(player.sheet.pets, [](const CPetInfo& p) { return p.m_state == PetState::Exploring; });
}

void SendList(CSession& session) {
    PetListAck ack{.pets = PlayerOf(session).sheet.pets};
    ack.exploreMinutes = kExploreMinutes;
    ack.monsterMinutes = kMonsterMinutes;
    session.Send(ack);
}

/// Only one pet goes with the player.
void Carry(StandInPlayer& player, CPetInfo& pet) {
    // Only carried pets are sent to rest, so one that is exploring stays out. The loop may also
    // reset the pet being carried, which is why its own state is set afterwards.
    for (CPetInfo& other : player.sheet.pets) {
        if (other.m_state == PetState::Carried) other.m_state = PetState::Resting;
    }
    pet.m_state = PetState::Carried;
    player.sheet.m_nPetCode = pet.m_nCode;
}

int32_t SwitchState(StandInPlayer& player, const PetStateReq& request) {
    CPetInfo* pet = player.FindPet(request.pet);
    if (!pet) return StateResult::kNoSuchPet;
    switch (request.state) {
    case PetState::Resting:
        // The code is cleared only if this very pet was carried; otherwise resting another pet
        // would make the player lose the carried one.
        if (pet->m_state == PetState::Carried) player.sheet.m_nPetCode = kNoPet;
        pet->m_state = PetState::Resting;
        return StateResult::kDone;
    case PetState::Carried:
        if (pet->m_bExpired) return StateResult::kExpired;
        // An exploring pet has to be recalled or put to rest before it can be carried this way.
        if (pet->m_state == PetState::Exploring) return StateResult::kCannotCarry;
        Carry(player, *pet);
        return StateResult::kDone;
    case PetState::Exploring:
        // Comes first, so a pet that is already out gets this answer and not kNotCarried.
        if (AnyExploring(player)) return StateResult::kAlreadyExploring;
        if (pet->m_bExpired) return StateResult::kExpired;
        if (pet->m_state != PetState::Carried) return StateResult::kNotCarried;
        if (pet->m_wActionPoints < kFullActionPoints) return StateResult::kTired;
        if (pet->m_wSatiety < kHungryBelow) return StateResult::kHungry;
        pet->m_state = PetState::Exploring;
        // The pet has left the player's side, so the sheet must stop naming it.
        player.sheet.m_nPetCode = kNoPet;
        return StateResult::kDone;
    default: return -1;
    }
}

// The text fields are views of string literals; AddPets copies them into strings that the player's
// record owns.
struct KeptPet {
    std::string_view name;
    int32_t kind;
    PetState state;
    std::string_view expiry;
    uint8_t level, stage;
    int32_t exp;
    uint16_t satiety, mood, actionPoints;
    bool expired;
};

// The order of the rows fixes the pets' codes, 1 to 4. At most one row should be Carried and one
// Exploring, as the handlers rely on that. The cat girl's level 20 at stage 1 is just what Evolve
// in the cabinet asks for.
constexpr KeptPet kKeptPets[] = {
    {"毛球", kCarriedKind, PetState::Carried, kPermanentDate, 10, 0, 102, 30, 80, kFullActionPoints, false},
    {"喵喵", kCatGirlKind, PetState::Resting, kSoon, 20, 1, 300, 70, 50, 60, false},
    {"小黑", kExplorerKind, PetState::Exploring, kSoon, 6, 0, 40, 60, 60, 20, false},
    {"矮脚驼", kMonsterKind, PetState::Resting, kPast, 3, 1, 0, 50, 50, 50, true},
};

}  // namespace

void ServePets(CStandIn& server) {
    server.On<PetListReq>(SendList);
    server.On<PetStateReq>([](CSession& session, const PetStateReq& request) {
        session.Send(PetStateAck{SwitchState(PlayerOf(session), request)});
    });
    server.On<PetRecallReq>([](CSession& session) {
        StandInPlayer& player = PlayerOf(session);
        // The first match is enough, because SwitchState refuses to send out a second pet.
        const auto out = std::ranges::find(player.sheet.pets, PetState::Exploring, &CPetInfo::m_state);
        if (out == player.sheet.pets.end()) return session.Send(PetRecallAck{-1});
        // The pet comes home to the player's side, as it went out.
        Carry(player, *out);
        session.Send(PetRecallAck{0});
    });
    server.On<PetAbandonReq>([](CSession& session, const PetAbandonReq& request) {
        StandInPlayer& player = PlayerOf(session);
        const CPetInfo* pet = player.FindPet(request.pet);
        if (!pet) return session.Send(PetAbandonAck{-1});
        if (pet->m_state == PetState::Exploring) return session.Send(PetAbandonAck{-2});
        // Must happen before the erase, while pet can still be read.
        if (pet->m_nCode == player.sheet.m_nPetCode) player.sheet.m_nPetCode = kNoPet;
        // Compares with request.pet and not through pet, which may point into the vector whose
        // elements are being moved.
        std::erase_if(player.sheet.pets, [&](const CPetInfo& p) { return p.m_nCode == request.pet; });
        session.Send(PetAbandonAck{0});
    });
    server.On<PetRenewReq>([](CSession& session, const PetRenewReq& request) {
        StandInPlayer& player = PlayerOf(session);
        CPetInfo* pet = player.FindPet(request.pet);
        if (!pet) return session.Send(PetRenewAck{.result = 2});
        // Only an expired pet can be renewed, so the fame below cannot be collected by repeating
        // the request.
        if (!pet->m_bExpired) return session.Send(PetRenewAck{.result = 3});
        pet->m_bExpired = false;
        pet->m_szExpiry = kPermanentDate;
        player.GainFame(kRenewalFame);
        session.Send(PetRenewAck{.result = 0, .fame = kRenewalFame});
    });
}

void AddPets(StandInPlayer& player) {
    std::vector<CPetInfo>& pets = player.sheet.pets;
    // A player who already has pets keeps them unchanged, so a second call adds nothing.
    if (!pets.empty()) return;
    for (const KeptPet& kept : kKeptPets) {
        // The size is read before the pet is added, so codes start at 1. They are unique because
        // the list was empty at the start.
        pets.push_back({.m_nCode = static_cast<int32_t>(pets.size() + 1),
                        .m_szName = std::string(kept.name),
                        .m_nKind = kept.kind,
                        .m_szExpiry = std::string(kept.expiry),
                        .m_state = kept.state,
                        .m_byLevel = kept.level,
                        .m_nExp = kept.exp,
                        .m_wSatiety = kept.satiety,
                        .m_wMood = kept.mood,
                        .m_wActionPoints = kept.actionPoints,
                        .m_bExpired = kept.expired,
                        .m_byStage = kept.stage,
                        .m_nLearnedMotions = 0,
                        .m_nValueH = 0,
                        .m_bMonster = IsMonsterPetKind(kept.kind)});
        // Keeps the sheet in step with the row's state, as Carry does later on.
        if (kept.state == PetState::Carried) player.sheet.m_nPetCode = pets.back().m_nCode;
    }
}

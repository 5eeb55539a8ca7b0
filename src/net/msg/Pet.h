#pragma once

#include <algorithm>

#include "base/Error.h"
#include "base/FieldIo.h"
#include "net/Msg.h"
#include "net/msg/PlayerData.h"
#include "net/msg/Shapes.h"

// The own pet: how it is, and how its outings end.

/// Asks for the pet's status (11019); the rooms also send it to keep the pet with its owner.
using PetStatusReq = EmptyMsg<11018>;

/// The own pet's level, experience, satiety, mood and action points.
struct PetStatusAck {
    static constexpr MsgId kId = 11019;
    uint8_t level = 0;
    int32_t exp = 0;
    int16_t satiety = 0, mood = 0, actionPoints = 0;

    void Fields(CFieldIo& io) { io(level, exp, satiety, mood, actionPoints); }
};

/// What a pet brought home from an outing: something that happened to it, or what it found.
struct PetOutingNotice {
    static constexpr MsgId kId = 11013;
    static constexpr int32_t kHappening = 0, kFinds = 1;
    int32_t result = 0;
    int32_t kind = kHappening;
    int32_t happening = 0;
    std::vector<int32_t> items;
    int32_t money = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(kind);
        if (kind == kHappening) io(happening);
        else if (kind == kFinds) io.List<int32_t>(items)(money);
    }
};

// The pet window: the list of the own pets and what the player does with them.

/// The monsters that can be tamed and kept as pets.
constexpr bool IsMonsterPetKind(int32_t kind) {
    return kind >= 1000145 && kind <= 1000167;
}

/// Answered by PetListAck.
using PetListReq = EmptyMsg<11010>;

/// Every pet of the own player, then the minutes that their timers have left.
struct PetListAck {
    static constexpr MsgId kId = 11011;
    std::vector<CPetInfo> pets;
    int32_t exploreMinutes = 0;  ///< Only while a pet is out exploring.
    int32_t monsterMinutes = 0;  ///< Only while a monster pet is kept.

    bool AnyExploring() const {
        return std::ranges::any_of(pets, [](const CPetInfo& pet) { return pet.m_state == PetState::Exploring; });
    }
    bool AnyMonster() const { return std::ranges::any_of(pets, &IsMonsterPetKind, &CPetInfo::m_nKind); }

    void Fields(CFieldIo& io) {
        auto count = static_cast<uint8_t>(pets.size());
        io(count);
        Require(count <= kPetSlotCount, "more pets than slots");
        io.Items(pets, count);
        for (CPetInfo& pet : pets) pet.m_bMonster = IsMonsterPetKind(pet.m_nKind);
        if (AnyExploring()) io(exploreMinutes);
        if (AnyMonster()) io(monsterMinutes);
    }
};

/// Rest, carry or explore. Exploring sends its state in four bytes, the others in one.
struct PetStateReq {
    static constexpr MsgId kId = 11006;
    int32_t pet = kNoPet;
    PetState state = PetState::Resting;

    void Fields(CFieldIo& io) {
        io(pet);
        // Read as a byte either way: the three bytes after an exploring state are zeros.
        if (io.IsReading() || state != PetState::Exploring) io(state);
        else io.As<int32_t>(state);
    }
};

/// The answers whose second value nobody reads.
template <MsgId Id>
struct PetResultAck {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io(result, value); }
};

using PetStateAck = PetResultAck<11007>;

/// Gives the pet away for good; through the security password.
struct PetAbandonReq {
    static constexpr MsgId kId = 11002;
    int32_t pet = kNoPet;

    void Fields(CFieldIo& io) { io(pet); }
};

using PetAbandonAck = PetResultAck<11003>;

/// Buys an expired pet for good; through the security password.
struct PetRenewReq {
    static constexpr MsgId kId = 11020;
    int32_t pet = kNoPet;

    void Fields(CFieldIo& io) { io(pet); }
};

struct PetRenewAck {
    static constexpr MsgId kId = 11021;
    int32_t value = 0;
    int32_t result = 0;
    int32_t fame = 0;  ///< Gained, on success.

    void Fields(CFieldIo& io) {
        io(value, result);
        if (result == 0) io(fame);
    }
};

/// Calls the exploring pet home.
using PetRecallReq = EmptyMsg<11022>;
using PetRecallAck = ResultMsg<11023>;

/// A storage of the own player has grown.
struct PetExpandAck {
    static constexpr MsgId kId = 11009;
    int32_t storage = 0;  ///< 1100, 1200, 1300 or 1000.
    int32_t result = 0;
    int32_t cost = 0;  ///< G coins.
    int32_t capacity = 0;

    void Fields(CFieldIo& io) {
        io(storage, result);
        if (result == 0) io(cost, capacity);
    }
};

/// A payment for a pet; its amount is taken from the M coins whatever the result.
struct PetPaymentAck {
    static constexpr MsgId kId = 11001;
    int32_t result = 0;
    int32_t value = 0;
    int32_t amount = 0;

    void Fields(CFieldIo& io) { io(result, value, amount); }
};

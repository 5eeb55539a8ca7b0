#pragma once

#include "net/msg/Item.h"

// The pets' cabinet: the clothes and items owned for pets, their use on a pet, renaming, selling and renewing, and
// the pets that grow: evolution and the motions that they learn. The cabinet list is asked for with PetGrowthReq
// (11014, Hall.h).

namespace PetItemCode {
constexpr int32_t kUpsettingFood = 1090000;  ///< Its use says whether the pet's stomach took it badly.
constexpr int32_t kSweets = 1090005;
constexpr int32_t kRiceDumpling = 1090006;
constexpr int32_t kCakes[] = {1090007, 1090008, 1090010};
constexpr int32_t kRenameCard = 1090011;
constexpr int32_t kMonsterTimeCard = 101031;

constexpr bool IsCake(int32_t code) {
    return code == kCakes[0] || code == kCakes[1] || code == kCakes[2];
}
}  // namespace PetItemCode

/// The pet clothes and pet items owned. The hall hears the same id as PetChangedNotice and reads nothing of it.
struct PetItemListAck {
    static constexpr MsgId kId = 11015;
    std::vector<CBagItem> items;

    void Fields(CFieldIo& io) { ListOf<uint32_t>(io, items, &CBagItem::FieldsWithoutSlot); }
};

/// Puts a piece of clothing on the pet, or feeds it an item; the rename card carries the new name.
struct PetItemUseReq {
    static constexpr MsgId kId = 11004;
    static constexpr size_t kMaxPetNameBytes = 15;
    int32_t itemCode = 0;
    int32_t petId = 0;
    std::optional<std::string> newName;

    void Fields(CFieldIo& io) {
        io(itemCode, petId);
        if (io.IsReading() ? io.HasMore() : newName.has_value())
            io.Text(newName.emplace(newName.value_or("")), kMaxPetNameBytes);
    }
};

/// One item that a use changed, as the use's answer lists it.
struct PetItemUsed {
    int32_t code = 0;
    int16_t count = 0;
    std::string expiry;
    Currency currency = Currency::GCoins;
    std::string name;
    uint16_t levelLimit = 0;
    uint8_t upset = 0;  ///< Only after the upsetting food.
    int32_t exp = 0;    ///< Only after a cake: the experience that it gave.

    void Fields(CFieldIo& io) {
        io(code, count).Text(expiry, CBagItem::kMaxExpiryBytes)(currency).Text(name, CBagItem::kMaxNameBytes);
        io(levelLimit);
        if (code == PetItemCode::kUpsettingFood) io(upset);
        if (PetItemCode::IsCake(code)) io(exp);
    }
};

struct PetItemUseAck {
    static constexpr MsgId kId = 11005;
    static constexpr int32_t kCakeTooSoon = -11;
    int32_t result = 0;
    std::vector<PetItemUsed> items;
    int32_t minutes = 0;  ///< Until the next cake.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<uint32_t>(io, items);
        else if (result == kCakeTooSoon) io(minutes);
    }
};

using PetItemSellReq = ItemCodeMsg<11016>;

struct PetItemSellAck {
    static constexpr MsgId kId = 11017;
    uint16_t unused = 0;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(unused, result); }
};

/// Renews expired pet clothes by one of the catalogue's offers, by its row.
struct PetClothesRenewReq {
    static constexpr MsgId kId = 7010;
    int32_t optionId = 0;

    void Fields(CFieldIo& io) { io(optionId); }
};

using PetClothesRenewAck = ResultValueMsg<7011, uint32_t>;

struct PetEvolveReq {
    static constexpr MsgId kId = 11024;
    int32_t petId = 0;

    void Fields(CFieldIo& io) { io(petId); }
};

struct PetMotionLearnReq {
    static constexpr MsgId kId = 11026;
    int32_t petId = 0;
    uint8_t motion = 0;

    void Fields(CFieldIo& io) { io(petId, motion); }
};

/// What became of a pet: its state or its new stage (11025, which the hall hears too), or the motion that it learned.
template <MsgId Id>
struct PetChangeAck {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    int32_t pet = 0;
    uint8_t value = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(pet, value);
    }
};

using PetMotionLearnAck = PetChangeAck<11027>;

/*
 * Each message about the player's babies is a struct or alias tied to its number by kId, and its
 * Fields method passes the members to CFieldIo in wire order. The order of the names in Fields is
 * thus the wire format, whatever the order of the declarations. Requests have even ids and each
 * answer has the next odd one.
 */
#pragma once

#include "net/msg/Item.h"
#include "net/msg/PlayerData.h"

// The own babies: their records, breeding, naming, carrying, their status and the items used on them.

using BabyListReq = EmptyMsg<11500>;

struct BabyListAck {
    static constexpr MsgId kId = 11501;
    int32_t result = 0;
    std::vector<CBabyInfo> babies;

    void Fields(CFieldIo& io) {
        io(result);
        // On failure the message ends after result, so babies keeps what it held before. The count
        // travels as a uint8_t, which limits the list to 255.
        if (result == 0) ListOf<uint8_t>(io, babies);
    }
};

/// Feeds one breeding item to the baby that is being bred.
struct BabyFeedReq {
    static constexpr MsgId kId = 11502;
    static constexpr int32_t kFatherItem = 1120001, kMotherItem = 1120002;
    int32_t itemCode = 0;

    void Fields(CFieldIo& io) { io(itemCode); }
};

using BabyFeedAck = ResultMsg<11503>;

struct BabyNameReq {
    static constexpr MsgId kId = 11504;
    int32_t babyId = 0;
    std::string name;

    void Fields(CFieldIo& io) { io(babyId).Text(name, kMaxBabyNameBytes); }
};

using BabyNameAck = ResultMsg<11505>;

/// How the carried baby is.
using BabyStatusReq = EmptyMsg<11506>;

struct BabyStatusAck {
    static constexpr MsgId kId = 11507;
    uint16_t first = 0;
    uint8_t second = 0, third = 0;
    bool tired = false;

    void Fields(CFieldIo& io) { io(first, second, third, tired); }
};

struct BabyCarryReq {
    static constexpr MsgId kId = 11508;
    int32_t babyId = 0;

    void Fields(CFieldIo& io) { io(babyId); }
};

using BabyCarryAck = ResultMsg<11509>;

struct BabyLeaveReq {
    static constexpr MsgId kId = 11510;
    int32_t babyId = 0;

    void Fields(CFieldIo& io) { io(babyId); }
};

using BabyLeaveAck = ResultMsg<11511>;

using BabyItemsReq = EmptyMsg<11512>;

struct BabyItemsAck {
    static constexpr MsgId kId = 11513;
    std::vector<CBagItem> items;

    // These rows use the bag item's layout without a slot, and their count is an int32_t, unlike
    // the one byte in BabyListAck.
    void Fields(CFieldIo& io) { ListOf<int32_t>(io, items, &CBagItem::FieldsWithoutSlot); }
};

struct BabyItemUseReq {
    static constexpr MsgId kId = 11514;
    int32_t itemCode = 0;
    int32_t babyId = 0;

    void Fields(CFieldIo& io) { io(itemCode, babyId); }
};

struct BabyItemUseAck {
    static constexpr MsgId kId = 11515;
    int32_t result = 0;
    bool upset = false;  ///< The food did the baby no good.

    void Fields(CFieldIo& io) {
        io(result);
        // The flag travels only on success. After a failure upset is still false in a fresh
        // struct, so result must be tested first.
        if (result == 0) io(upset);
    }
};

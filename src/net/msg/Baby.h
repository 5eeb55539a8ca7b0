#pragma once

#include "net/msg/Item.h"
#include "net/msg/PlayerData.h"

using BabyListReq = EmptyMsg<11500>;

struct BabyListAck {
    static constexpr MsgId kId = 11501;
    int32_t result = 0;
    std::vector<CBabyInfo> babies;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<uint8_t>(io, babies);
    }
};

using BabyItemsReq = EmptyMsg<11512>;

struct BabyItemsAck {
    static constexpr MsgId kId = 11513;
    std::vector<CBagItem> items;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, items, &CBagItem::FieldsWithoutSlot); }
};

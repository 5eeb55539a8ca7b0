#pragma once

#include "net/msg/Shapes.h"

// What the server tells the item mall beside its sale list: the pet's and the level's discounts, the own equipment and
// the vouchers.

/// The catalogue has changed; the mall lays out its list again.
using CatalogueNotice = EmptyMsg<5001>;

/// Whether the own pet may lower the next price, and by how much.
struct PetDiscountNotice {
    static constexpr MsgId kId = 5022;
    static constexpr uint8_t kUsable = 0, kUsedToday = 1, kTooTired = 2;
    uint8_t state = 254;
    int32_t percent = 100;  ///< Of the price.

    void Fields(CFieldIo& io) { io(state, percent); }
};

using EquippedListReq = EmptyMsg<5025>;

/// What the own player wears, in no particular order.
struct EquippedListAck {
    static constexpr MsgId kId = 5026;
    std::vector<int32_t> codes;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, codes); }
};

/// The discount that a new level gives on the next purchase; 0 for none.
struct LevelDiscountNotice {
    static constexpr MsgId kId = 5027;
    uint8_t percent = 0;  ///< Of the price.

    void Fields(CFieldIo& io) { io(percent); }
};

/// How many vouchers the player owns; asked again after each purchase.
using VoucherCountReq = EmptyMsg<63442>;

struct VoucherCountAck {
    static constexpr MsgId kId = 63443;
    int32_t result = 0;
    uint8_t count = 0;  ///< After 0 only.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(count);
    }
};

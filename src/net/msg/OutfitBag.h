#pragma once

#include "net/msg/Shapes.h"

// Buying, in one purchase, what another player wears.

/// The chosen price options, by their goods ids. Goes through the security-password gate.
struct OutfitPurchaseReq {
    static constexpr MsgId kId = 5020;
    std::vector<int32_t> goods;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, goods); }
};

struct OutfitPurchaseAck {
    static constexpr MsgId kId = 5021;
    static constexpr int32_t kTooFewCoins = -3;
    static constexpr int32_t kOtherGender = -8;
    int32_t result = 0;
    int32_t fameGained = 0;  ///< After 0 only.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(fameGained);
    }
};

using OutfitDiscountReq = EmptyMsg<5023>;

/// From an M-coin total of `threshold` on, every price of the purchase counts `percent` per cent.
struct OutfitDiscountAck {
    static constexpr MsgId kId = 5024;
    static constexpr size_t kMaxNoticeBytes = 127;
    uint8_t percent = 100;
    int32_t threshold = 0;
    std::string notice;  ///< The bag's marquee.

    void Fields(CFieldIo& io) { io(percent, threshold).Text(notice, kMaxNoticeBytes); }
};

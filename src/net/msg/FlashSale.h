#pragma once

#include "net/msg/Shop.h"

// The item mall's flash sale: one product at a time at a price of its own, for a period that the server keeps.

/// Below it the sale period has not begun; then it runs, then it is over.
enum class SalePeriod : uint8_t { Running = 7, Over = 8 };

constexpr bool IsSaleWaiting(uint8_t state) {
    return state < static_cast<uint8_t>(SalePeriod::Running);
}
/// Waiting or running: the states that carry a countdown and products.
constexpr bool HasSaleCountdown(uint8_t state) {
    return state <= static_cast<uint8_t>(SalePeriod::Running);
}

using SaleListReq = EmptyMsg<59002>;

/// The product on sale now and the one that follows it, with their prices and pieces.
struct SaleProducts {
    int32_t productId = 0;
    int32_t left = 0;    ///< Pieces still for sale.
    int32_t canBuy = 0;  ///< Pieces that the player may still buy.
    int32_t total = 0;   ///< Pieces of this round.
    int32_t price = 0;   ///< In M coins.
    int32_t nextProductId = 0;
    int32_t nextLeft = 0;
    int32_t nextCount = 0;
    int32_t nextPrice = 0;

    void Fields(CFieldIo& io) {
        io(productId, left, canBuy, total, price, nextProductId, nextLeft, nextCount, nextPrice);
    }
};

struct SaleListAck {
    static constexpr MsgId kId = 59003;
    int32_t result = 0;
    uint8_t state = 0;
    SaleProducts products;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(state);
        if (HasSaleCountdown(state)) io(products);
    }
};

using SaleStateReq = EmptyMsg<59004>;

struct SaleStateAck {
    static constexpr MsgId kId = 59005;
    int32_t result = 0;
    uint8_t state = 0;
    int32_t seconds = 0;              ///< To the start while waiting, to the end while running.
    int32_t productId = 0, left = 0;  ///< While running.

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(state);
        if (HasSaleCountdown(state)) io(seconds);
        if (state == static_cast<uint8_t>(SalePeriod::Running)) io(productId, left);
    }
};

/// Goes through the security-password gate. Answered as BuyAck is, with the sale's own refusals.
struct SaleBuyReq {
    static constexpr MsgId kId = 59000;
    int32_t productCode = 0;

    void Fields(CFieldIo& io) { io(productCode); }
};

struct SaleBuyAck : BuyAck {
    static constexpr MsgId kId = 59001;

    static SaleBuyAck Example() { return {BuyAck::Example()}; }
};

/// What a sold-out or limited sale refuses with, in 59001 and 59007 (`SaleGiftAck`).
namespace SaleRefusal {
constexpr int32_t kSoldOut = -102;
constexpr int32_t kLimitReached = -103;
}  // namespace SaleRefusal

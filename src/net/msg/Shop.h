#pragma once

#include "net/msg/Shapes.h"

// Buying from the sale list.

/// Goes through the security-password gate.
struct BuyReq {
    static constexpr MsgId kId = 5002;
    int32_t productCode = 0;
    uint8_t fromRecommendation = 0;
    uint8_t vouchers = 0;

    void Fields(CFieldIo& io) { io(productCode, fromRecommendation, vouchers); }
};

struct BuyAck {
    static constexpr MsgId kId = 5003;
    int32_t result = 0;
    int32_t fameGained = 0;
    int32_t itemCode = 0;  ///< What was bought.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(fameGained, itemCode);
    }
};

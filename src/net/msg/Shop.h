#pragma once

#include <optional>

#include "net/msg/Shapes.h"

// Buying from the sale list.

/// Goes through the security-password gate. A pet bought with a name carries it at the end.
struct BuyReq {
    static constexpr MsgId kId = 5002;
    int32_t productCode = 0;
    uint8_t fromRecommendation = 0;
    uint8_t vouchers = 0;
    std::optional<std::string> petName;

    void Fields(CFieldIo& io) { io(productCode, fromRecommendation, vouchers).Trailing(petName); }
};

struct BuyAck {
    static constexpr MsgId kId = 5003;
    int32_t result = 0;
    int32_t fameGained = 0;
    /// What was bought. A purchase that is not worn at once (a pet, a pet's item, a house's item, a bundle) may end
    /// after the fame.
    std::optional<int32_t> itemCode;

    static BuyAck Example() { return {.itemCode = 0}; }
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(fameGained).Trailing(itemCode);
    }
};

/// A friend is to pay: the server mails them the bill. Through the security-password gate.
struct BillReq {
    static constexpr MsgId kId = 5016;
    std::string payer;
    int32_t productCode = 0;
    std::optional<std::string> petName;

    void Fields(CFieldIo& io) { io(payer, productCode).Trailing(petName); }
};

struct BillAck : ResultMsg<5017> {};

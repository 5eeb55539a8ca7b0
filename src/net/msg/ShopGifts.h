#pragma once

#include "net/msg/Shapes.h"

// Giving from the sale list: an item, a pet or a bundle goes to another player with a short letter.

namespace GiftLimit {
/// A letter's message must stay below this many bytes.
constexpr size_t kMessageBytes = 150;
constexpr size_t kTitleBytes = 40;
}  // namespace GiftLimit

/// Goes through the security-password gate.
struct GiftReq {
    static constexpr MsgId kId = 5008;
    std::string recipient, title, message;
    int32_t productCode = 0;
    uint8_t reserved = 0;

    void Fields(CFieldIo& io) {
        io.Text(recipient, kMaxNicknameBytes).Text(title, GiftLimit::kTitleBytes);
        io.Text(message, GiftLimit::kMessageBytes)(productCode, reserved);
    }
};

struct GiftAck {
    static constexpr MsgId kId = 5009;
    static constexpr int32_t kNoSuchPlayer = 1, kMailboxFull = 4, kUnknownProduct = -1, kTooFewCoins = -3,
                             kDatabaseError = -5, kGCoinProduct = -6, kPartner = -12;
    int32_t result = 0;
    int32_t fameGained = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(fameGained);
    }
};

/// The flash sale's product as a gift, at the sale's price; through the security-password gate.
struct SaleGiftReq {
    static constexpr MsgId kId = 59006;
    std::string recipient, title, message;
    int32_t productCode = 0;

    void Fields(CFieldIo& io) {
        io.Text(recipient, kMaxNicknameBytes).Text(title, GiftLimit::kTitleBytes);
        io.Text(message, GiftLimit::kMessageBytes)(productCode);
    }
};

/// As a gift's answer; it also refuses with the flash sale's own codes: sold out, or the player's share bought.
struct SaleGiftAck : GiftAck {
    static constexpr MsgId kId = 59007;
    static constexpr int32_t kSoldOut = -102, kLimitReached = -103;
};

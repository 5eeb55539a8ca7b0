/*
 * Brings changes of the sale list to the client: one exchange compares versions, and two others
 * fetch the suits and the item rows in chunks. Suit chunks are asked for by index and item chunks
 * by a row id. Both chunk answers carry a more flag along with their rows.
 */
#pragma once

#include "net/msg/Item.h"

// Keeping the client's copy of the sale list up to date.

constexpr size_t kSuitPartCount = 6;

struct SuitChunkReq {
    static constexpr MsgId kId = 5010;
    int32_t index = 0;

    void Fields(CFieldIo& io) { io(index); }
};

struct SuitPartOffer {
    int32_t code = -1;
    int16_t pieces = 0;
    int16_t days = 0;

    void Fields(CFieldIo& io) { io(code, pieces, days); }
};

struct SuitOffer {
    int32_t code = -1;
    // The number of parts is fixed, so changing kSuitPartCount changes the wire format. A suit's
    // values take 4 + 6 * 8 = 52 bytes.
    std::array<SuitPartOffer, kSuitPartCount> parts;

    void Fields(CFieldIo& io) { io(code, parts); }
};

struct SuitChunkAck {
    static constexpr MsgId kId = 5011;
    int32_t index = 0;
    bool more = false;
    std::vector<SuitOffer> suits;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io(index), suits, &SuitOffer::Fields, more); }
};

struct ItemVersionReq {
    static constexpr MsgId kId = 5012;
    int32_t version = 0;

    void Fields(CFieldIo& io) { io(version); }
};

struct ItemVersionAck {
    static constexpr MsgId kId = 5013;
    int32_t version = 0;
    int32_t download = 0;  ///< Not 0: the rows have changed.

    // Four bytes are passed over after each value, so download starts at byte 8 and the whole
    // message takes 16.
    void Fields(CFieldIo& io) { io(version).Skip(4)(download).Skip(4); }
};

struct ItemChunkReq {
    static constexpr MsgId kId = 5014;
    int32_t afterRowId = 0;

    void Fields(CFieldIo& io) { io(afterRowId); }
};

struct ItemOffer {
    int32_t rowId = -1;
    bool listed = true;
    int32_t code = -1;
    Currency currency = Currency::GCoins;
    int32_t price = 0;
    std::string taggedName;
    int16_t pieces = -1;
    int16_t days = -1;
    uint16_t level = 0;
    uint8_t rate = 100;

    // The name varies in length, so pieces and the fields after it have no fixed offset in a row.
    void Fields(CFieldIo& io) { io(rowId, listed, code, currency, price, taggedName, pieces, days, level, rate); }
};

struct ItemChunkAck {
    static constexpr MsgId kId = 5015;
    bool more = false;
    std::vector<ItemOffer> offers;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, offers, &ItemOffer::Fields, more); }
};

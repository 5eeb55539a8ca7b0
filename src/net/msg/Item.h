#pragma once

#include "net/msg/Shapes.h"

// What the player owns.

enum class Currency : uint8_t { GCoins = 0, MCoins = 1, Points = 4, GoldLeaves = 6 };
enum class ItemGender : uint8_t { Female, Male, Both };

/// One owned item. Shorter forms of it leave fields out and keep the order of the rest.
struct CBagItem {
    static constexpr size_t kMaxExpiryBytes = 20;
    static constexpr size_t kMaxNameBytes = 50;
    static constexpr int16_t kNotCounted = -1;

    int16_t slot = 0;  ///< Its position in the bag; -1 and -2 are in the wardrobe.
    int32_t code = 0;
    int16_t count = 0;
    std::string expiry = "\n";  ///< In the server's words.
    std::string name = "\n";
    uint16_t levelLimit = 1;
    Currency priceKind = Currency::GCoins;
    bool expired = false;
    bool equipped = false;

    bool IsInWardrobe() const { return slot == -1 || slot == -2; }

    void FieldsWithoutSlot(CFieldIo& io) {
        io(code, count, expired).Text(expiry, kMaxExpiryBytes)(priceKind);
        io.Text(name, kMaxNameBytes)(levelLimit, equipped);
    }
    void Fields(CFieldIo& io) {
        io(slot);
        FieldsWithoutSlot(io);
    }
};

struct ItemListReq {
    static constexpr MsgId kId = 7000;
    int32_t after = 0;  ///< The code of the last item received; 0 asks for the first part.

    void Fields(CFieldIo& io) { io(after); }
};

/// One part of the list of clothes.
struct ItemListAck {
    static constexpr MsgId kId = 7001;
    bool first = true;
    std::vector<CBagItem> items;
    bool more = false;

    void Fields(CFieldIo& io) {
        ListOf<int32_t>(io, items, &CBagItem::Fields, first);
        io(more);
    }
};

using BagListReq = EmptyMsg<7017>;

/// Tools, cards and everything else that is not worn.
struct BagListAck {
    static constexpr MsgId kId = 7018;
    int32_t certificate = 0;  ///< The couple certificate in use.
    std::vector<CBagItem> items;

    void Fields(CFieldIo& io) {
        io(certificate).Skip(1);
        ListOf<int32_t>(io, items);
    }
};

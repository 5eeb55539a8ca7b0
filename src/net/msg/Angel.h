#pragma once

#include "net/msg/Shapes.h"

// The angels: their levels and devotion, wishes made with bouquets, the public lists of wishes and of the gifts they
// brought, and the gifts the angels may grant.

/// Which angel a wish or a list is for.
enum class AngelSide : uint8_t { Light = 0, Dark = 1, None = 2 };

using AngelStatusReq = EmptyMsg<57000>;

/// One angel's standing with the player.
struct AngelStanding {
    uint8_t level = 0;  ///< 1 to 5.
    int32_t devotion = 0;

    void Fields(CFieldIo& io) { io(level, devotion); }
};

struct AngelStatusAck {
    static constexpr MsgId kId = 57001;
    /// How far the other angel's devotion falls on a wish.
    enum Penalty : uint8_t { kFivePoints = 0, kOnePoint = 1, kNoFall = 2 };

    int32_t result = 0;
    AngelStanding light, dark;
    int32_t bouquets = 0;
    uint8_t penalty = kFivePoints;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(light, dark, bouquets, penalty);
    }
};

struct WishReq {
    static constexpr MsgId kId = 57007;
    static constexpr uint8_t kKind = 3;  ///< The server's own constant.

    AngelSide angel = AngelSide::Light;
    uint8_t kind = kKind;
    bool quick = false;  ///< A wish without content.
    bool silent = false;
    bool couple = false;
    std::string content;

    void Fields(CFieldIo& io) { io(angel, kind, quick, silent, couple, content); }
};

struct WishAck {
    static constexpr MsgId kId = 57008;
    static constexpr int32_t kNoBouquets = -2, kTooLong = -4, kBouquetPack = -5;

    int32_t result = 0;
    uint8_t unused = 0;
    /// An item code when 0 or more; below, a kind of amount in ranges of 100000.
    int32_t reward = 0;
    std::string itemName;
    int32_t amount = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(unused, reward);
        if (reward >= 0) io.Text(itemName, kItemNameBytes);
        else io(amount);
    }

    static constexpr size_t kItemNameBytes = 259;
};

/// A row of either public list.
struct WishRow {
    static constexpr size_t kTextBytes = 259;
    std::string text1, text2, text3;

    void Fields(CFieldIo& io) { io.Text(text1, kTextBytes).Text(text2, kTextBytes).Text(text3, kTextBytes); }
    bool operator==(const WishRow&) const = default;
};

struct WishListReq {
    static constexpr MsgId kId = 57011;
    AngelSide side = AngelSide::Light;
    int32_t page = 0;

    void Fields(CFieldIo& io) { io(side, page); }
};

/// A page of the public rows. The wish list's has a byte more before the total; each has one before the count.
template <MsgId Id, bool LeadingByte>
struct WishPageAck {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    int32_t total = 0;
    std::vector<WishRow> rows;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        uint8_t unused = 0;
        if constexpr (LeadingByte) io(unused);
        io(total, unused);
        ListOf<int32_t>(io, rows);
    }
};

using WishListAck = WishPageAck<57012, true>;

struct WishGiftListReq {
    static constexpr MsgId kId = 57013;
    int32_t page = 0;

    void Fields(CFieldIo& io) { io(page); }
};

using WishGiftListAck = WishPageAck<57014, false>;

using AngelGiftsReq = EmptyMsg<57019>;

constexpr size_t kAngelGiftCount = 11;

struct AngelGiftsAck {
    static constexpr MsgId kId = 57020;
    /// For players whose gender byte is 1, and for the others.
    struct Gift {
        int32_t male = 0, female = 0;
        void Fields(CFieldIo& io) { io(male, female); }
    };
    std::array<Gift, kAngelGiftCount> gifts{};

    void Fields(CFieldIo& io) { io(gifts); }
};

/// Asks to be certified at the next angel level.
struct AngelCertifyReq {
    static constexpr MsgId kId = 12202;
    uint8_t level = 0;

    void Fields(CFieldIo& io) { io(level); }
};

/// 1: the points are too few.
using AngelCertifyAck = ResultMsg<12203>;

#pragma once

#include "net/msg/Shapes.h"

// The stars of a player's agency.

/// A star's name is at most this long.
constexpr size_t kMaxStarNameBytes = 19;

enum class StarState : int32_t { Idle, Studying, Producing, OnTheStreet };

/// A star as the list of stars gives it. Attributes are singing, acting and dancing.
struct StarSheet {
    int32_t id = 0;
    std::string name;
    std::array<float, 3> attr{};
    std::array<float, 3> growth{};
    int32_t gender = 0;
    int32_t level = 1;
    int32_t exp = 0;
    StarState state = StarState::Idle;

    void Fields(CFieldIo& io) { io(id).Text(name, kMaxStarNameBytes)(attr, growth, gender, level, exp, state); }
};

using StarListReq = EmptyMsg<63003>;

struct StarListAck {
    static constexpr MsgId kId = 63004;
    int32_t result = 0;
    std::vector<StarSheet> stars;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, stars);
    }
};

using StarItemsReq = EmptyMsg<63005>;

// What the stars wear. A slot code modulo 100 is the costume's type: 0 head, 1 upper clothes, 2 lower clothes, 3 shoes.

/// Four item codes, in the order of the types.
using StarOutfit = std::array<int32_t, 4>;

struct StarItemRow {
    std::string starName;
    int32_t slot = 0;
    int32_t itemCode = 0;
    int32_t worn = 0;       ///< 1 worn, 0 only owned.
    int32_t remaining = 0;  ///< 0 or less has expired.

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes)(slot, itemCode, worn, remaining); }
};

struct StarItemsAck {
    static constexpr MsgId kId = 63006;
    int32_t result = 0;
    StarOutfit maleOutfit{}, otherOutfit{};  ///< The default outfits: of gender 1, and of every other.
    std::vector<StarItemRow> items;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io(maleOutfit, otherOutfit), items);
    }
};

/// Puts an item on, or takes it off (StarTakeOffReq).
struct StarWearReq {
    static constexpr MsgId kId = 63013;
    std::string starName;
    int32_t itemCode = 0;
    int32_t slot = 0;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes)(itemCode, slot); }
};

/// 2: the item has to be renewed first.
using StarWearAck = ResultMsg<63014>;

struct StarTakeOffReq : StarWearReq {
    static constexpr MsgId kId = 63015;
};

using StarTakeOffAck = ResultMsg<63016>;

/// Buys or renews a costume for one star.
struct StarBuyItemReq {
    static constexpr MsgId kId = 63019;
    std::string starName;
    int32_t productId = 0;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes)(productId); }
};

struct StarBuyItemAck {
    static constexpr MsgId kId = 63020;
    int32_t result = 0;  ///< 1 no such star, 2 too little money.
    std::string starName;
    int32_t slot = 0, productId = 0, worn = 0, remaining = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(starName, kMaxStarNameBytes)(slot, productId, worn, remaining);
    }
};

#pragma once

#include "net/msg/Item.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Plant.h"

// The facts of a player's love house as anyone may ask for them, and letting a garment go for alchemy materials.

using HouseFactsReq = NameMsg<2080>;

/// The love house of the named player. Its facts are the record of the own house's information, in another order.
struct HouseFactsAck {
    static constexpr MsgId kId = 2081;
    int32_t result = 0;  ///< 0 when the server found the player.
    int32_t house = -1;  ///< 0 when the player has no love house.
    /// `closed` tells that a dissolution is pending, and `word` is the id of the resident who asked for it.
    HouseInformation facts;
    std::vector<PotEntry> plants;  ///< As sent; numbers outside the garden are the reader's to skip.
    int32_t harvested = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(house);
        if (house == 0) return;
        io(facts.district).Text(facts.text, kMaxHouseTextBytes).Text(facts.date, 10)(facts.type);
        io.Text(facts.roommate, kMaxNicknameBytes)(facts.closed, facts.word);
        ListOf<int32_t>(io, plants);
        io(harvested);
    }
};

/// Lets a permanent garment go; the server answers with the materials it gave.
using AvatarDepartReq = ItemCodeMsg<2143>;

struct AvatarDepartAck {
    static constexpr MsgId kId = 2144;
    static constexpr size_t kPairs = 3;

    struct Material {
        uint8_t kind = 0;  ///< 0 to 26, as the alchemy numbers them.
        uint8_t count = 0;

        void Fields(CFieldIo& io) { io(kind, count); }
    };

    int32_t result = 0;
    std::array<Material, kPairs> materials{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(materials);
    }
};

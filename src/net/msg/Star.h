#pragma once

#include "net/msg/Shapes.h"

// The stars of a player's agency.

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

    void Fields(CFieldIo& io) { io(id).Text(name, 19)(attr, growth, gender, level, exp, state); }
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

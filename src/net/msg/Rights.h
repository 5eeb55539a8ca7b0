#pragma once

#include "net/msg/Shapes.h"

// The rights game, as far as one player acts on another. A result of 0 is success.

enum class RightsRole : int32_t { None, Commoner, Master, Slave };

using RightsSelfStatusReq = EmptyMsg<63401>;

struct RightsSelfStatusAck {
    static constexpr MsgId kId = 63402;
    int32_t result = 0;
    RightsRole role = RightsRole::None;
    int32_t confusionsLeft = 0, rescuesLeft = 0;
    int32_t confusionPotions = 0, soberPotions = 0;
    int32_t attendantCapacity = 0, attendants = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(role, confusionsLeft).Skip(4)(rescuesLeft).Skip(4)(confusionPotions, soberPotions).Skip(8);
        io(attendantCapacity, attendants);
    }
};

using RightsTargetStatusReq = NameMsg<63405>;

struct RightsTargetStatusAck {
    static constexpr MsgId kId = 63406;
    int32_t result = 0;
    RightsRole role = RightsRole::None;
    int32_t confusedToday = 0, rescuedToday = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(role, confusedToday, rescuedToday);
    }
};

using ConfuseReq = NameMsg<63407>;
using ConfuseAck = ResultMsg<63408>;
using RescueReq = NameMsg<63409>;
using RescueAck = ResultMsg<63410>;

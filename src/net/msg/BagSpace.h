/*
 * Asks for more bag room in one message, which carries 200 or 400 as an int32_t.
 */
#pragma once

#include "net/Msg.h"

enum class BagSpace : int32_t { Wardrobe = 200, Items = 400 };

/// Buys more room.
struct ExpandBagReq {
    static constexpr MsgId kId = 7008;
    BagSpace space = BagSpace::Wardrobe;

    void Fields(CFieldIo& io) { io(space); }
};

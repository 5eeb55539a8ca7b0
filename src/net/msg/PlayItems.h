#pragma once

#include "net/msg/Shapes.h"

// The item battle of a match: items that the players pick up from their notes and use on each other.

/// An item used by `user` on `target` (the user's own slot for an item on themselves). `passedOn` is 1 when an item
/// that catches attacks sends one on.
template <MsgId Id>
struct ItemStrike {
    static constexpr MsgId kId = Id;
    uint8_t user = 0;
    uint8_t target = 0;
    uint8_t kind = 0;
    uint8_t passedOn = 0;

    void Fields(CFieldIo& io) { io(user, target, kind, passedOn); }
};

using ItemUseReq = ItemStrike<4048>;
using ItemUseNotice = ItemStrike<4049>;
/// The own player's warning is over and the attack of `user` has hit.
using ItemHitReq = ItemStrike<4052>;
using ItemHitNotice = ItemStrike<4053>;

/// An item's effect on the own player has ended. For an attack, the share in percent of the notes played perfect or
/// cool meanwhile; 0 for an item on oneself.
struct ItemEndReq {
    static constexpr MsgId kId = 4050;
    uint8_t slot = 0;
    uint8_t kind = 0;
    uint8_t percent = 0;

    void Fields(CFieldIo& io) { io(slot, kind, percent); }
};

/// An item's effect on a player has ended.
struct ItemEndNotice {
    static constexpr MsgId kId = 4051;
    uint8_t slot = 0;
    uint8_t kind = 0;

    void Fields(CFieldIo& io) { io(slot, kind); }
};

/// An item on the own player has caught an attack.
using ItemCaughtReq = EmptyMsg<4054>;

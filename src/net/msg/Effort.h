#pragma once

#include "net/msg/Shapes.h"

// The achievements of the player card: which of them a player owns, and the six slots in which the own player wears
// them.

/// The achievements of the player of that nickname.
using EffortListReq = NameMsg<54120>;

struct OwnedEffort {
    /// The card keeps no more of a term.
    static constexpr size_t kMaxTermBytes = 63;

    int32_t key = 0;
    std::string term;  ///< Until when the player has it.
    uint8_t slot = 0;  ///< 1 to 6, 0 for none.

    void Fields(CFieldIo& io) { io(key).Text(term, kMaxTermBytes)(slot); }
};

struct EffortListAck {
    static constexpr MsgId kId = 54121;
    int32_t unused = 0;
    std::vector<OwnedEffort> efforts;

    void Fields(CFieldIo& io) {
        io(unused);
        ListOf<int32_t>(io, efforts);
    }
};

/// An achievement and the slot it goes into or comes out of.
struct EffortInSlot {
    int32_t key = 0;
    uint8_t slot = 0;

    void Fields(CFieldIo& io) { io(key, slot); }
};

/// Into a free slot; the own player's only.
struct EffortEquipReq {
    static constexpr MsgId kId = 54122;
    EffortInSlot effort;

    void Fields(CFieldIo& io) { io(effort); }
};
using EffortEquipAck = ResultValueMsg<54123, EffortInSlot>;

struct EffortTakeOffReq {
    static constexpr MsgId kId = 54124;
    uint8_t slot = 0;

    void Fields(CFieldIo& io) { io(slot); }
};
using EffortTakeOffAck = ResultValueMsg<54125, EffortInSlot>;

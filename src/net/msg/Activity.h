#pragma once

#include "net/msg/Options.h"
#include "net/msg/Shapes.h"

// Time-limited activities and their prizes.

/// Says which version of the prize file the client has.
using ActPrizeFileReq = NameMsg<2088, 10>;

/// A piece of the prize file; or just one of the two states that say the client's copy is current.
struct ActPrizeFileAck : FilePiece {
    static constexpr MsgId kId = 2089;
    static constexpr bool IsCurrent(int32_t state) { return state == 0 || state == -1; }
};

struct ActivityCounterAck {
    static constexpr MsgId kId = 2121;
    bool counted = false;
    int32_t count = 0;

    void Fields(CFieldIo& io) {
        io(counted);
        if (counted) io(count);
    }
};

/// A prize won during a song.
struct ActPrizeNote {
    int32_t kind = 0;
    int32_t value = 0;     ///< For kinds below 2.
    uint8_t a = 0, b = 0;  ///< For the others.

    void Fields(CFieldIo& io) {
        io(kind);
        if (kind < 2) io(value);
        else io(a, b);
    }
};

/// A prize won during a song, as the server announces it.
struct ActPrizeNotice : ActPrizeNote {
    static constexpr MsgId kId = 2097;
};

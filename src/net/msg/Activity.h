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

/// The player's progress in the running activities.
struct ActivityProgressAck {
    static constexpr MsgId kId = 2091;
    uint32_t unused = 0;
    /// Three counts of games of three decimal digits each, the first in the millions.
    uint32_t counts = 0;

    void Fields(CFieldIo& io) { io(unused, counts); }
};

/// Exchanges what an activity has gathered for one of its prizes, which comes by mail.
struct ActivityExchangeReq {
    static constexpr MsgId kId = 2094;
    uint32_t activity = 0;  ///< 0 and 1 the two activities, 2 the online one.
    uint32_t prize = 0;
    uint32_t kind = 0;  ///< The prize's way of exchange; 0 for a choice among three.

    void Fields(CFieldIo& io) { io(activity, prize, kind); }
};

struct ActivityExchangeAck {
    static constexpr MsgId kId = 2095;
    static constexpr int32_t kCharmKind = 2;
    int32_t result = 0;
    uint32_t kind = 0;
    std::string text;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(kind, text);
    }
};

/// The prize that an exchange has won, or why there is none.
struct ActivityPrizeAck {
    static constexpr MsgId kId = 2123;
    static constexpr size_t kMaxNameBytes = 63;
    int32_t result = 0;
    std::string name;
    int32_t error = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(name, kMaxNameBytes);
        else io(error);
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

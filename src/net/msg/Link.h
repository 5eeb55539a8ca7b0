#pragma once

#include "net/Msg.h"

// Messages that keep the connection itself going.

/// Sent by the server on connecting and about once a second. It never reaches a message handler.
struct ServerClock {
    static constexpr MsgId kId = 0;
    uint32_t nowMs = 0;

    void Fields(CFieldIo& io) { io(nowMs); }
};

/// Sent once a minute after logging in.
struct KeepAlive {
    static constexpr MsgId kId = 2100;
};

struct ServerProbe {
    static constexpr MsgId kId = 10000;
};

struct ServerProbeAck {
    static constexpr MsgId kId = 10001;
};

/// How long the player has been online in all.
struct OnlineMinutes {
    static constexpr MsgId kId = 2101;
    int32_t minutes = 0;

    void Fields(CFieldIo& io) { io(minutes); }
};

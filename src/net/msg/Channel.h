#pragma once

#include "net/msg/Shapes.h"

// What the selection screen asks for, besides the server list.

using OptionsReq = EmptyMsg<2041>;
/// The id means this only outside a channel.
using JudgeScriptReq = EmptyMsg<2073>;

struct EnterChannelReq {
    static constexpr MsgId kId = 1004;
    uint16_t areaId = 0;
    uint16_t serverIndex = 0;

    void Fields(CFieldIo& io) { io(areaId, serverIndex); }
};

struct EnterChannelAck {
    static constexpr MsgId kId = 1005;
    static constexpr int32_t kAdmitted = 0, kRefused = 1;
    static constexpr int32_t kFull = -1, kNoSuchChannel = -2, kNotOpen = -3, kContestTime = -4, kTooPoor = -5;

    int32_t result = kAdmitted;
    int32_t reason = 0;
    uint8_t matchMode = 0;

    /// 0 to 3.
    uint8_t MatchMode() const { return matchMode % 10 <= 3 ? matchMode % 10 : 0; }

    void Fields(CFieldIo& io) {
        io(result);
        if (result == kRefused) io(reason);
        else io(matchMode);
    }
};

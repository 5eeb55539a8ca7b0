#pragma once

#include <vector>

#include "base/Delegate.h"
#include "net/msg/ServerList.h"

class CSession;

/// The channel that a session is in. Reach it as `session.State<ChannelSeat>()`.
struct ChannelSeat {
    bool entered = false;
    uint16_t areaId = 0;
    uint16_t serverIndex = 0;

    bool operator==(const ChannelSeat&) const = default;
};

/// The channels that the server lists. Reach them as `server.State<StandInChannels>()`.
struct StandInChannels {
    std::vector<ServerEntry> channels = {
        {0, 0, "新手一线", 200, 46},     {0, 1, "新手二线", 200, 12},   {0, 2, "新手三线", 200, 3},
        {1, 0, "自由一线", 300, 255, 2}, {1, 1, "自由二线", 300, 140},  {1, 2, "自由三线", 300, 300},
        {2, 0, "高手一线", 100, 61},     {5, 0, "比赛一线", 100, 8},    {6, 0, "闯关一线", 100, 3},
        {7, 0, "搭档一线", 100, 4},      {8, 0, "PK星球一线", 100, 20}, {8, 1, "PK星球二线", 100, 6},
    };

    CDelegateList<CSession&> Entered;
    /// While the session's seat still names the channel. Also when its connection has ended.
    CDelegateList<CSession&> Leaving;
};

#pragma once

#include <vector>

#include "net/msg/ServerList.h"

/// The channels that the server lists. Reach them as `server.State<StandInChannels>()`.
struct StandInChannels {
    std::vector<ServerEntry> channels = {
        {0, 0, "新手一线", 200, 46},     {0, 1, "新手二线", 200, 12},  {0, 2, "新手三线", 200, 3},
        {1, 0, "自由一线", 300, 255, 2}, {1, 1, "自由二线", 300, 140}, {1, 2, "自由三线", 300, 300},
        {2, 0, "高手一线", 100, 61},
    };
};

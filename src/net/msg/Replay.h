#pragma once

#include <vector>

#include "net/msg/RoomTypes.h"
#include "net/msg/Shapes.h"

/// A replay of Kelpo charts needs the keys of its songs again: each section's music id plus kSongIdOffset.
struct ReplayKeysReq {
    static constexpr MsgId kId = 2069;
    std::vector<int32_t> songs;

    void Fields(CFieldIo& io) { io.List<uint8_t>(songs); }
};

/// The chart's and the music bank's key blocks of the replay's song; a result other than 0 refuses them.
struct ReplayKeysAck {
    static constexpr MsgId kId = 2070;
    int32_t result = 0;
    uint8_t unused = 0;
    KeyBlockBytes chartKey{}, bankKey{};

    void Fields(CFieldIo& io) { io(result, unused, chartKey, bankKey); }
};

#pragma once

#include <optional>

#include "net/msg/PlayerData.h"
#include "net/msg/RoomTypes.h"
#include "system/config/SongInfo.h"

class CServerConfig;

struct SongPick {
    int32_t songId = 0;
    uint8_t difficulty = 0;
};

/// The open songs from which a room of that mode draws.
const SongList& SongsToDrawFrom(const CServerConfig& config, PlayMode mode, InputDeviceMode device);

/// Draws with Rand until a song has a level in the band; nothing if none has. In the arrow modes every further draw
/// takes a new difficulty too.
std::optional<SongPick> DrawSong(const SongList& songs, PlayMode mode, LevelBand band, uint8_t difficulty);

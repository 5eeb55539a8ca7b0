#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Places 0 to 5 are the players' seats; the rest are for spectators.
constexpr size_t kSeatCount = 6;
constexpr size_t kPlaceCount = 16;
constexpr uint8_t kNoRoom = 255;
constexpr uint8_t kNoPlace = 255;

enum class SlotState : int32_t {
    Open,
    Occupied,
    Closed,   ///< By the room's master.
    Removed,  ///< Its player was put out of the room.
};

enum class RoomMode : uint8_t {
    Normal = 0,
    MaleFemalePK = 1,
    Partner = 2,
    Tilt = 3,
    ShowTime = 4,  ///< Only on the wire: the client keeps it as Normal with a sub-mode.
    Battle = 5,
    PetDance = 6,
    FamilyBadgeWar = 7,
    GemBattle = 8,
    AngelCertification = 9,
    Free = 11,
};

/// The family of charts that a room plays.
enum class PlayMode : uint8_t { Normal, Tilt, Reverse, MoveUp, Drum, SixKey, Kelpo, Arrow };

/// How the wire says what RoomSpecialMode says.
enum class ModeFamily : uint8_t { None, SkyDance, MonsterHunt, Colour };
enum class RoomSpecialMode : int8_t { None, SkyDance, MonsterHunt, AngelCertification, Colour };

/// The levels from which a room's song is drawn at random.
enum class LevelBand : uint8_t { From1To5, From1To9, From5To9, Any, From5, From9, From13, Off = 255 };

/// Tempo groups are 0 to 4.
constexpr uint8_t kAnyBpmBand = 5;
constexpr uint8_t kNoBpmBand = 255;

/// The songs of the song lists travel with this added to their id.
constexpr int32_t kSongIdOffset = 0xFFFFFF;

constexpr int32_t SongIdToWire(int32_t id) {
    return static_cast<int32_t>(static_cast<uint32_t>(id) + kSongIdOffset);
}
constexpr int32_t SongIdFromWire(int32_t wire) {
    return wire >> 24 == 1 ? wire - kSongIdOffset : wire;
}
/// A top byte of 2 only says that the value is a scene.
constexpr int32_t SceneFromWire(int32_t wire) {
    return wire >> 24 == 2 ? wire & 0xFFFFFF : wire;
}

/// What opens a chart or a music bank, as the start of a game delivers it.
using KeyBlockBytes = std::array<uint8_t, 84>;

#pragma once

#include "base/Error.h"
#include "net/msg/PlayerData.h"
#include "net/msg/Room.h"

// A channel as its lobby sees it: the list of rooms, the ways into one, and who comes and goes.

constexpr size_t kChannelRoomCount = 200;
constexpr size_t kMaxListedHouseNameBytes = 49;

enum class RoomStatus : uint8_t { None, Waiting, Playing };

struct HallRoomEntry {
    uint8_t number = 0;
    RoomStatus status = RoomStatus::None;
    std::string name;
    uint8_t kind = 0;       ///< Picks the room's marker, how its name moves, and whether it is listed first.
    uint32_t orderKey = 0;  ///< Among the rooms that are listed first.
    bool hasPassword = false;
    bool keyboard = true;  ///< Otherwise for dance mats.
    ModeFamily specialKind = ModeFamily::None;
    RoomMode roomMode = RoomMode::Normal;
    PlayMode playMode = PlayMode::Normal;
    uint8_t players = 0, malePlayers = 0, capacity = 0;
    int32_t value = 0;
    uint8_t difficulty = 0;
    bool inHouse = false;
    uint8_t housePicture = 0;  ///< 1 to 4.
    std::string houseName;

    void Fields(CFieldIo& io) {
        io(number, status).Text(name, kMaxRoomNameBytes)(kind, orderKey, hasPassword, keyboard);
        io(specialKind, roomMode, playMode, players, malePlayers, capacity, value, difficulty, inHouse);
        if (inHouse) io(housePicture).Text(houseName, kMaxListedHouseNameBytes);
    }
};

using RoomListReq = EmptyMsg<2002>;

struct RoomListAck {
    static constexpr MsgId kId = 2003;
    bool more = false;
    std::vector<HallRoomEntry> rooms;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, rooms, &HallRoomEntry::Fields, more); }
};

template <MsgId Id>
struct ListedRoomMsg {
    static constexpr MsgId kId = Id;
    HallRoomEntry room;

    void Fields(CFieldIo& io) { io(room); }
};

template <MsgId Id>
struct RoomNumberMsg {
    static constexpr MsgId kId = Id;
    uint8_t number = 0;

    void Fields(CFieldIo& io) { io(number); }
};

using ListedRoomOpened = ListedRoomMsg<2006>;
using ListedRoomChanged = ListedRoomMsg<2020>;
using ListedRoomClosed = RoomNumberMsg<2007>;

struct ListedRoomCounts {
    static constexpr MsgId kId = 2009;
    uint8_t number = 0, players = 0, malePlayers = 0, capacity = 0;

    void Fields(CFieldIo& io) { io(number, players, malePlayers, capacity); }
};

struct ListedRoomSong {
    static constexpr MsgId kId = 2023;
    uint8_t number = 0;
    ModeFamily specialKind = ModeFamily::None;
    int32_t value = 0;
    uint8_t difficulty = 0;

    void Fields(CFieldIo& io) { io(number, specialKind, value, difficulty); }
};

struct ListedRoomSettings {
    static constexpr MsgId kId = 2077;
    uint8_t number = 0;
    std::string name;
    bool hasPassword = false;
    ModeFamily specialKind = ModeFamily::None;
    RoomMode roomMode = RoomMode::Normal;
    PlayMode playMode = PlayMode::Normal;
    int32_t value = 0;
    uint8_t difficulty = 0;
    std::string houseName;

    void Fields(CFieldIo& io) {
        io(number).Text(name, kMaxRoomNameBytes)(hasPassword, specialKind, roomMode, playMode, value, difficulty);
        io.Text(houseName, kMaxListedHouseNameBytes);
    }
};

struct ListedRoomModes {
    static constexpr MsgId kId = 2078;
    uint8_t number = 0;
    RoomMode roomMode = RoomMode::Normal;
    PlayMode playMode = PlayMode::Normal;

    void Fields(CFieldIo& io) { io(number).Skip(1)(roomMode, playMode); }
};

struct ListedRoomKind {
    static constexpr MsgId kId = 2079;
    uint8_t number = 0, kind = 0;

    void Fields(CFieldIo& io) { io(number, kind); }
};

struct CreateRoomReq {
    static constexpr MsgId kId = 2004;
    std::string name, password;
    ModeFamily gameKind = ModeFamily::None;
    bool inLoveHouse = false;

    void Fields(CFieldIo& io) { io.Text(name, kMaxRoomNameBytes)(password, gameKind, inLoveHouse); }
};

/// The results of a CreateRoomAck.
namespace CreateRefusal {
constexpr int32_t kLevelTooLow = -1, kHouseDissolving = -2;
}

struct IntoRoomReq {
    static constexpr MsgId kId = 3002;
    uint8_t number = 0;
    std::string password = {};
    bool invited = false;

    void Fields(CFieldIo& io) { io(number, password, invited); }
};

/// The reasons of an IntoRoomAck.
namespace JoinRefusal {
constexpr int32_t kNoSuchRoom = -1, kFull = -2, kWrongPassword = -3, kPlaying = -4, kLevelTooLow = -6;
}

/// The level that a sky-dance room asks of its players.
constexpr uint16_t kSkyDanceLevel = 10;

/// Invites a player of the lobby into the own room; the server passes it on as 2058.
using StageInviteReq = NameMsg<2057>;

/// Why an invitation was not passed on; there is no answer when it was.
struct StageInviteRefusal {
    static constexpr MsgId kId = 2119;
    static constexpr int32_t kLevelTooLow = -1, kTooPoor = -2;
    int32_t code = 0;

    void Fields(CFieldIo& io) { io(code); }
};

struct StageInviteNotice {
    static constexpr MsgId kId = 2058;
    std::string inviter;
    uint8_t number = kNoRoom;

    void Fields(CFieldIo& io) { io.Text(inviter, kMaxNicknameBytes)(number).Skip(1); }
};

using RoomInfoReq = RoomNumberMsg<2084>;

struct RoomInfoRecord {
    static constexpr MsgId kId = 2085;
    static constexpr uint8_t kChosenSong = 255;

    struct Player {
        uint8_t sex = kFemale;
        std::string name;
        uint16_t level = 0;

        void Fields(CFieldIo& io) { io(sex).Text(name, kMaxNicknameBytes)(level); }
    };

    int32_t result = 0;
    std::string name = {};
    RoomStatus status = RoomStatus::None;
    ModeFamily gameKind = ModeFamily::None;
    bool hasTitle = false;
    std::string title = {};  ///< Shown in place of the name.
    RoomMode roomMode = RoomMode::Normal;
    PlayMode playMode = PlayMode::Normal;
    uint8_t playerCount = 0, capacity = 0, spectators = 0, spectatorCapacity = 0;
    int32_t songId = kSongIdOffset;  ///< In wire form.
    uint8_t difficulty = 0;
    uint8_t songChoice = kChosenSong;
    std::vector<Player> players = {};

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io.Text(name, kMaxRoomNameBytes)(status, gameKind, hasTitle);
        if (hasTitle) io.Skip(1).Text(title, kMaxListedHouseNameBytes);
        io(roomMode, playMode, playerCount, capacity, spectators, spectatorCapacity, songId, difficulty, songChoice);
        io.Items(players, std::min<int64_t>(playerCount, kSeatCount));
    }
};

struct ChannelArrivalNotice {
    static constexpr MsgId kId = 2026;
    PlayerData player;

    void Fields(CFieldIo& io) {
        io.Text(player.m_szName, kMaxNicknameBytes)(player.m_wLevel, player.m_bySex, player.m_byDevice);
        io(player.m_inEffect[BagPosition::Status], player.m_nFame, player.m_byStudent, player.m_byPromoter);
        io(player.m_inEffect[BagPosition::LevelHiding]);
    }
};

using ChannelLeaveNotice = NameMsg<2027>;

/// A player's new location and status item. Only a cached player's is read past the nickname, and the match lobby
/// reads only the location, so the notice may end before either; whoever reads one asks for it.
struct UserStatusNotice {
    static constexpr MsgId kId = 2028;
    std::string name;
    std::optional<uint8_t> location;
    std::optional<int32_t> statusItem;

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes).Trailing(location);
        if (location && io.HasAtLeast(sizeof(int32_t))) io.Trailing(statusItem);
    }

    /// Throw CBadInput when the notice ended before them, so that a screen that reads them drops it whole.
    uint8_t Location() const { return Required(location, "no location"); }
    int32_t StatusItem() const { return Required(statusItem, "no status item"); }
    static UserStatusNotice Example() { return {.location = kInLobby, .statusItem = kNoItem}; }
};

struct LevelHidingNotice {
    static constexpr MsgId kId = 2152;
    std::string name;
    int32_t card = 0;  ///< 0 shows the level again.

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(card); }
};

struct PromoterFlagsNotice {
    static constexpr MsgId kId = 4528;
    std::string name;
    uint8_t student = 0, promoter = 0;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(student, promoter); }
};

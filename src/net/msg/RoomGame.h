#pragma once

#include <optional>

#include "net/msg/Match.h"
#include "net/msg/Pet.h"
#include "net/msg/Room.h"

// What the players of a waiting room do before and at the start of a game: seats, teams, walking, readiness, the
// start itself and the countdown of a match.

/// A match plays up to five songs, one a round.
constexpr size_t kMatchRounds = 5;

/// A seat button sends the place as one byte; the master's click on a figure sends it as four.
struct SeatReq {
    static constexpr MsgId kId = 3008;
    uint8_t place = 0;
    bool wide = false;

    void Fields(CFieldIo& io) {
        if (!wide) return io(place), void();
        auto value = static_cast<int32_t>(place);
        io(value);
        place = static_cast<uint8_t>(value);
    }
};

/// A player in the room has dressed anew.
struct OutfitNotice {
    static constexpr MsgId kId = 3024;
    uint8_t place = 0;
    uint8_t beforeTeam = 0;
    uint8_t bodySize = 0;
    int32_t firstOutfit = 0, photoSticker = 0, secondOutfit = 0, thirdOutfit = 0;
    std::vector<int32_t> items;

    void Fields(CFieldIo& io) {
        io(place, beforeTeam, bodySize, firstOutfit, photoSticker, secondOutfit, thirdOutfit).List<int32_t>(items);
    }
};

/// A player's figure is to be dressed again from the record.
struct RedressNotice {
    static constexpr MsgId kId = 3055;
    uint8_t place = 0;
    int32_t look = 0;

    void Fields(CFieldIo& io) { io(place, look); }
};

struct ActionAck {
    static constexpr MsgId kId = 3035;
    int32_t result = 0;
    int32_t unused = 0;
    uint8_t action = 0;

    void Fields(CFieldIo& io) { io(result, unused, action); }
};

struct ActionNotice {
    static constexpr MsgId kId = 3036;
    uint8_t place = 0;
    uint8_t action = 0;

    void Fields(CFieldIo& io) { io(place, action); }
};

struct TitleNotice {
    static constexpr MsgId kId = 3047;
    std::string name;
    uint8_t title = 0;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(title); }
};

struct OwnTitleAck {
    static constexpr MsgId kId = 4093;
    uint8_t result = 0;
    uint8_t title = 0;

    void Fields(CFieldIo& io) { io(result, title); }
};

/// How a player's pet feels.
struct PetStatusNotice {
    static constexpr MsgId kId = 3033;
    uint8_t place = 0;
    int16_t first = 0, second = 0;

    void Fields(CFieldIo& io) { io(place, first, second); }
};

/// The own pet said a word: the word's number.
using PetWordAck = ResultValueMsg<11029, uint8_t>;

/// Another player's pet said a word.
struct PetWordNotice {
    static constexpr MsgId kId = 3048;
    std::string name;
    int32_t unused = 0;
    uint8_t word = 0;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(unused, word); }
};

/// Our own request behind 4003: the master chooses the stage. Every client of the room hears the notice.
struct SetSceneReq {
    static constexpr MsgId kId = 4002;
    int32_t scene = 0;

    void Fields(CFieldIo& io) { io(scene); }
};

struct TeamReq {
    static constexpr MsgId kId = 4004;
    int32_t team = 0;

    void Fields(CFieldIo& io) { io(team); }
};

/// Our own request behind 4007, in the notice's own layout: the master chooses the mode.
struct SetRoomModeReq {
    static constexpr MsgId kId = 4006;
    RoomModeNotice mode;

    void Fields(CFieldIo& io) { io(mode); }
};

using ReadyReq = EmptyMsg<4008>;
using StartGameReq = EmptyMsg<4010>;
using CoupleStartReq = EmptyMsg<4037>;

/// The start of a game. The first key block is the dance mat's chart, the second the keyboard's. The game room's answer
/// goes on with the room's seed and, for a song that has one, the key block of its music bank.
struct StartGameAck {
    static constexpr MsgId kId = 4011;
    int32_t result = 0;
    KeyBlockBytes matChart{}, keyboardChart{};
    std::optional<uint32_t> seed;
    std::optional<KeyBlockBytes> bank;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(matChart, keyboardChart).Trailing(seed).Trailing(bank);
    }
};

/// A match of men against women: the songs drawn, and the seats of the two groups.
struct PairStartReq {
    static constexpr MsgId kId = 4012;
    static constexpr uint8_t kNoSeat = 255;
    std::array<uint32_t, kMatchRounds> songs{};
    std::array<uint8_t, kSeatCount> seats{};
    uint8_t band = 0;

    void Fields(CFieldIo& io) { io(songs, seats, band); }
};

struct WalkReq {
    static constexpr MsgId kId = 4033;
    WalkPose pose;

    void Fields(CFieldIo& io) { io(pose); }
};

struct WalkNotice {
    static constexpr MsgId kId = 4034;
    uint8_t place = 0;
    WalkPose pose;

    void Fields(CFieldIo& io) { io(place, pose); }
};

/// A match starts. The stage match adds its rounds: a value for each, then the prizes for men and for women. The
/// group of each seat may follow, 0 or 1.
struct MatchStartAck {
    static constexpr MsgId kId = 4041;
    /// The rounds are there when at least their bytes follow the result.
    static constexpr size_t kRoundBytes = 3 * kMatchRounds * sizeof(int32_t);
    int32_t result = 0;
    std::optional<std::array<int32_t, kMatchRounds>> roundValues;
    std::array<int32_t, kMatchRounds> menPrizes{}, womenPrizes{};
    std::optional<std::array<uint8_t, kSeatCount>> groups;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        if (io.IsReading() ? io.HasAtLeast(kRoundBytes) : roundValues.has_value())
            io(roundValues.emplace(roundValues.value_or(std::array<int32_t, kMatchRounds>{})), menPrizes, womenPrizes);
        io.Trailing(groups);
    }
};

/// The key-sequence mode's start: only the seed that every client draws from.
using KeySeqStartAck = ResultValueMsg<4079, uint32_t>;

/// The match room asks for these on entry; the stage-match room sends the first as its countdown signal.
struct MatchSignalReq {
    static constexpr MsgId kId = 2048;
    std::optional<uint8_t> signal;

    void Fields(CFieldIo& io) { io.Trailing(signal); }
};
using MatchRoomInfoReq = EmptyMsg<4039>;

using FavouriteSongsReq = EmptyMsg<3019>;

/// The player's favourite songs, as wire ids.
struct FavouriteSongsAck {
    static constexpr MsgId kId = 3020;
    std::vector<int32_t> songs;

    void Fields(CFieldIo& io) { io.List<int32_t>(songs); }
};

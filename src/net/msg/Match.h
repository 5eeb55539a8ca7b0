#pragma once

#include <optional>

#include "net/msg/Shapes.h"

// The match lobby: the current match period, its bonus, and the services that the lobbies share with it.

/// In the match lobby, the end of the current period; in a match room, the end of its countdown.
using MatchTimeReq = EmptyMsg<2500>;

struct MatchTimeAck {
    static constexpr MsgId kId = 2501;
    uint32_t endTime = 0;  ///< Of the current period, on the server's clock.

    void Fields(CFieldIo& io) { io(endTime); }
};

/// The server has entered the player for the next match; until it ends, the player may not leave.
using MatchSignedUpNotice = EmptyMsg<2508>;
using MatchBonusReq = EmptyMsg<2509>;

struct MatchBonusAck {
    static constexpr MsgId kId = 2510;
    int32_t bonus = 0;

    void Fields(CFieldIo& io) { io(bonus); }
};

/// An empty name asks for the own grade.
using GradeReq = NameMsg<57009>;

struct GradeAck {
    static constexpr MsgId kId = 57010;
    int32_t result = 0;
    int32_t love = 0;  ///< The angel's love, which the player card shows.
    int32_t grade = 0;
    std::string name;  ///< Empty for the own grade.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(love, grade).Text(name, kMaxNicknameBytes);
    }
};

using NameSlotsReq = EmptyMsg<4058>;

struct NameSlotsAck {
    static constexpr MsgId kId = 4059;
    static constexpr size_t kSlotCount = 5;
    /// Nothing where the server has no name to give.
    std::array<std::optional<std::string>, kSlotCount> names;

    void Fields(CFieldIo& io) {
        for (std::optional<std::string>& name : names) {
            int32_t result = name ? 0 : -1;
            io(result);
            if (result != 0) {
                name.reset();
                continue;
            }
            if (!name) name.emplace();
            io.Text(*name, kMaxNicknameBytes);
        }
    }
};

/// In a lobby; the selection screen hears the judge script under the same id.
struct LevelRewardNotice {
    static constexpr MsgId kId = 2074;
    int32_t level = 0;

    void Fields(CFieldIo& io) { io(level); }
};

struct OnlineRewardNotice {
    static constexpr MsgId kId = 2076;
    int32_t minutes = 0;

    void Fields(CFieldIo& io) { io(minutes); }
};

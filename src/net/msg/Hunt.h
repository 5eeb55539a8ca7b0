#pragma once

#include <optional>

#include "net/msg/Shapes.h"

// Hunting monsters, outside a song.

constexpr size_t kMonsterCount = 23;
constexpr int kBallKinds = 3;
/// The hunting balls, by the index that the player selects.
constexpr std::array<int32_t, kBallKinds> kBallItems = {101034, 101033, 101032};

/// One of kBallItems, or kNoItem to put the ball away.
struct EquipBallReq {
    static constexpr MsgId kId = 3057;
    int32_t ballItem = kNoItem;

    void Fields(CFieldIo& io) { io(ballItem); }
};

struct EquipBallAck {
    static constexpr MsgId kId = 3058;
    int32_t result = 0;
    int32_t ballCount = 0;  ///< Of the ball equipped.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(ballCount);
    }
};

struct TameReq {
    static constexpr MsgId kId = 12307;
    uint8_t monster = 0;
    std::optional<std::string> nickname;

    void Fields(CFieldIo& io) {
        io(monster);
        if (io.IsReading() && io.HasMore()) nickname.emplace();
        if (nickname) io.Text(*nickname, 19);
    }
};

using TameAck = ResultMsg<12308>;
using MonsterBookReq = EmptyMsg<12309>;

struct MonsterBookAck {
    static constexpr MsgId kId = 12310;
    /// How far each monster is tamed; -1 for one that has not been seen.
    std::array<int16_t, kMonsterCount> values = Filled<kMonsterCount>(int16_t{-1});

    void Fields(CFieldIo& io) { io(values); }
};

using MonsterDelayCardNotice = EmptyMsg<12311>;

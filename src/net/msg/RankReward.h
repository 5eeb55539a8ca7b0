#pragma once

#include "net/msg/Shapes.h"

// The packs that a place in the overall ranking brings.

/// 0 encouragement, 1 winner, 2 star.
using RankPack = int32_t;

template <MsgId Id>
struct RankPackMsg {
    static constexpr MsgId kId = Id;
    RankPack pack = 0;

    void Fields(CFieldIo& io) { io(pack); }
};

using RankRewardDrawReq = RankPackMsg<55016>;
using RankRewardDrawAck = ResultMsg<55017>;
using RankPrizesReq = RankPackMsg<55018>;

struct RankPrize {
    static constexpr size_t kNameBytes = 51;
    static constexpr int16_t kNone = -1;

    int32_t code = 0;
    int16_t count = kNone;  ///< Not shown when none.
    int16_t days = kNone;   ///< None is for ever.
    std::string name;       ///< May fill its field without an end.

    void Fields(CFieldIo& io) { io(code, count, days).FixedText(name, kNameBytes); }
};

/// What a pack holds.
struct RankPrizesAck {
    static constexpr MsgId kId = 55019;
    static constexpr size_t kPrizeCount = 6;

    int32_t result = 0;
    std::array<RankPrize, kPrizeCount> prizes{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(prizes);
    }
};

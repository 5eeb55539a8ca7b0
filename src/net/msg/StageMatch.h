#pragma once

#include "net/msg/KeySeq.h"
#include "net/msg/Shapes.h"

// The stage match: five rounds against the stage's computer dancer, each with a target score. After each round the
// server says who has passed; the result dialog asks whether to go on.

/// The player's choice after a round: 1 to go on to the next, 0 to stop.
struct StageChoiceReq {
    static constexpr MsgId kId = 4056;
    uint8_t choice = 0;

    void Fields(CFieldIo& io) { io(choice); }
};

/// The round is decided: who has passed it. Whoever has not watches from now on.
struct StageVerdictNotice {
    static constexpr MsgId kId = 4057;
    struct Entry {
        uint8_t slot = 0;
        uint8_t passed = 0;

        void Fields(CFieldIo& io) { io(slot, passed); }
    };
    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { ListOf<uint8_t>(io, entries); }
};

/// The rows of a round's result, one for each player. Only the seat and whether it passed are read by the client.
struct StageRowsNotice {
    static constexpr MsgId kId = 4060;
    struct Entry {
        uint8_t slot = 0;
        std::array<int32_t, 6> values{};
        uint8_t value1 = 0;
        int32_t value2 = 0;
        uint8_t value3 = 0;
        uint8_t passed = 0;

        void Fields(CFieldIo& io) { io(slot, values, value1, value2, value3, passed); }
    };
    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, entries); }
};

/// The challenge is over: each player's stages passed and rank (from 1; 255 for none).
struct StageResultNotice {
    static constexpr MsgId kId = 4063;
    static constexpr uint8_t kNoRank = 255;
    struct Entry {
        uint8_t slot = 0;
        uint8_t stagesPassed = 0;
        uint8_t rank = kNoRank;
        uint8_t value = 0;
        uint8_t noticeExempt = 0;  ///< The play-time notice is not shown.
        int32_t onlineMinutes = 0;

        void Fields(CFieldIo& io) { io(slot, stagesPassed, rank, value, noticeExempt, onlineMinutes); }
    };
    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { ListOf<uint8_t>(io, entries); }
};

/// The prizes of a stage: an item (1 to 12), and a set by group and index.
struct StagePrizeAck {
    static constexpr MsgId kId = 2507;
    int32_t result = 0;
    uint8_t prize = 0;
    uint8_t group = 0;
    uint8_t index = 0;

    void Fields(CFieldIo& io) { io(result, prize, group, index); }
};

/// Everyone has every song, without timed effects; the screen answers with GameReadyReq.
using StageStartNotice = EmptyMsg<2512>;

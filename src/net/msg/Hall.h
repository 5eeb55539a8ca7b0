/*
 * Gathers the messages of the community hall: requests without a body, small notices, and the
 * rainbow task exchange of accepting, submitting, transforming, saving and cooling down. The
 * structs are independent and hold no shared state; what links a request to its answer is the
 * message id alone. Rainbow answers that open with a result carry their remaining fields only when
 * it is 0, so a reader has to test the result before using them.
 */
#pragma once

#include "net/msg/HouseBlock.h"
#include "net/msg/Match.h"
#include "net/msg/Pet.h"
#include "net/msg/PetItems.h"
#include "net/msg/Plant.h"
#include "net/msg/Shapes.h"

// What the community hall asks for on entry, and the small notices that it shows.

using DailyTasksReq = EmptyMsg<12100>;
using DailyTaskStatesReq = EmptyMsg<12102>;
using HallEventsReq = EmptyMsg<2117>;
using ActivityListReq = EmptyMsg<2090>;
using RankingPrizeReq = EmptyMsg<2098>;
using ActivityCounterReq = EmptyMsg<2120>;
using PetGrowthReq = EmptyMsg<11014>;
using WorldBossReq = EmptyMsg<2167>;
using RainbowTasksReq = EmptyMsg<63300>;
using ActivityWindowClosed = EmptyMsg<61006>;
using PetChangedNotice = EmptyMsg<11015>;

struct EventTextsNotice {
    static constexpr MsgId kId = 2118;
    static constexpr size_t kEventTextBytes = 259;
    std::string first, second;

    // Passes over one byte ahead of the texts; without the skip the first text would be read from
    // one byte too early.
    void Fields(CFieldIo& io) { io.Skip(1).Text(first, kEventTextBytes).Text(second, kEventTextBytes); }
};

/// The answer to 2098, which the hall reads and leaves alone.
struct RankingPrizeAck {
    static constexpr MsgId kId = 2099;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io(value); }
};

using PlayTimeCleared = EmptyMsg<2165>;

struct PlayTimeValues {
    static constexpr MsgId kId = 2164;
    int32_t a = 0, b = 0;

    void Fields(CFieldIo& io) { io(a, b); }
};

// Shorter than PlayTimeValues: `a` is not sent here, so this message gives a reader nothing to
// replace an earlier `a` with.
struct PlayTimeSecondValue {
    static constexpr MsgId kId = 2166;
    int32_t b = 0;

    void Fields(CFieldIo& io) { io(b); }
};

struct WorldBossAck {
    static constexpr MsgId kId = 2168;
    int32_t a = 0, b = 0, seconds = 0;

    void Fields(CFieldIo& io) { io(a, b, seconds); }
};

using PetUpdateAck = PetChangeAck<11025>;

/// Today's three daily tasks.
struct DailyTasksAck {
    static constexpr MsgId kId = 12101;
    std::array<int32_t, 3> ids{};
    uint8_t marker = 0;

    void Fields(CFieldIo& io) { io(ids, marker); }
};

struct RainbowTasksAck {
    static constexpr MsgId kId = 63301;
    int32_t result = 0;
    std::array<uint8_t, 4> bytes{};
    std::array<int32_t, 3> values{};

    // After a refusal both arrays keep their zeros in a fresh message, which look the same as
    // zeros that were sent.
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(bytes, values);
    }
};

struct RainbowAcceptReq {
    static constexpr MsgId kId = 63302;
    uint8_t colour = 0;

    void Fields(CFieldIo& io) { io(colour); }
};

struct RainbowAcceptAck {
    static constexpr MsgId kId = 63303;
    int32_t result = 0;
    uint8_t colour = 0;

    // A refusal leaves `colour` at its default of 0, so 0 alone doesn't show that a colour was
    // accepted.
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(colour);
    }
};

/// A ring handed in, or with `fast` all twenty at once, for M coins (the ring is then 0).
struct RainbowSubmitReq {
    static constexpr MsgId kId = 63304;
    uint8_t colour = 0;
    uint8_t fast = 0;
    uint8_t ring = 0;

    void Fields(CFieldIo& io) { io(colour, fast, ring); }
};

struct RainbowSubmitAck {
    static constexpr MsgId kId = 63305;
    int32_t result = 0;
    uint8_t colour = 0;
    uint8_t fast = 0;
    uint8_t ring = 0;

    // On success the fields follow in the order of RainbowSubmitReq, so the answer itself says
    // which colour and ring it is about.
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(colour, fast, ring);
    }
};

using RainbowResetReq = EmptyMsg<63306>;
using RainbowResetAck = ResultMsg<63307>;

/// Draws another colour, paid for as `mode` says (RainbowTransform).
struct RainbowTransformReq {
    static constexpr MsgId kId = 63308;
    uint32_t mode = 0;

    void Fields(CFieldIo& io) { io(mode); }
};

struct RainbowTransformAck {
    static constexpr MsgId kId = 63309;
    int32_t result = 0;
    // One byte here, though RainbowTransformReq sends its mode as four. Reading four would swallow
    // `colour` and the first two bytes of `bonus`, and shift what follows.
    uint8_t mode = 0;
    uint8_t colour = 0;
    uint32_t bonus = 0;  ///< Percent, added to the colour's.
    uint32_t cooldownMinutes = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(mode, colour, bonus, cooldownMinutes);
    }
};

using RainbowSkipWaitReq = EmptyMsg<63310>;
using RainbowSkipWaitAck = ResultMsg<63311>;
using RainbowSaveReq = EmptyMsg<63312>;
using RainbowSaveAck = ResultMsg<63313>;
using RainbowCooldownReq = EmptyMsg<63314>;

// Has no result in front, so the minutes are read in any case; RainbowTransformAck gives its
// cooldown only on success.
struct RainbowCooldownAck {
    static constexpr MsgId kId = 63315;
    uint32_t minutes = 0;

    void Fields(CFieldIo& io) { io(minutes); }
};

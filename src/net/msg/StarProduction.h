#pragma once

#include "net/msg/Star.h"

// The manufacture dialog's productions and the daily-grade dialog's figures of the star agency.

/// Starts a production of a record, a film or a magazine (ProductKind) that lasts `minutes`: 30, 60, ... 240.
struct ProduceReq {
    static constexpr MsgId kId = 63051;
    int32_t starId = 0, kind = 0, minutes = 0;

    void Fields(CFieldIo& io) { io(starId, kind, minutes); }
};

struct ProduceAck {
    static constexpr MsgId kId = 63052;
    int32_t result = 0;
    int32_t starId = 0, kind = 0, amount = 0;
    int32_t cost = 0;  ///< Star coins.
    int32_t minutes = 0;
    int32_t remaining = 0;  ///< Seconds.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(starId, kind, amount, cost, minutes, remaining);
    }
};

using DailyGradesReq = EmptyMsg<63074>;

/// One day's figures. The day's percentage is `shown` of `visits`.
struct DailyFigures {
    int32_t shown = 0, visits = 0;
    int32_t total = 0, record = 0, film = 0, magazine = 0;  ///< Takings, in star coins.
    std::string text;                                       ///< Kept; the client has no use for it.

    void Fields(CFieldIo& io) { io(shown, visits, total, record, film, magazine).Text(text, kMaxNicknameBytes); }
};

/// The most recent day first: yesterday, the day before, ... It has no result.
struct DailyGradesAck {
    static constexpr MsgId kId = 63075;
    std::vector<DailyFigures> days;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, days); }
};

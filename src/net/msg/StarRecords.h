#pragma once

#include <algorithm>

#include "net/msg/StarAgency.h"

// The stars' records (levelling up, cancelling a contract) and the agencies' two rankings.

/// A ranking's names are at most this long.
constexpr size_t kMaxRankNameBytes = 31;

/// Ends the shown star's contract; its items go with it.
struct StarCancelContractReq {
    static constexpr MsgId kId = 63080;
    std::string starName;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes); }
};

/// 1 no star of that name, 2 the star's state does not allow it.
using StarCancelContractAck = ResultMsg<63081>;

struct StarLevelUpReq : StarCancelContractReq {
    static constexpr MsgId kId = 63082;
};

struct StarLevelUpAck {
    static constexpr MsgId kId = 63083;
    static constexpr int32_t kNoSuchStar = 1, kTooLittleExp = 2;
    int32_t result = 0;
    std::string starName;
    int32_t level = 0;
    std::array<float, 3> attr{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(starName, kMaxStarNameBytes)(level, attr);
    }
};

/// Asks for one page of ten of the level ranking; StarSellRankReq of the sales ranking.
using StarLevelRankReq = IntMsg<63084>;
using StarSellRankReq = IntMsg<63086>;

struct StarRankRow {
    std::string name;
    int32_t position = 0;  ///< From 0.
    uint8_t value = 0;
    int32_t extra = 0;  ///< The sales or the level.

    void Fields(CFieldIo& io) { io.Text(name, kMaxRankNameBytes)(position, value, extra); }
};

/// A page of a ranking. How many rows follow is not on the wire: it is what is left of the whole ranking from the
/// requested page on, at most ten, so the reader has to know the page it asked for.
struct StarRankingAck {
    static constexpr int32_t kPageSize = 10;
    int32_t result = 0;
    int32_t total = 0;
    std::string ownName;
    int32_t ownRank = 0;
    uint8_t ownValue = 0;
    int32_t ownExtra = 0;
    std::vector<StarRankRow> rows;
    int32_t page = 0;  ///< Not on the wire.

    static size_t RowsOnPage(int32_t total, int32_t page) {
        const int64_t left = int64_t{total} - int64_t{page} * kPageSize;
        return static_cast<size_t>(std::clamp<int64_t>(left, 0, kPageSize));
    }
    /// Reads a reply to the request for `page`; throws CBadInput on a short one.
    static StarRankingAck Read(const CMsg& msg, int32_t page) {
        StarRankingAck ack;
        ack.page = page;
        CByteReader reader = msg.Reader();
        CFieldIo{reader}(ack);
        return ack;
    }

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(total).Text(ownName, kMaxRankNameBytes)(ownRank, ownValue, ownExtra);
        if (io.IsReading()) rows.resize(RowsOnPage(total, page));
        for (StarRankRow& row : rows) io(row);
    }
};

/// The level ranking's reply, and the sales ranking's (StarSellRankAck).
struct StarLevelRankAck : StarRankingAck {
    static constexpr MsgId kId = 63085;
};
struct StarSellRankAck : StarRankingAck {
    static constexpr MsgId kId = 63087;
};

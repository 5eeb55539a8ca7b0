#pragma once

#include "net/msg/Shapes.h"

// The server's nine player rankings, ten places a page. A page reply carries no page number: its id says the kind, and
// the client files it under the oldest page it asked of that kind.

enum class RankKind : int32_t { Integrate, Level, Angel, Win, Charm, Online, Famous, Admire, Intimate };
constexpr int kRankKinds = 9;
/// Places on one page.
constexpr int kRankPageSize = 10;
/// The client pages the rankings other than the overall one as far as this place, and no further.
constexpr int kPagedRankPlaces = 500;

/// A nickname's field in the fixed records: 16 bytes of text and its end.
constexpr size_t kRankNameBytes = kMaxNicknameBytes + 1;

/// The places in the overall ranking, with the player's places in seven others.
struct IntegrateRankEntry {
    static constexpr size_t kStandings = 7;

    std::string nickname;
    uint8_t gender = 0;
    int32_t entryFlag = 0;  ///< 0 for a place that nobody holds.
    std::array<int32_t, kStandings> standings{};
    int32_t rank = 0;
    int32_t lastRank = 0;

    void Fields(CFieldIo& io) {
        io.FixedText(nickname, kRankNameBytes)(gender).Skip(2)(entryFlag, standings, rank, lastRank);
    }
};

struct LevelRankEntry {
    int32_t rank = 0;
    std::string nickname;
    uint8_t gender = 0;
    int32_t experience = 0;
    int32_t entryFlag = 0;

    void Fields(CFieldIo& io) { io(rank).FixedText(nickname, kRankNameBytes)(gender).Skip(2)(experience, entryFlag); }
};

/// The angel and win rankings.
struct TwoValueRankEntry {
    int32_t rank = 0;
    std::string nickname;
    uint8_t gender = 0;
    int32_t entryFlag = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;

    void Fields(CFieldIo& io) {
        io(rank).FixedText(nickname, kRankNameBytes)(gender).Skip(2)(entryFlag, value1, value2);
    }
};

/// The charm, online, fame and admirer rankings.
struct OneValueRankEntry {
    int32_t rank = 0;
    std::string nickname;
    uint8_t gender = 0;
    int32_t entryFlag = 0;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io(rank).FixedText(nickname, kRankNameBytes)(gender).Skip(2)(entryFlag, value); }
};

/// A pair of intimate friends; written field by field, unlike the others.
struct IntimateRankEntry {
    int32_t rank = 0;
    std::string nickname1;
    std::string nickname2;
    uint8_t gender = 0;
    int32_t entryFlag = 0;
    int32_t intimacy = 0;

    void Fields(CFieldIo& io) {
        io(rank).Text(nickname1, kMaxNicknameBytes).Text(nickname2, kMaxNicknameBytes)(gender, entryFlag, intimacy);
    }
};

template <MsgId Id>
struct RankPageReq {
    static constexpr MsgId kId = Id;
    int32_t page = 0;  ///< From 0.

    void Fields(CFieldIo& io) { io(page); }
};

/// Entries past a page's ten are read and then dropped.
template <MsgId Id, class Entry, class Count = uint8_t>
struct RankPageAck {
    static constexpr MsgId kId = Id;
    using EntryType = Entry;
    std::vector<Entry> entries;

    void Fields(CFieldIo& io) {
        ListOf<Count>(io, entries);
        if (io.IsReading() && entries.size() > kRankPageSize) entries.resize(kRankPageSize);
    }
};

using IntegrateRankReq = RankPageReq<55000>;
using IntegrateRankAck = RankPageAck<55001, IntegrateRankEntry>;
using LevelRankReq = RankPageReq<55002>;
using LevelRankAck = RankPageAck<55003, LevelRankEntry>;
using AngelRankReq = RankPageReq<55004>;
using AngelRankAck = RankPageAck<55005, TwoValueRankEntry>;
using WinRankReq = RankPageReq<55006>;
using WinRankAck = RankPageAck<55007, TwoValueRankEntry>;
using CharmRankReq = RankPageReq<55008>;
using CharmRankAck = RankPageAck<55009, OneValueRankEntry>;
using OnlineRankReq = RankPageReq<55010>;
using OnlineRankAck = RankPageAck<55011, OneValueRankEntry>;
using FamousRankReq = RankPageReq<55012>;
using FamousRankAck = RankPageAck<55013, OneValueRankEntry>;
using AdmireRankReq = RankPageReq<55022>;
using AdmireRankAck = RankPageAck<55023, OneValueRankEntry>;
using IntimateRankReq = RankPageReq<55024>;
using IntimateRankAck = RankPageAck<55025, IntimateRankEntry, int32_t>;

/// The player's own place in one ranking.
struct OwnRankReq {
    static constexpr MsgId kId = 55014;
    RankKind kind = RankKind::Integrate;

    void Fields(CFieldIo& io) { io(kind); }
};

/// The entry that follows a 0 has the layout of the kind that was asked for; the reply does not say which.
struct OwnRankAck {
    static constexpr MsgId kId = 55015;
    int32_t notRanked = 0;
    Bytes entry;

    void Fields(CFieldIo& io) { io(notRanked).Rest(entry); }
};

using RankTotalReq = EmptyMsg<55020>;
/// How many places the overall ranking has.
struct RankTotalAck {
    static constexpr MsgId kId = 55021;
    int32_t total = 0;

    void Fields(CFieldIo& io) { io(total); }
};

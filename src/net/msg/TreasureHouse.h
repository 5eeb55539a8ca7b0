#pragma once

#include "base/Error.h"
#include "net/msg/Shapes.h"

// The treasure house: nine jars a board, smashed one at a time with the day's chances and the player's hammers. The
// server decides every outcome. A reply begins with a result, 0 for success, and its other fields follow only then.

constexpr int kTreasureJars = 9;
constexpr int kTreasureBadges = 7;
constexpr int kTreasureFinds = 10;
/// Chances bought at once, and purchases a day.
constexpr int32_t kTreasureMostBought = 5;

/// What a jar holds, what a smash found and what today's finds were. Any other positive value is an item code.
namespace TreasurePrize {
constexpr int32_t kUnopened = 0;
constexpr int32_t kGoldJar = 2;  ///< A jar's content only: the gold jar, still whole.
constexpr int32_t kNothing = -1;
constexpr int32_t kDevil = -2;
constexpr int32_t kExtraChance = -3;
constexpr int32_t kVoucher = -4;
constexpr int32_t kWings = -5;  ///< The gold jar's prize, sent by mail.
constexpr int32_t kPicture = -6;
}  // namespace TreasurePrize

using TreasureJars = std::array<int32_t, kTreasureJars>;

using TreasureInfoReq = EmptyMsg<63201>;

struct TreasureInfoAck {
    static constexpr MsgId kId = 63202;
    int32_t result = 0;
    std::array<int32_t, kTreasureBadges> badges{};
    int32_t hammers = 0;
    int32_t chancesUsed = 0, chancesAvailable = 0;
    TreasureJars jars{};
    int32_t loginDays = 0;
    std::array<int32_t, kTreasureFinds> finds{};
    int32_t vouchers = 0;
    int32_t refreshes = 0;
    int32_t bought = 0;  ///< Not 0 once chances have been bought today.

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(badges, hammers, chancesUsed, chancesAvailable, jars, loginDays, finds, vouchers, refreshes, bought);
        Require(hammers >= 0 && chancesUsed >= 0 && chancesAvailable >= 0 && loginDays >= 0 && vouchers >= 0 &&
                    refreshes >= 0,
                "a negative count");
        // The day badges are pictures 1 to 7.
        Require(std::ranges::all_of(badges, [](int32_t badge) { return badge >= 0 && badge <= kTreasureBadges; }),
                "a day badge past the seventh");
    }
};

/// Reveals every jar and ends the board.
using TreasureFlipReq = EmptyMsg<63203>;
/// The jars, every one opened.
using TreasureFlipAck = ResultValueMsg<63204, TreasureJars>;

/// Nine new jars, for 10000, 20000 and 40000 G coins and then 100 M coins a time.
using TreasureRefreshReq = EmptyMsg<63205>;
/// The new jars.
struct TreasureRefreshAck : ResultValueMsg<63206, TreasureJars> {
    static constexpr int32_t kTooPoor = 1;
    static constexpr int32_t kDevilThere = -1;
};

struct TreasureExchangeReq {
    static constexpr MsgId kId = 63207;
    int32_t prize = 0;  ///< 0 to 4, the row of the catalogue

    void Fields(CFieldIo& io) { io(prize); }
};

struct TreasureExchangeAck : ResultMsg<63208> {
    static constexpr int32_t kTooFewVouchers = 1;
};

struct TreasureBuyReq {
    static constexpr MsgId kId = 63209;
    int32_t count = 0;  ///< 1 to 5

    void Fields(CFieldIo& io) { io(count); }
};

struct TreasureBuyAck {
    static constexpr MsgId kId = 63210;
    static constexpr int32_t kTooPoor = 1;
    static constexpr int32_t kNoMoreToday = -2;
    int32_t result = 0;
    int32_t bought = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(bought);
        Require(bought >= 0 && bought <= kTreasureMostBought, "more chances than a purchase buys");
    }
};

struct TreasureSmashReq {
    static constexpr MsgId kId = 63211;
    int32_t jar = 0;  ///< 0 to 8, jar 1 first

    void Fields(CFieldIo& io) { io(jar); }
};

/// The prize found.
struct TreasureSmashAck : ResultValueMsg<63212, int32_t> {
    static constexpr int32_t kNoChance = -1, kNoChanceLeft = -2, kChancesUsedUp = -3, kNoHammer = -4, kDevilThere = -5,
                             kNewDay = -6;
};

/// Pays M coins to drive the devil away.
using TreasureDevilReq = EmptyMsg<63217>;
struct TreasureDevilAck : ResultMsg<63218> {
    static constexpr int32_t kTooPoor = -1;
};

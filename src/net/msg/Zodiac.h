#pragma once

#include "net/msg/Player.h"

// The zodiac of the player card: twelve constellations whose stars a player lights with constellation sprites, a
// trial for each once its stars are all lit, and the guardians and angels that passed trials let him call.

constexpr size_t kZodiacCount = 12;
/// The last lit star of a constellation, or that its guardian is called: none.
constexpr uint8_t kZodiacNone = 255;
/// What may be called besides the twelve guardians.
constexpr uint8_t kSmallAngel = 12, kBigAngel = 13;

/// The stars of each constellation; a star costs an equal share of 220 sprites, rounded down.
constexpr std::array<uint8_t, kZodiacCount> kZodiacStarCounts = {8, 10, 10, 8, 10, 10, 8, 9, 10, 9, 10, 9};
constexpr int32_t kZodiacSpritesPerSign = 220;
constexpr int32_t StarCostOf(size_t sign) {
    return kZodiacSpritesPerSign / kZodiacStarCounts.at(sign);
}

/// The zodiac stars of a player whose card is open.
using ZodiacStarsReq = NameMsg<56000>;

/// One player's zodiac, by constellation.
struct ZodiacStars {
    std::array<uint8_t, kZodiacCount> lit = Filled<kZodiacCount, uint8_t>(kZodiacNone);  ///< The last lit star.
    std::array<uint8_t, kZodiacCount> passed{};  ///< 1 where the trial is passed.
    uint8_t guardian = kZodiacNone;              ///< 0 to 11 a guardian, or one of the angels.
    int32_t sprites = 0;

    /// Every star of the constellation is lit.
    bool IsComplete(size_t sign) const {
        return lit.at(sign) != kZodiacNone && lit[sign] + 1 >= kZodiacStarCounts[sign];
    }
    int PassedCount() const {
        int count = 0;
        for (const uint8_t flag : passed) count += flag;
        return count;
    }
};

struct ZodiacStarsAck {
    static constexpr MsgId kId = 56001;
    int32_t result = 0;
    std::string name;
    ZodiacStars stars;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io.Text(name, kMaxNicknameBytes);
        // The lit stars travel in threes of constellations from the last four to the first four.
        for (const size_t first : {8, 4, 0})
            for (size_t sign = first; sign < first + 4; ++sign) io(stars.lit[sign]);
        io(stars.passed, stars.guardian, stars.sprites);
    }
};

/// A request about one constellation.
template <MsgId Id>
struct ZodiacSignMsg {
    static constexpr MsgId kId = Id;
    uint8_t sign = 0;

    void Fields(CFieldIo& io) { io(sign); }
};

using ZodiacTrialReq = ZodiacSignMsg<56006>;
using ZodiacTrialAcceptReq = ZodiacSignMsg<56008>;
using ZodiacTrialAcceptAck = ResultMsg<56009>;
using ZodiacTrialFinishReq = ZodiacSignMsg<56010>;
/// On success, how many trials the player has passed now.
using ZodiacTrialFinishAck = ResultValueMsg<56011, uint8_t>;

enum class ZodiacTrialState : uint8_t { NotAccepted = 0, Running = 1, Done = 2, Passed = 3 };

/// A trial's state and how far it has come.
struct ZodiacTrialAck {
    static constexpr MsgId kId = 56007;
    int32_t result = 0;
    uint8_t sign = 0;
    ZodiacTrialState state = ZodiacTrialState::NotAccepted;
    /// A count, or four counts of a byte each for the trials that count three things.
    std::array<uint8_t, 4> progress{};

    int32_t Count() const {
        return static_cast<int32_t>(progress[0] | progress[1] << 8 | progress[2] << 16 |
                                    static_cast<uint32_t>(progress[3]) << 24);
    }
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(sign, state, progress);
    }
};

struct StarLightReq {
    static constexpr MsgId kId = 56013;
    uint8_t sign = 0, star = 0;

    void Fields(CFieldIo& io) { io(sign, star); }
};

struct StarLightAck {
    static constexpr MsgId kId = 56014;
    int32_t result = 0;
    uint8_t sign = 0, star = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(sign, star);
    }
};

/// Calls a guardian (a byte, 0 to 11), hides what is called (the byte 255) or calls an angel (12 or 13, sent as an
/// int32). Its answer is CallGuardianAck. The first byte says which: a reader reads no more.
struct CallGuardianReq {
    static constexpr MsgId kId = 56015;
    uint8_t what = kZodiacNone;

    void Fields(CFieldIo& io) {
        io(what);
        if (!io.IsReading() && (what == kSmallAngel || what == kBigAngel)) io.Skip(3);
    }
};

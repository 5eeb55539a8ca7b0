#pragma once

#include "base/Error.h"
#include "net/msg/RoomTypes.h"
#include "net/msg/Shapes.h"

// The game itself: the barrier before the song, the steps that each player reports, the rounds of a match and the
// results. Times are those of the frame clock, which the server keeps in step.

/// The screen has loaded; the server answers when everyone has.
using GameReadyReq = EmptyMsg<4027>;

/// A song starts at `startTime`.
template <MsgId Id>
struct SongStartNotice {
    static constexpr MsgId kId = Id;
    uint32_t startTime = 0;

    void Fields(CFieldIo& io) { io(startTime); }
};

/// Everyone has loaded.
using GameStartNotice = SongStartNotice<4028>;

/// How many notes of each grade a player has had since the last report: perfect, cool, bad, and miss or worse.
struct GradeTallies {
    uint16_t perfect = 0, cool = 0, bad = 0, miss = 0;

    void Fields(CFieldIo& io) { io(perfect, cool, bad, miss); }
    int Total() const { return perfect + cool + bad + miss; }
    bool operator==(const GradeTallies&) const = default;
};

/// A count of grades and the grades, each grade - 1 in two bits, four to a byte from the lowest bits.
void PackedGrades(CFieldIo& io, std::vector<uint8_t>& grades);

/// The dance step that has just ended, and what the player made of it. In a show-time game the life is the level
/// gauge, and the grades of the step follow, two bits each.
struct StepReport {
    static constexpr MsgId kId = 4014;
    /// The life that a player who is out reports, with the step `groupCount` and a length of 0.
    static constexpr int32_t kOutLife = -150;

    uint32_t step = 0;
    float length = 0;  ///< Seconds of the dance group that the player has earned.
    GradeTallies tallies;
    uint32_t maxCombo = 0;
    int32_t life = 0;
    uint32_t reserved = 0;
    std::optional<std::vector<uint8_t>> grades;  ///< Show time only: grade - 1 of each note, four to a byte.

    void Fields(CFieldIo& io) {
        io(step, length, tallies, maxCombo, life, reserved);
        if (io.IsReading() && io.HasMore()) grades.emplace();
        if (grades) PackedGrades(io, *grades);
    }
};

/// The own player starts a show-time dance over the groups from `firstMove` on.
struct ShowTimeStartReq {
    static constexpr MsgId kId = 4046;
    uint8_t firstMove = 0;
    uint8_t moveCount = 0;
    uint8_t level = 0;            ///< 0 to 2.
    std::vector<uint8_t> grades;  ///< Of the own notes since the last start.

    void Fields(CFieldIo& io) {
        io(firstMove, moveCount, level);
        PackedGrades(io, grades);
    }
};

/// Another player starts a show-time dance.
struct ShowTimeNotice {
    static constexpr MsgId kId = 4047;
    int32_t result = 0;
    uint8_t slot = 0;
    uint8_t firstMove = 0;
    uint8_t moveCount = 0;
    uint8_t level = 0;

    void Fields(CFieldIo& io) { io(result, slot, firstMove, moveCount, level); }
};

/// A player's progress, as the server has scored it; also for the player's own report.
struct StepProgressNotice {
    static constexpr MsgId kId = 4015;
    uint8_t place = 0;
    int32_t step = 0;
    float stepTime = 0;  ///< Seconds of the group that the player has earned.
    int32_t score = 0;
    int32_t life = 0;
    /// A match's report goes on with the grades of the step and, in a show-time match, the bonus; a stage match reads
    /// neither, and its report may end before them. Cut short, they are none: whoever reads them asks for them.
    std::optional<GradeTallies> tallies;
    std::optional<int32_t> bonus;
    static constexpr size_t kTallyBytes = 4 * sizeof(uint16_t);

    void Fields(CFieldIo& io) {
        io(place, step, stepTime, score, life);
        if (io.HasAtLeast(kTallyBytes)) io.Trailing(tallies);
        if (tallies && io.HasAtLeast(sizeof(int32_t))) io.Trailing(bonus);
    }

    /// Throw CBadInput when the report ended before them, so that a screen that reads them drops it whole.
    const GradeTallies& Tallies() const { return Required(tallies, "no grade tallies"); }
    int32_t Bonus() const { return Required(bonus, "no bonus"); }
    static StepProgressNotice Example() { return {.tallies = GradeTallies{}, .bonus = 0}; }
};

/// What the own dancer shows, for the others to see.
template <MsgId Id>
struct ShownReq {
    static constexpr MsgId kId = Id;
    uint16_t value = 0;

    void Fields(CFieldIo& io) { io(value); }
};

/// What another player's dancer shows.
template <MsgId Id>
struct ShownNotice {
    static constexpr MsgId kId = Id;
    uint8_t slot = 0;
    uint16_t value = 0;

    void Fields(CFieldIo& io) { io(slot, value); }
};

/// The level of a combo's burst, 0 to 4, every hundred notes.
using ComboReq = ShownReq<4035>;
using ComboNotice = ShownNotice<4036>;
/// An expression: 0 to 3 for 10, 20, 50 and 100 misses, 4 to 8 for combos of 50 to 800.
using ExpressionReq = ShownReq<4044>;
using ExpressionNotice = ShownNotice<4045>;

/// The player's song has ended: in a match the next round follows, in any other game the results.
using SongEndReq = EmptyMsg<4021>;

/// The next round of a match.
using NextRoundNotice = SongStartNotice<4022>;

/// What the results of a game carry besides the common fields: the entries differ by the kind of game.
struct ResultLayout {
    bool showTime = false;
    bool itemBattle = false;
};

/// One player's line of the results.
struct GameResultEntry {
    uint8_t place = 0;
    int32_t perfect = 0, cool = 0, bad = 0, miss = 0;
    int32_t maxCombo = 0;
    int32_t score = 0;  ///< Also breaks ties between equal ranks.
    uint8_t rank = 0;   ///< From 1.
    uint16_t value1 = 0, value2 = 0;
    int32_t experience = 0;
    int32_t value3 = 0;
    uint8_t levelGain = 0;
    int32_t value4 = 0;
    uint8_t value5 = 0;
    std::array<uint8_t, 5> showTimeBytes{};
    int32_t showTimeValue = 0;
    uint16_t itemValue = 0;
    uint8_t stageByte = 0;
    int32_t stageValue1 = 0, stageValue2 = 0;
    int32_t spare1 = 0;
    uint8_t spare2 = 0, spare3 = 0;

    void Fields(CFieldIo& io, ResultLayout layout) {
        io(place, perfect, cool, bad, miss, maxCombo, score, rank, value1, value2, experience, value3, levelGain);
        io(value4, value5);
        if (layout.showTime) io(showTimeBytes, showTimeValue);
        if (layout.itemBattle) io(itemValue);
        io(stageByte, stageValue1, stageValue2, spare1, spare2, spare3);
    }
};

/// The game is over. Its entries can only be read knowing the kind of game: see ReadEntries.
struct GameResultsNotice {
    static constexpr MsgId kId = 4018;
    int32_t count = 0;
    Bytes entries;

    void Fields(CFieldIo& io) { io(count).Rest(entries); }

    /// Fails, as a short message does, if the entries are fewer than `count` says.
    std::vector<GameResultEntry> ReadEntries(ResultLayout layout) const;
    static GameResultsNotice Of(std::vector<GameResultEntry> entries, ResultLayout layout);
};

// A match: five songs that the server hands out one by one before the first is played.

constexpr size_t kMatchRoundCount = 5;

struct RoundSongReq {
    static constexpr MsgId kId = 2503;
    uint8_t round = 0;

    void Fields(CFieldIo& io) { io(round); }
};

/// The song of the next round and its key blocks, by song variant. An item battle's table of items follows.
struct RoundSongAck {
    static constexpr MsgId kId = 2504;
    int32_t result = 0;
    int32_t songCode = 0;
    uint8_t level = 0;
    std::array<KeyBlockBytes, 2> keys{};
    Bytes itemTable;

    void Fields(CFieldIo& io) { io(result, songCode, level, keys).Rest(itemTable); }
    /// The code of the song lists.
    int32_t ListCode() const { return SongIdFromWire(songCode); }
};

/// Every song has arrived.
using MatchReadyReq = EmptyMsg<2511>;

/// The notes of each round's chart that a reversed match plays on the mirrored lane, by their numbers in the chart,
/// round 0 first. The client tells the server of those that it drew (4068), and the server may give others (4069).
template <MsgId N>
struct MarkedNotesMsg {
    static constexpr MsgId kId = N;
    static constexpr size_t kPerRound = 60;
    std::array<std::array<uint16_t, kPerRound>, kMatchRoundCount> rounds{};

    void Fields(CFieldIo& io) { io(rounds); }
};
using MarkedNotesReq = MarkedNotesMsg<4068>;
using MarkedNotesNotice = MarkedNotesMsg<4069>;

/// Everyone has every song; the screen answers with GameReadyReq. An entry is a timed effect of a round's chart.
struct MatchStartNotice {
    static constexpr MsgId kId = 2506;
    static constexpr uint8_t kNoRound = 255;
    struct Entry {
        uint8_t round = kNoRound;
        int32_t secondsLeft = 0;  ///< The effect starts when no more of the round's music is left.
        uint8_t value = 0;

        void Fields(CFieldIo& io) { io(round, secondsLeft, value); }
    };
    std::array<Entry, kSeatCount> entries{};

    void Fields(CFieldIo& io) { io(entries); }
};

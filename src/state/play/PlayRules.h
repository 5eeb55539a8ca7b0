#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "avatar/motion/MotionTable.h"
#include "base/Math.h"
#include "data/room/RoomState.h"
#include "net/msg/Play.h"

// The rules of a note-chart game, as functions of their arguments: life, dance steps, formation and standings.

/// How much a grade changes the life, by the room's life level (0 to 2): perfect, cool, bad, and miss or worse.
std::array<int32_t, 4> LifeDeltasOf(uint8_t lifeLevel);
/// Which of those four a grade of the note engine counts as.
size_t TallyIndexOf(int grade);
/// How much each of those four raises the power gauge.
constexpr std::array<int32_t, 4> kPowerGains{2, 1, 0, 0};
void CountGrade(GradeTallies& tallies, int grade);
/// What the tutorial, which no server scores, counts each of those four as: the points that the stand-in gives.
constexpr std::array<int32_t, 4> kTeachingPoints{100, 50, 10, 0};

/// The level of the burst that a combo shows on reaching `combo`: 0 at 100, up to 4 from 500; none between hundreds.
std::optional<int> ComboBurstLevel(int combo);

/// The expression that a combo shows on reaching `combo`, if any: 4 to 8 for 50, 150, 350, 550 and 800.
std::optional<uint16_t> ComboExpression(int combo);

/// Whether a judgement that took the life from `before` to `after` warns the player aloud, the last warning having been
/// at `lastWarning` (none yet): on falling below 100, at most every 30 seconds.
bool WarnsOfLowLife(int32_t before, int32_t after, uint32_t now, std::optional<uint32_t> lastWarning);

/// The glow at the end of the life bar: its left edge from the bar's, which it never passes, and its value, for a bar
/// `barWidth` wide of the life from -150 to 1000 and a glow `width` wide whose range is `span`.
struct LifeTip {
    int left = 0;
    int value = 0;
};
LifeTip LifeTipOf(int32_t life, int barWidth, int width, int span);

/// The share of perfect and cool notes in a step; 1 for a step without notes.
float StepAccuracy(const GradeTallies& tallies);
/// A dance group is earned whole at full accuracy, at 0.9 of its length from an accuracy of 0.9, and not at all below.
float CreditedLength(float accuracy, float groupSeconds);

/// What a step report says of the step `step` of a dance table: the group that the player has earned and its length.
struct StepCredit {
    uint32_t step = 0;
    float length = 0;
};
/// `groupSeconds(g)` is the length of group g.
StepCredit CreditStep(int step, size_t groupCount, float accuracy, const std::function<float(size_t)>& groupSeconds);

/// The length of a beat of a song of `seconds` and `measures`, whose dance table has its beats to a measure; 0 for a
/// song without measures.
int BeatMsOf(int seconds, int measures, const CMotionTable& motions);

// Formation.

/// The spots of the free layout for that many dancers (1 to 6); the first is the leader's front spot.
std::span<const Vec3> FreeSpots(size_t dancers);
/// A row of a team layout, its front spot first; empty for a row the layout does not have.
std::span<const Vec3> TeamSpots(TeamLayout layout, size_t row);

/// A room seat that has a dancer, in seat order.
struct StageSeat {
    uint8_t slot = 0;
    Team team = Team::Free;
};
/// Where a player stands at the start, and which row of the layout holds them.
struct StartSpot {
    uint8_t slot = 0;
    Vec3 spot;
    uint8_t row = 0;
};
struct Seating {
    std::vector<StartSpot> spots;              ///< In seat order.
    std::array<int, 3> leadSlots{-1, -1, -1};  ///< Of each row; the free layout has only the first.
};
/// A stage's formation: the free layout's spots by dancer count and the team layouts' rows. The note-chart screens
/// share the one above; the key-sequence mode has its own.
struct StageSpots {
    std::function<std::span<const Vec3>(size_t dancers)> free = FreeSpots;
    std::function<std::span<const Vec3>(TeamLayout layout, size_t row)> team = TeamSpots;
};
/// The same formation `dx` to the side, for a stage of which the note board covers a part.
StageSpots MovedSpots(StageSpots formation, float dx);
/// The free layout puts `leader` in front and the others behind in seat order; a team layout gives each team the next
/// row in the order in which the teams first sit, its first player leading.
Seating SeatPlayers(TeamLayout layout, std::span<const StageSeat> players, int leader,
                    const StageSpots& formation = {});

/// What a player wears on a match's stage: a few worn items give way to the record's own part of their slot (`base`).
Outfit StageOutfit(const Outfit& worn, const Outfit& base);
/// The outfit without the two items held in the hand that no stage shows: the hand's own part in their place.
Outfit WithoutHeldItem(const Outfit& worn, const Outfit& base);

// Standings.

struct Standing {
    int32_t score = 0;
    uint8_t group = 0;  ///< 0 or 1: the second group ranks after the first.
    Team team = Team::Free;
};
/// The place of each dancer, 0 first. Equal scores go by the dancer's index. In a team layout the team leaders
/// (`leaders`, dancer indices or -1) rank by score and their team's players follow them.
struct Places {
    std::vector<int> place;                ///< By dancer index.
    std::array<int, 3> teamRank{};         ///< Of each leader.
    TeamLayout layout = TeamLayout::Free;  ///< Three teams with one missing rank as two.
};
Places RankDancers(std::span<const Standing> dancers, TeamLayout layout, std::array<int, 3> leaders);

// Results.

/// A line of the results and the team of its player (Team::Free for none).
struct TeamResult {
    GameResultEntry entry;
    Team team = Team::Free;
};
/// The order of the rows of a match's results. In the normal match and the item battle players without a team come
/// first, best rank first (equal ranks by the higher score); otherwise the team of the winner leads, then the team of
/// the second, then the other teams in order. The man-against-woman match lists by rank, equal ranks by the lower
/// score. Any other kind lists as it was told.
std::vector<GameResultEntry> OrderResults(std::vector<TeamResult> results, RoomMode kind);

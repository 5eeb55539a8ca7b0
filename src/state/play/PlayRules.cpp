/*
 * Computes the rules of a note-chart game from arguments and constant tables, with no state kept
 * between calls. Grades become tallies, tallies an accuracy, and the accuracy decides how much of
 * a dance group CreditStep grants. SeatPlayers draws its spots from a StageSpots, which may be the
 * plain tables or a shifted copy from MovedSpots. RankDancers starts from a ranking by group and,
 * in team layouts, overwrites it with places built around the leaders; OrderResults sorts the
 * final rows by rank and team.
 */
#include "state/play/PlayRules.h"

#include <algorithm>
#include <map>
#include <memory>

#include "avatar/AvatarSlots.h"
#include "note/play/NotePlay.h"
#include "scene/dancer/DancerGauges.h"

namespace {

// Rows are life levels and columns follow TallyIndexOf: at level 2 a miss costs 30. A higher level
// lowers the gains as well as the losses.
constexpr std::array<std::array<int32_t, 4>, 3> kLifeDeltas = {{{6, 4, -10, -50}, {4, 2, -7, -40}, {2, 1, -5, -30}}};

constexpr float kFullAccuracy = 1.0f;
// The threshold of accuracy for a part credit; the equal number below is the share of the length
// that is then granted, and the two can change independently.
constexpr float kPartAccuracy = 0.9f;
constexpr float kPartShare = 0.9f;
/// The report of a step carries the group two ahead of it.
constexpr int kStepsAhead = 2;

// clang-format off
constexpr Vec3 kFree1[] = {{-25, 0, 0}};
constexpr Vec3 kFree2[] = {{-25, 0, 0}, {-50, 0, 50}};
constexpr Vec3 kFree3[] = {{-25, 0, 0}, {-50, 0, 50}, {50, 0, 50}};
constexpr Vec3 kFree4[] = {{-25, 0, 0}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}};
constexpr Vec3 kFree5[] = {{0, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}};
constexpr Vec3 kFree6[] = {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}};
// Indexed by dancer count less one, so entry n - 1 has to hold n spots.
constexpr std::span<const Vec3> kFreeSpots[] = {kFree1, kFree2, kFree3, kFree4, kFree5, kFree6};

// In each team row the front spot has z 0 and the others z 50. SeatPlayers fills a row from its
// start, so the first player of a team gets the front.
constexpr Vec3 kTwoA[] = {{-25, 0, 0}, {-75, 0, 50}};
constexpr Vec3 kTwoB[] = {{25, 0, 0}, {75, 0, 50}};
constexpr Vec3 kThreeA[] = {{-60, 0, 0}, {-90, 0, 50}, {-30, 0, 50}};
constexpr Vec3 kThreeB[] = {{60, 0, 0}, {30, 0, 50}, {90, 0, 50}};
constexpr Vec3 kPairA[] = {{-60, 0, 0}, {-100, 0, 50}};
constexpr Vec3 kPairB[] = {{20, 0, 0}, {-20, 0, 50}};
constexpr Vec3 kPairC[] = {{100, 0, 0}, {60, 0, 50}};
/// By TeamLayout, after the free one.
constexpr std::array<std::span<const Vec3>, 3> kTeamRows[] = {
    {kTwoA, kTwoB, {}}, {kThreeA, kThreeB, {}}, {kPairA, kPairB, kPairC}};
// clang-format on

/// Before the first group comes the second: a higher score, or the same and a smaller index.
bool Ahead(std::span<const Standing> dancers, size_t first, size_t second) {
    // The index breaks ties, so of two different dancers exactly one is ahead and no two in a
    // group share a place.
    return dancers[first].score > dancers[second].score ||
           (dancers[first].score == dancers[second].score && first < second);
}

// A place is the number of dancers of the same group who are ahead, and the second group is
// shifted by the size of the first. Scores 50, 90, 70 in groups 0, 1, 0 give places 1, 2, 0: the
// 90 still comes last.
std::vector<int> RankByGroup(std::span<const Standing> dancers) {
    std::vector<int> rank(dancers.size());
    const auto firstCount = std::ranges::count_if(dancers, [](const Standing& d) { return d.group == 0; });
    for (size_t i = 0; i < dancers.size(); ++i) {
        int ahead = 0;
        for (size_t j = 0; j < dancers.size(); ++j)
            ahead += j != i && dancers[j].group == dancers[i].group && Ahead(dancers, j, i);
        rank[i] = dancers[i].group == 0 ? ahead : ahead + static_cast<int>(firstCount);
    }
    return rank;
}

/// The leaders that have a dancer, in their order of the lead list, best first; ties keep that order.
std::vector<int> OrderLeaders(std::span<const Standing> dancers, std::span<const int> leaders) {
    std::vector<int> present;
    for (const int leader : leaders) {
        // Drops -1 and indices past the dancers, so the result may be shorter than the list, and
        // its entries can index `dancers` without another check.
        if (leader >= 0 && static_cast<size_t>(leader) < dancers.size()) present.push_back(leader);
    }
    std::ranges::stable_sort(present, [&](int a, int b) { return dancers[a].score > dancers[b].score; });
    return present;
}

}  // namespace

std::array<int32_t, 4> LifeDeltasOf(uint8_t lifeLevel) {
    // A level above 2 uses the last row.
    return kLifeDeltas[std::min<size_t>(lifeLevel, kLifeDeltas.size() - 1)];
}

size_t TallyIndexOf(int grade) {
    switch (grade) {
    case NoteGrade::kPerfect: return 0;
    case NoteGrade::kCool: return 1;
    case NoteGrade::kBad: return 2;
    default: return 3;
    }
}

void CountGrade(GradeTallies& tallies, int grade) {
    // The order of these pointers has to match the indices that TallyIndexOf returns.
    uint16_t* counts[] = {&tallies.perfect, &tallies.cool, &tallies.bad, &tallies.miss};
    ++*counts[TallyIndexOf(grade)];
}

std::optional<int> ComboBurstLevel(int combo) {
    constexpr int kStep = 100, kHighest = 500;
    // The first test also keeps out 0, which is a multiple of 100. A combo of 250 gives none, 300
    // gives 2, and 700 is capped to 500 and gives 4.
    if (combo < kStep || combo % kStep != 0) return std::nullopt;
    return std::min(combo, kHighest) / kStep - 1;
}

std::optional<uint16_t> ComboExpression(int combo) {
    constexpr int kCombos[] = {50, 150, 350, 550, 800};
    constexpr uint16_t kFirstComboExpression = 4;
    // Only an exact hit counts; 350 is at index 2 and gives 4 + 2 = 6, while 351 gives none.
    const auto* found = std::ranges::find(kCombos, combo);
    if (found == std::end(kCombos)) return std::nullopt;
    return static_cast<uint16_t>(kFirstComboExpression + (found - kCombos));
}

bool WarnsOfLowLife(int32_t before, int32_t after, uint32_t now, std::optional<uint32_t> lastWarning) {
    constexpr int32_t kLowLife = 100;
    constexpr uint32_t kWarningGapMs = 30000;
    // Only the crossing warns: 100 to 90 does, 90 to 80 does not. The unsigned difference stays
    // right when the millisecond clock wraps past zero between two warnings.
    return before >= kLowLife && after < kLowLife && (!lastWarning || now - *lastWarning > kWarningGapMs);
}

LifeTip LifeTipOf(int32_t life, int barWidth, int width, int span) {
    constexpr float kPerLife = 1.0f / 1150.0f;
    constexpr int kGlowReach = 14;
    // Keeps the division by the width below from dividing by zero.
    if (width <= 0) return {};
    const auto filled =
        static_cast<int>(static_cast<float>(barWidth) * static_cast<float>(life - DancerGauges::kLifeFloor) * kPerLife);
    // The glow's right edge lies 14 past the filled part, and the left edge stops at 0 for a short
    // bar. With the life floor at -150, a bar of 231, life 425, width 20 and span 100, 115 is
    // filled, so left is 115 + 14 - 20 = 109 and the value is 100 * 14 / 20 + 425 = 495.
    return {.left = std::max(filled + kGlowReach - width, 0),
            .value = static_cast<int>(static_cast<unsigned>(span) * kGlowReach / static_cast<unsigned>(width)) + life};
}

float StepAccuracy(const GradeTallies& tallies) {
    // Without this, a step without notes would divide 0 by 0.
    if (tallies.Total() == 0) return kFullAccuracy;
    return static_cast<float>(tallies.perfect + tallies.cool) / static_cast<float>(tallies.Total());
}

float CreditedLength(float accuracy, float groupSeconds) {
    // A count divided by itself is exactly 1, so a step of only perfect and cool notes reaches
    // this test. For a group of 4 seconds, 9 good notes of 10 earn 3.6 and 8 of 10 earn 0.
    if (accuracy >= kFullAccuracy) return groupSeconds;
    return accuracy >= kPartAccuracy ? groupSeconds * kPartShare : 0;
}

StepCredit CreditStep(int step, size_t groupCount, float accuracy, const std::function<float(size_t)>& groupSeconds) {
    // With 10 groups, step 7 is credited with the length of group 9, while step 8 returns {10, 0}.
    // The group count as step number marks that nothing is left to earn, and `groupSeconds` is not
    // called with a group past the end.
    if (step < 0 || static_cast<size_t>(step) + kStepsAhead >= groupCount)
        return {static_cast<uint32_t>(groupCount), 0};
    return {static_cast<uint32_t>(step),
            CreditedLength(accuracy, groupSeconds(static_cast<size_t>(step) + kStepsAhead))};
}

int BeatMsOf(int seconds, int measures, const CMotionTable& motions) {
    // A table that gives no beats counts as one beat to a measure. A song of 120 seconds and 60
    // measures of 4 beats has 240 beats of 500 ms; fractions of a millisecond are cut off.
    const int beats = measures * std::max(motions.GetBeatsPerMeasure(), 1);
    return beats > 0 ? static_cast<int>(seconds * 1000.0 / beats) : 0;
}

Outfit WithoutHeldItem(const Outfit& worn, const Outfit& base) {
    constexpr int32_t kHandItems[] = {16569, 16570};
    Outfit outfit = worn;
    if (std::ranges::find(kHandItems, worn[PartSlot::kHands]) != std::end(kHandItems))
        outfit[PartSlot::kHands] = base[PartSlot::kHands];
    return outfit;
}

Outfit StageOutfit(const Outfit& worn, const Outfit& base) {
    // Ranges of items, both ends included.
    constexpr std::pair<int32_t, int32_t> kWingItems[] = {
        {17379, 17380}, {17537, 17538}, {17697, 17698}, {21141, 21142},  {21743, 21744}, {22434, 22435}, {22964, 22965},
        {23268, 23269}, {23314, 23315}, {23877, 23878}, {23982, 23983},  {25247, 25250}, {25347, 25348}, {26207, 26208},
        {26843, 26844}, {27030, 27031}, {27683, 27684}, {27737, 27738},  {27910, 27911}, {28196, 28199}, {28349, 28358},
        {28463, 28466}, {28473, 28480}, {28932, 28949}, {910100, 910101}};
    Outfit outfit = WithoutHeldItem(worn, base);
    const auto within = [](int32_t code, const std::pair<int32_t, int32_t>& range) {
        return code >= range.first && code <= range.second;
    };
    const auto restore = [&](size_t slot) { outfit[slot] = base[slot]; };
    // Any item on the upper arm gives way, whereas wings do so only when their code is in one of
    // the ranges.
    if (worn[PartSlot::kUpperArm] != kNoItem) restore(PartSlot::kUpperArm);
    if (std::ranges::any_of(kWingItems, [&](const auto& range) { return within(worn[PartSlot::kWings], range); }))
        restore(PartSlot::kWings);
    return outfit;
}

std::span<const Vec3> FreeSpots(size_t dancers) {
    // Zero is handled apart because the index is the count less one. More than six dancers get the
    // six spots, so the caller has to cope with a span shorter than its count.
    return dancers == 0 ? std::span<const Vec3>{} : kFreeSpots[std::min(dancers, std::size(kFreeSpots)) - 1];
}

std::span<const Vec3> TeamSpots(TeamLayout layout, size_t row) {
    if (layout == TeamLayout::Free) return row == 0 ? FreeSpots(1) : std::span<const Vec3>{};
    // The table has no entry for the free layout, hence the shift by one. A new layout needs its
    // rows added here in the order of the enum.
    const auto& rows = kTeamRows[static_cast<size_t>(layout) - 1];
    return row < rows.size() ? rows[row] : std::span<const Vec3>{};
}

StageSpots MovedSpots(StageSpots formation, float dx) {
    // The spots are handed out as views, so each moved table is made once and kept as long as the formation is.
    struct Moved {
        StageSpots from;
        float dx = 0;
        std::map<std::pair<int, size_t>, std::vector<Vec3>> tables;

        std::span<const Vec3> Of(int layout, size_t index, std::span<const Vec3> spots) {
            // Only the first request for a key fills its table. Map nodes do not move when others
            // are added, so spans handed out earlier stay valid.
            const auto [table, made] = tables.try_emplace({layout, index});
            if (made) {
                for (const Vec3& spot : spots) table->second.push_back(spot + Vec3{dx, 0, 0});
            }
            return table->second;
        }
    };
    // Both functions share this object, so the tables live until the last copy of either is gone;
    // a span must not outlive that.
    auto moved = std::make_shared<Moved>(Moved{.from = std::move(formation), .dx = dx});
    // Keeps the free tables, keyed by dancer count, apart from the team tables, keyed by layout
    // and row.
    constexpr int kFree = -1;
    return {.free = [moved](size_t dancers) { return moved->Of(kFree, dancers, moved->from.free(dancers)); },
            .team =
                [moved](TeamLayout layout, size_t row) {
                    return moved->Of(static_cast<int>(layout), row, moved->from.team(layout, row));
                }};
}

Seating SeatPlayers(TeamLayout layout, std::span<const StageSeat> players, int leader, const StageSpots& formation) {
    Seating seating;
    if (layout == TeamLayout::Free) {
        const std::span<const Vec3> spots = formation.free(players.size());
        const bool leaderSits = std::ranges::any_of(players, [&](const StageSeat& p) { return p.slot == leader; });
        // A leader who is not among the players is replaced by the first one seated; with no
        // players the slot is -1.
        seating.leadSlots[0] = leaderSits ? leader : players.empty() ? -1 : players.front().slot;
        size_t next = 1;
        for (const StageSeat& player : players) {
            // With slots 0, 2, 5 and leader 2, slot 2 gets spot 0, slot 0 spot 1 and slot 5 spot
            // 2. Players beyond the spots share the last, so the formation has to give at least
            // one spot for any player count above zero.
            const size_t spot = player.slot == seating.leadSlots[0] ? 0 : next++;
            seating.spots.push_back({player.slot, spots[std::min(spot, spots.size() - 1)], 0});
        }
        return seating;
    }
    std::vector<Team> rowTeams;
    std::array<size_t, 3> used{};
    for (const StageSeat& player : players) {
        auto row = static_cast<size_t>(std::ranges::find(rowTeams, player.team) - rowTeams.begin());
        // A team not seen yet finds the end of the list, which is the index it takes here. Teams
        // 2, 1, 2 in seat order get rows 0, 1, 0.
        if (row == rowTeams.size()) rowTeams.push_back(player.team);
        const std::span<const Vec3> spots = formation.team(layout, row);
        // A team that the layout has no row for, or a row that is full, stands where its last spot is.
        const Vec3 spot = spots.empty() ? Vec3{} : spots[std::min(used[std::min<size_t>(row, 2)]++, spots.size() - 1)];
        seating.spots.push_back({player.slot, spot, static_cast<uint8_t>(row)});
        const auto team = static_cast<size_t>(player.team);
        // Leaders are stored by team number, not by row: if team 2 sits first it holds row 0, yet
        // its leader is in entry 1.
        if (team >= 1 && team <= 3 && seating.leadSlots[team - 1] < 0) seating.leadSlots[team - 1] = player.slot;
    }
    return seating;
}

Places RankDancers(std::span<const Standing> dancers, TeamLayout layout, std::array<int, 3> leaders) {
    Places places{.place = RankByGroup(dancers), .layout = layout};
    if (layout == TeamLayout::Free) return places;

    const std::vector<int> order = OrderLeaders(dancers, leaders);
    // Ranks again as two teams, and `layout` in the result tells the caller so. The new layout
    // cannot come back to this branch, so the call nests once.
    if (layout == TeamLayout::ThreeTeamsOfTwo && order.size() < 3)
        return RankDancers(dancers, TeamLayout::TwoAgainstTwo, leaders);
    const bool threes = layout == TeamLayout::ThreeAgainstThree;
    // The places that a team takes up: leaders stand at 0 and 3 in threes, and at 0, 2 and 4 in
    // pairs.
    const int stride = threes ? 3 : 2;

    std::array<int, 4> leaderPlace{-1, -1, -1, -1};  // By team.
    for (size_t rank = 0; rank < order.size() && rank < 3; ++rank) {
        const int leader = order[rank];
        places.place[leader] = static_cast<int>(rank) * stride;
        const auto leaderIndex = std::ranges::find(leaders, leader) - leaders.begin();
        // Filed by the leader's position in `leaders`, not by rank; an entry without a present
        // leader stays 0.
        places.teamRank[leaderIndex] = static_cast<int>(rank);
        leaderPlace[static_cast<size_t>(dancers[leader].team) & 3] = places.place[leader];
    }
    for (size_t i = 0; i < dancers.size(); ++i) {
        if (std::ranges::find(order, static_cast<int>(i)) != order.end()) continue;
        // Players follow their leader even with a higher score. In threes, if team 1's leader is
        // second (place 3) and its others have 40 and 60, the 60 gets place 4 and the 40 place 5.
        // In pairs the one other player is directly behind.
        const int lead = leaderPlace[static_cast<size_t>(dancers[i].team) & 3];
        int behind = 1;
        if (threes) {
            for (size_t j = 0; j < dancers.size(); ++j) {
                const bool mate = j != i && dancers[j].team == dancers[i].team &&
                                  std::ranges::find(order, static_cast<int>(j)) == order.end();
                behind += mate && Ahead(dancers, j, i);
            }
        }
        // A team without a present leader keeps the places from RankByGroup.
        places.place[i] = lead < 0 ? places.place[i] : lead + behind;
    }
    return places;
}

std::vector<GameResultEntry> OrderResults(std::vector<TeamResult> results, RoomMode kind) {
    std::vector<GameResultEntry> rows;
    if (kind == RoomMode::MaleFemalePK) {
        std::ranges::stable_sort(results, [](const TeamResult& a, const TeamResult& b) {
            return a.entry.rank != b.entry.rank ? a.entry.rank < b.entry.rank : a.entry.score < b.entry.score;
        });
    }
    // These modes return here, the man-against-woman rows sorted just above and the others in the
    // order received.
    if (kind != RoomMode::Normal && kind != RoomMode::Battle) {
        for (const TeamResult& result : results) rows.push_back(result.entry);
        return rows;
    }
    std::array<std::vector<GameResultEntry>, 4> teams;  // By Team.
    for (const TeamResult& result : results) teams[static_cast<size_t>(result.team) & 3].push_back(result.entry);
    // Puts each team's best rank in front, which the search for the leading teams below relies on.
    for (auto& team : teams) {
        std::ranges::stable_sort(team, [](const GameResultEntry& a, const GameResultEntry& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.score > b.score;
        });
    }
    std::vector<size_t> order;
    if (!teams[0].empty()) {
        order = {0, 1, 2, 3};
    } else {
        // Ranks count from 1. If team 3 holds ranks 1 and 2, no other team starts with rank 2, so
        // the order is 3, then 1 and 2 by number from the loop below. Empty teams are listed too
        // but add no rows.
        for (const uint8_t rank : {1, 2}) {
            for (size_t team = 1; team < teams.size(); ++team) {
                const bool leads = !teams[team].empty() && teams[team].front().rank == rank;
                if (leads && std::ranges::find(order, team) == order.end()) order.push_back(team);
            }
        }
        for (size_t team = 1; team < teams.size(); ++team) {
            if (std::ranges::find(order, team) == order.end()) order.push_back(team);
        }
    }
    for (const size_t team : order) rows.insert(rows.end(), teams[team].begin(), teams[team].end());
    return rows;
}

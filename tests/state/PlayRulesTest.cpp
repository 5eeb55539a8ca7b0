/*
 * Checks the arithmetic and ordering rules of a play screen and the layout of the messages that
 * carry its steps, match starts and results. The rules are called directly with tables of input
 * and expected output, without a running game. The message tests write a record into a payload,
 * check its length or bytes, and read it back, including payloads that must be refused.
 */
#include <gtest/gtest.h>

#include <map>

#include "net/msg/RoomGame.h"
#include "note/play/NotePlay.h"
#include "state/play/PlayCast.h"
#include "state/play/PlayRules.h"

namespace {

// The share is the first two tallies over the sum of all four: {5, 4, 0, 1} gives 9 / 10. With no
// notes at all it is 1 and not a division by zero. A share of 0.9 shortens the length in
// proportion, 2.0 to 1.8, while 0.8 earns nothing.
TEST(PlayRules, StepsAreCreditedByTheShareOfGoodNotes) {
    struct Case {
        GradeTallies tallies;
        float accuracy, length;
    };
    const Case kCases[] = {
        {{10, 0, 0, 0}, 1.0f, 2.0f}, {{9, 0, 1, 0}, 0.9f, 1.8f}, {{5, 4, 0, 1}, 0.9f, 1.8f},
        {{8, 0, 1, 1}, 0.8f, 0.0f},  {{0, 0, 0, 0}, 1.0f, 2.0f},
    };
    for (const Case& c : kCases) {
        EXPECT_FLOAT_EQ(StepAccuracy(c.tallies), c.accuracy);
        EXPECT_FLOAT_EQ(CreditedLength(StepAccuracy(c.tallies), 2.0f), c.length);
    }
}

TEST(PlayRules, AReportCarriesTheGroupTwoAheadUntilTheTableRunsOut) {
    // Each group's length equals its index, so the credited length tells which group was looked
    // up.
    const auto seconds = [](size_t group) { return static_cast<float>(group); };
    for (int step = 0; step < 8; ++step) {
        const StepCredit credit = CreditStep(step, 10, 1.0f, seconds);
        EXPECT_EQ(credit.step, static_cast<uint32_t>(step));
        EXPECT_FLOAT_EQ(credit.length, static_cast<float>(step + 2));
    }
    // With 10 groups, step 7 still reaches group 9, while step 8 would need group 10. From there
    // on, and for a negative step, the report carries the group count as its step and no length.
    for (int step : {8, 9, 12, -1}) {
        const StepCredit credit = CreditStep(step, 10, 1.0f, seconds);
        EXPECT_EQ(credit.step, 10u);
        EXPECT_EQ(credit.length, 0.0f);
    }
}

// The unknown grade 7 is counted with the misses, which makes the last tally 2. Levels past the
// table take the row of level 2, as the call with 9 shows.
TEST(PlayRules, GradesCountAndChangeTheLifeByLevel) {
    GradeTallies tallies;
    for (int grade : {NoteGrade::kPerfect, NoteGrade::kPerfect, NoteGrade::kCool, NoteGrade::kBad, NoteGrade::kMiss, 7})
        CountGrade(tallies, grade);
    EXPECT_EQ(tallies, (GradeTallies{2, 1, 1, 2}));
    EXPECT_EQ(LifeDeltasOf(0), (std::array<int32_t, 4>{6, 4, -10, -50}));
    EXPECT_EQ(LifeDeltasOf(2), (std::array<int32_t, 4>{2, 1, -5, -30}));
    EXPECT_EQ(LifeDeltasOf(9), LifeDeltasOf(2));
}

// A warning needs the life to cross from 100 or more to below 100. So 99 to 89 is silent because
// it was already low, and 106 to 100 because 100 is not below the mark. After an earlier warning
// more than 30,000 ms must have passed: 30,001 warns, exactly 30,000 does not.
TEST(PlayRules, FallingBelowAHundredLifeWarnsAtMostEveryThirtySeconds) {
    constexpr uint32_t kNow = 100'000;
    const struct {
        int32_t before, after;
        std::optional<uint32_t> last;
        bool warns;
    } kCases[] = {{100, 94, std::nullopt, true}, {100, 94, kNow - 30'001, true},  {100, 94, kNow - 30'000, false},
                  {99, 89, std::nullopt, false}, {106, 100, std::nullopt, false}, {94, 100, std::nullopt, false}};
    for (const auto& [before, after, last, warns] : kCases)
        EXPECT_EQ(WarnsOfLowLife(before, after, kNow, last), warns) << before << " to " << after;
}

// Left is the life divided by 5, plus 24: 1000 gives 200 + 24 = 224 and 425 gives 85 + 24 = 109.
TEST(PlayRules, TheLifeBarsGlowFollowsTheEndOfTheLifeAndNeverPassesTheBarsStart) {
    // A bar of 230 over 1150 lives: 5 lives a pixel. The glow, 20 wide, reaches 14 past the end of the life.
    EXPECT_EQ(LifeTipOf(1000, 230, 20, 1150).left, 224);
    EXPECT_EQ(LifeTipOf(425, 230, 20, 1150).left, 109);
    // Here the sum would be -28 + 24 = -4, which is held at 0.
    EXPECT_EQ(LifeTipOf(-140, 230, 20, 1150).left, 0);
    // 14 of the glow's 20 are worth 1150 * 14 / 20 = 805 lives, which with the 425 makes 1230.
    EXPECT_EQ(LifeTipOf(425, 230, 20, 1150).value, 1150 * 14 / 20 + 425);
    // A glow without width gives 0; its width is a divisor in the value above, so this case needs
    // its own answer.
    EXPECT_EQ(LifeTipOf(425, 230, 0, 1150).left, 0);
}

// Seconds become milliseconds and are divided by measures times four: 32,000 / 64 = 500. The
// result is cut, not rounded up, so 100,000 / 120 gives 833.
TEST(PlayRules, ASongsBeatIsItsLengthOverItsBeats) {
    const CMotionTable dances;  // four beats a measure
    EXPECT_EQ(BeatMsOf(32, 16, dances), 500);
    EXPECT_EQ(BeatMsOf(100, 30, dances), 833);
    // A song without measures has no beat, rather than a division by zero.
    EXPECT_EQ(BeatMsOf(96, 0, dances), 0);
}

// The burst level is combo / 100 - 1, held at 4 from 500 on, and exists at full hundreds only.
// Expressions belong to exact combos, so 49 and 100 show none.
TEST(PlayRules, CombosBurstEveryHundredAndShowExpressionsAtTheirMarks) {
    const std::pair<int, std::optional<int>> kCases[] = {
        {1, std::nullopt}, {50, std::nullopt}, {100, 0}, {150, std::nullopt}, {300, 2}, {500, 4}, {600, 4}, {1000, 4}};
    for (const auto& [combo, level] : kCases) EXPECT_EQ(ComboBurstLevel(combo), level) << combo;
    const std::pair<int, std::optional<uint16_t>> kExpressions[] = {
        {49, std::nullopt}, {50, 4}, {150, 5}, {350, 6}, {550, 7}, {800, 8}, {100, std::nullopt}};
    for (const auto& [combo, code] : kExpressions) EXPECT_EQ(ComboExpression(combo), code) << combo;
}

// Spots are listed in the order of the seats passed in, not by slot number: the player in slot 5
// is found at index 4. In the free layout the leader takes the middle spot, whatever his index.
TEST(PlayRules, PlayersAreSeatedOnTheirLayoutsSpots) {
    const StageSeat five[] = {{0}, {1}, {2}, {3}, {5}};
    const Seating free = SeatPlayers(TeamLayout::Free, five, 3);
    EXPECT_EQ(free.leadSlots[0], 3);
    EXPECT_EQ(free.spots[3].spot, (Vec3{0, 0, 0}));
    EXPECT_EQ(free.spots[0].spot, (Vec3{-100, 0, 50}));
    EXPECT_EQ(free.spots[4].spot, (Vec3{50, 0, 50}));
    EXPECT_EQ(FreeSpots(4)[0], (Vec3{-25, 0, 0}));

    // A leader who is not seated gives the lead to the first player.
    EXPECT_EQ(SeatPlayers(TeamLayout::Free, std::span(five).first(2), 4).leadSlots[0], 0);

    const StageSeat teams[] = {{0, Team::B}, {1, Team::A}, {2, Team::B}, {4, Team::A}};
    const Seating two = SeatPlayers(TeamLayout::TwoAgainstTwo, teams, 0);
    EXPECT_EQ(two.spots[0].spot, (Vec3{-25, 0, 0}));  // Team B sat first, so it takes the first row.
    EXPECT_EQ(two.spots[2].spot, (Vec3{-75, 0, 50}));
    EXPECT_EQ(two.spots[1].spot, (Vec3{25, 0, 0}));
    EXPECT_EQ(two.spots[3].row, 1);
    // The lead slots go by team, A first, although Team B stands in the first row. The given
    // leader, slot 0, leads B; A is led by its first seated player, slot 1; -1 marks the team that
    // does not exist.
    EXPECT_EQ(two.leadSlots, (std::array<int, 3>{1, 0, -1}));
}

// The shift is added to x alone: the second of six free spots goes from -100 to -65. A player
// count that a layout has no table for gives an empty span.
TEST(PlayRules, AMovedFormationMovesEverySpotOfEveryLayout) {
    const StageSpots moved = MovedSpots({}, 35);
    EXPECT_EQ(moved.free(1)[0], (Vec3{10, 0, 0}));
    ASSERT_EQ(moved.free(6).size(), 6u);
    EXPECT_EQ(moved.free(6)[1], (Vec3{-65, 0, 50}));
    EXPECT_EQ(moved.team(TeamLayout::ThreeTeamsOfTwo, 2)[1], (Vec3{95, 0, 50}));
    EXPECT_TRUE(moved.team(TeamLayout::TwoAgainstTwo, 2).empty());
    // The tables stay where they were handed out, however often they are asked for.
    const std::span<const Vec3> first = moved.free(3);
    moved.free(4);
    // Callers hold spans into these tables, so asking for another size must not move the ones
    // handed out before. Comparing the data pointers checks this, where comparing values would
    // not.
    EXPECT_EQ(moved.free(3).data(), first.data());

    const StageSeat five[] = {{0}, {1}, {2}, {3}, {5}};
    EXPECT_EQ(SeatPlayers(TeamLayout::Free, five, 3, moved).spots[3].spot, (Vec3{35, 0, 0}));
}

// Both slot and item decide: 28940 gives way in slot 8 but not in slot 9, and 16569 in slot 4 but
// not in slot 3. In slot 18 the tested item gives way, while an empty slot stays empty.
TEST(PlayRules, AMatchsStageTakesAFewItemsOffForThePlayersOwnParts) {
    Outfit base{};
    base.fill(1);
    // Slot, worn item, and whether the slot's own part takes its place.
    const std::tuple<size_t, int32_t, bool> cases[] = {
        {4, 16569, true},  {4, 16570, true},  {4, 16571, false}, {18, 5000, true},  {18, kNoItem, false},
        {8, 28940, true},  {8, 28946, true},  {8, 28950, false}, {8, 910101, true}, {8, 25249, true},
        {8, 17381, false}, {9, 28940, false}, {8, 28949, true},  {3, 16569, false},
    };
    for (const auto& [slot, item, replaced] : cases) {
        Outfit worn{};
        worn.fill(kNoItem);
        worn[slot] = item;
        // The base outfit holds 1 in all slots, so reading 1 means that the player's own part took
        // the place of the item.
        EXPECT_EQ(StageOutfit(worn, base)[slot], replaced ? 1 : item) << slot << " " << item;
    }
    // A replay takes off only what is held in the hand.
    Outfit worn{};
    worn.fill(kNoItem);
    worn[4] = 16570;
    worn[18] = 5000;
    const Outfit replayed = WithoutHeldItem(worn, base);
    EXPECT_EQ(replayed[4], 1);
    EXPECT_EQ(replayed[18], 5000);
}

// The entry place[i] is the place of dancer i, not the dancer at place i. Dancer 3 has 200 points
// but a second field of 1, which puts him behind those with 100.
TEST(PlayRules, StandingsGoByScoreThenByIndexAndTeamsFollowTheirLeaders) {
    const Standing free[] = {{100}, {300}, {100}, {200, 1}};
    EXPECT_EQ(RankDancers(free, TeamLayout::Free, {-1, -1, -1}).place, (std::vector{1, 0, 2, 3}));

    // Team B's leader has 80 against 50, so B takes places 0 and 1, although A's other dancer has
    // 90. Within a team the leader comes first, even with the lower score.
    const Standing pairs[] = {{50, 0, Team::A}, {80, 0, Team::B}, {90, 0, Team::A}, {10, 0, Team::B}};
    const Places two = RankDancers(pairs, TeamLayout::TwoAgainstTwo, {0, 1, -1});
    EXPECT_EQ(two.place, (std::vector{2, 0, 3, 1}));
    EXPECT_EQ(two.teamRank[0], 1);
    EXPECT_EQ(two.teamRank[1], 0);

    // Equal leaders: the first of the lead list wins.
    const Standing even[] = {{80, 0, Team::A}, {80, 0, Team::B}};
    // Each team keeps a block of two places in this layout, so the second leader gets place 2 even
    // though place 1 is empty.
    EXPECT_EQ(RankDancers(even, TeamLayout::TwoAgainstTwo, {0, 1, -1}).place, (std::vector{0, 2}));

    const Standing threes[] = {{10, 0, Team::A}, {50, 0, Team::A}, {50, 0, Team::A},
                               {90, 0, Team::B}, {20, 0, Team::B}, {30, 0, Team::B}};
    EXPECT_EQ(RankDancers(threes, TeamLayout::ThreeAgainstThree, {0, 3, -1}).place, (std::vector{3, 4, 5, 0, 2, 1}));

    // Three teams of which one has no leader rank as two.
    const Places missing = RankDancers(pairs, TeamLayout::ThreeTeamsOfTwo, {0, 1, -1});
    EXPECT_EQ(missing.layout, TeamLayout::TwoAgainstTwo);
    EXPECT_EQ(missing.place, two.place);
}

// Rank 1 belongs to Team C, so both of its rows come first, then Team B with rank 2, then the
// remaining rows.
TEST(PlayRules, ResultsListTheTeamsOfTheFirstTwoRanksFirst) {
    const auto line = [](uint8_t place, uint8_t rank, int32_t score, Team team) {
        return TeamResult{GameResultEntry{.place = place, .score = score, .rank = rank}, team};
    };
    const auto places = [](const std::vector<GameResultEntry>& rows) {
        std::vector<int> order;
        for (const GameResultEntry& row : rows) order.push_back(row.place);
        return order;
    };
    const std::vector teams = {line(0, 3, 50, Team::A), line(1, 1, 90, Team::C), line(2, 2, 80, Team::B),
                               line(3, 4, 10, Team::C), line(4, 5, 5, Team::A)};
    EXPECT_EQ(places(OrderResults(teams, RoomMode::Normal)), (std::vector{1, 3, 2, 0, 4}));

    // Players without a team come first; equal ranks go by the higher score.
    const std::vector free = {line(0, 2, 50, Team::Free), line(1, 2, 70, Team::Free), line(2, 1, 90, Team::A)};
    EXPECT_EQ(places(OrderResults(free, RoomMode::Battle)), (std::vector{1, 0, 2}));
    // The man-against-woman match goes by rank, equal ranks by the lower score; others as they came.
    EXPECT_EQ(places(OrderResults(free, RoomMode::MaleFemalePK)), (std::vector{2, 0, 1}));
    EXPECT_EQ(places(OrderResults(free, RoomMode::Partner)), (std::vector{0, 1, 2}));
}

// The first grade sits in the lowest two bits: 3 + (2 << 2) + (1 << 4) + (0 << 6) = 0x1B. The
// fifth grade starts a new byte. The payload is 28 fixed bytes, a count of 4 bytes and the packed
// grades.
TEST(PlayMessages, ShowTimeReportsPackFourGradesToAByte) {
    StepReport report{.step = 3, .length = 1.5f, .grades = std::vector<uint8_t>{3, 2, 1, 0, 2}};
    const CMsg msg(report);
    EXPECT_EQ(msg.Payload().size(), 28u + 4 + 2);
    EXPECT_EQ(msg.Payload()[32], 0x1B);
    EXPECT_EQ(msg.Payload()[33], 0x02);
    EXPECT_EQ(msg.As<StepReport>().grades, report.grades);
    EXPECT_FALSE(CMsg(StepReport{}).As<StepReport>().grades);

    // A count that the message cannot hold fails before anything is made for it.
    CByteWriter writer;
    WriteRecord(writer, StepReport{});
    // The largest count there is. Rounding it up to whole bytes by adding 3 would wrap round to 2
    // in 32 bits, so it also tests how the size is worked out.
    writer.Write(uint32_t{0xFFFFFFFF});
    EXPECT_THROW(CMsg(StepReport::kId, writer.Take()).As<StepReport>(), CBadInput);
}

// The rounds add 60 bytes and the groups 6, so each of the four combinations has a length of its
// own.
TEST(PlayMessages, AMatchStartMayCarryTheStagesRoundsAndTheSeatsGroups) {
    using Rounds = std::array<int32_t, kMatchRounds>;
    using Groups = std::array<uint8_t, kSeatCount>;
    struct Case {
        std::optional<Rounds> rounds;
        std::optional<Groups> groups;
        size_t size;
    };
    const Case cases[] = {{std::nullopt, std::nullopt, 4},
                          {std::nullopt, Groups{0, 1, 0, 1, 1, 0}, 4 + 6},
                          {Rounds{1, 2, 3, 4, 5}, std::nullopt, 4 + 60},
                          {Rounds{1, 2, 3, 4, 5}, Groups{1, 0, 0, 0, 0, 1}, 4 + 60 + 6}};
    for (const Case& c : cases) {
        MatchStartAck start{.roundValues = c.rounds, .groups = c.groups};
        // The prizes travel in the same block as the rounds. Without rounds they are not sent and
        // must read back as 0.
        if (c.rounds) start.womenPrizes[4] = 77;
        const CMsg msg(start);
        EXPECT_EQ(msg.Payload().size(), c.size);
        const auto read = msg.As<MatchStartAck>();
        EXPECT_EQ(read.roundValues, c.rounds) << c.size;
        EXPECT_EQ(read.groups, c.groups) << c.size;
        EXPECT_EQ(read.womenPrizes[4], c.rounds ? 77 : 0) << c.size;
    }
    // A refusal carries nothing more.
    EXPECT_EQ(CMsg(MatchStartAck{.result = 1, .groups = Groups{}}).Payload().size(), 4u);
}

// Writer and reader have to use the same layout. A count larger than the entries present, or a
// layout with a flag that the writer did not set, ends in CBadInput.
TEST(PlayMessages, ResultsAreReadByTheKindOfGame) {
    const std::vector<GameResultEntry> entries = {{.place = 2, .score = 900, .rank = 1, .experience = 9},
                                                  {.place = 0, .score = 100, .rank = 2}};
    for (const ResultLayout layout : {ResultLayout{}, ResultLayout{true, true}}) {
        const GameResultsNotice notice = GameResultsNotice::Of(entries, layout);
        const std::vector<GameResultEntry> read = CMsg(notice).As<GameResultsNotice>().ReadEntries(layout);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].place, 2);
        EXPECT_EQ(read[0].experience, 9);
        EXPECT_EQ(read[1].rank, 2);
    }
    GameResultsNotice tooMany = GameResultsNotice::Of(entries, {});
    tooMany.count = 3;
    EXPECT_THROW(tooMany.ReadEntries({}), CBadInput);
    EXPECT_THROW(GameResultsNotice::Of(entries, {true, false}).ReadEntries({true, true}), CBadInput);
}

// The heads of a key-sequence replay are numbered by seat and start from the last seat; a seat without a dancer comes
// before one with a dancer, and of two dancers the farther goes first. A play screen's are numbered by dancer, from
// the first, with those that hold no dancer last.
TEST(PlayRules, TheHeadsAreDrawnInTheOrderOfTheirKindOfScreen) {
    using enum CPlayCast::OverheadOrder;
    using Depths = std::map<int, float>;
    struct Case {
        CPlayCast::OverheadOrder kind;
        Depths depths;
        std::array<int, kSeatCount> heads;
    };
    const Case kCases[] = {
        {BySeat, {}, {5, 4, 3, 2, 1, 0}},
        {BySeat, {{0, 0.5f}, {1, 0.9f}, {2, 0.7f}, {3, 0.5f}}, {5, 4, 1, 2, 3, 0}},
        {BySeat, {{0, 0.2f}, {5, 0.4f}}, {4, 3, 2, 1, 5, 0}},
        {ByDancer, {}, {0, 1, 2, 3, 4, 5}},
        {ByDancer, {{0, 0.5f}, {1, 0.9f}, {2, 0.7f}, {3, 0.5f}}, {1, 2, 0, 3, 4, 5}},
    };
    for (const Case& c : kCases) {
        // An empty result tells the ordering that the head holds no dancer. A larger depth is
        // farther away and is drawn earlier.
        const auto order = CPlayCast::OverheadDrawOrder(c.kind, [&](int window) -> std::optional<float> {
            const auto found = c.depths.find(window);
            return found == c.depths.end() ? std::nullopt : std::optional(found->second);
        });
        EXPECT_TRUE(std::ranges::equal(std::span(order).first(10), std::array{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
        const std::span<const int> heads = std::span(order).last(kSeatCount);
        // Heads 0 and 3 share the depth 0.5 and keep the order in which their kind starts: 3
        // before 0 by seat, 0 before 3 by dancer.
        EXPECT_TRUE(std::ranges::equal(heads, c.heads)) << static_cast<int>(c.kind) << " " << c.depths.size();
    }
}

}  // namespace

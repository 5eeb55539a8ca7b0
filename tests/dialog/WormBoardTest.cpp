/*
 * Checks the worm game's pure logic without opening a dialog: the board built from a difficulty
 * and a source of random numbers, the progress bar's arithmetic, and the report made from a
 * finished game. The board tests feed BuildWormBoard either a seeded generator or a constant, so
 * their results are repeatable. The report tests start from one lost outcome and change copies of
 * it.
 */
#include "dialog/plant/WormBoard.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "dialog/plant/CareGame.h"

namespace {

/// The columns that hold a worm in any lane, each once.
std::vector<int> WormColumns(const WormBoard& board) {
    std::vector<int> columns;
    for (int column = 0; column < board.columns; ++column) {
        int worms = 0;
        for (int row = 0; row < WormBoard::kRows; ++row) worms += board.HasWorm(row, column) ? 1 : 0;
        // A second worm in a column is reported without stopping the scan, and the column is still
        // listed once, so the later comparison with WormCount() would fail too.
        EXPECT_LE(worms, 1) << "column " << column;
        if (worms > 0) columns.push_back(column);
    }
    return columns;
}

TEST(WormBoard, EveryDifficultyKeepsTheFirstColumnsEmptyAndAWormAloneInItsColumn) {
    // Pairs of difficulty index and expected board length in columns.
    for (const auto& [difficulty, cells] : {std::pair{0, 90}, {1, 110}, {2, 150}}) {
        for (const uint32_t seed : {1u, 77u, 4096u, 123457u}) {
            CRand random(seed);
            const WormBoard board =
                BuildWormBoard(kWormDifficulties[static_cast<size_t>(difficulty)], [&] { return random.Next(); });
            ASSERT_EQ(board.columns, cells);
            ASSERT_EQ(board.cells.size(), static_cast<size_t>(6 * cells));
            const std::vector<int> columns = WormColumns(board);
            // Must stop the test here, because front() and back() below are undefined on an empty
            // vector.
            ASSERT_FALSE(columns.empty());
            EXPECT_GE(columns.front(), WormBoard::kFirstColumn);
            EXPECT_EQ(columns.back(), board.lastColumn);
            // One worm to a column makes the number of occupied columns equal the number of worms.
            EXPECT_EQ(board.WormCount(), static_cast<int>(columns.size()));
        }
    }
}

TEST(WormBoard, TheShuffleMovesWormsToTheFacingLaneOnAWinningRoll) {
    // Every spread 1 and every step 1: the top left lane takes columns 6 and 7, and nothing else has room.
    constexpr WormDifficulty kTiny{100.0f, 0, 1, 1, 8};
    // Writes a board as six lanes of digits, each followed by a space, so the expected strings end
    // in a space as well.
    const auto rows = [](const WormBoard& board) {
        std::string shown;
        for (int row = 0; row < WormBoard::kRows; ++row) {
            for (int column = 0; column < board.columns; ++column) shown += board.HasWorm(row, column) ? '1' : '0';
            shown += ' ';
        }
        return shown;
    };
    // 0 rolls 1, which leaves a pair alone; 99 rolls 100, which swaps it.
    const WormBoard kept = BuildWormBoard(kTiny, [] { return 0; });
    EXPECT_EQ(rows(kept), "00000011 00000000 00000000 00000000 00000000 00000000 ");
    EXPECT_EQ(kept.lastColumn, 7);
    // Lane 0 faces lane 3: the pair keeps its columns 6 and 7 and appears in the fourth group.
    const WormBoard swapped = BuildWormBoard(kTiny, [] { return 99; });
    EXPECT_EQ(rows(swapped), "00000000 00000000 00000000 00000011 00000000 00000000 ");
}

TEST(WormBoard, TheProgressBarStopsShortOfTheEndAndShowsFullWithNothingToCover) {
    EXPECT_EQ(WormProgressTotal(30, 89), 31 * 89);
    // Fractions are dropped, so 101 of 200, which is 50.5 percent, shows 50. A full 200 of 200 is
    // held at 99, a negative progress at 0, and a total of 0 gives 99 whatever the progress.
    for (const auto& [progress, total, shown] : {std::tuple{0.0f, 0, 99},
                                                 {5.0f, 0, 99},
                                                 {0.0f, 200, 0},
                                                 {101.0f, 200, 50},
                                                 {200.0f, 200, 99},
                                                 {-4.0f, 200, 0}}) {
        EXPECT_EQ(WormProgressPercent(progress, total), shown) << progress << " of " << total;
    }
}

TEST(CareGame, AJointCareReportsWonOrLostAndOnesOwnOnlyAWin) {
    const CareGameOutcome own{.pot = 2, .care = PlantCareCode::kKillInsects, .difficulty = 3, .ownHouse = true};
    EXPECT_FALSE(CareGameReport(own).has_value());

    auto won = own;
    won.won = true;
    const auto report = CareGameReport(won);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->pot, 2);
    EXPECT_EQ(report->care, PlantCareCode::kKillInsects);
    EXPECT_EQ(report->won, 1);
    EXPECT_EQ(report->difficulty, 3);
    EXPECT_EQ(report->house, PlantHouse::Single);

    // Copied from the outcome that was not won, so a report here comes from the joint mark alone.
    auto joint = own;
    joint.joint = 1;
    joint.ownHouse = false;
    joint.logJoint = true;
    const auto lost = CareGameReport(joint);
    ASSERT_TRUE(lost.has_value());
    EXPECT_EQ(lost->won, 0);
    EXPECT_EQ(lost->joint, 1);
    EXPECT_EQ(lost->house, PlantHouse::Love);
    EXPECT_EQ(lost->logJoint, 1);
}

}  // namespace

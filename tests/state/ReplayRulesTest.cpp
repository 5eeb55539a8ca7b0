#include <gtest/gtest.h>

#include "avatar/motion/MotionTable.h"
#include "state/play/ReplayRules.h"
#include "system/config/ChartHeader.h"

namespace {

using namespace ReplayRules;

TEST(ReplayRules, APairGameHasASongForEachPairAndTheFirstOfEachSideDancesInTurn) {
    struct Case {
        RoomMode mode;
        int players;
        size_t songs;
    };
    constexpr Case kCases[] = {
        {RoomMode::MaleFemalePK, 4, 2}, {RoomMode::MaleFemalePK, 6, 3}, {RoomMode::FamilyBadgeWar, 6, 3},
        {RoomMode::Tilt, 3, 5},         {RoomMode::Normal, 6, 1},
    };
    for (const Case& c : kCases) EXPECT_EQ(SongCount(c.mode, c.players), c.songs) << static_cast<int>(c.mode);
    EXPECT_EQ(ActivePair(0, 6), (std::pair<uint8_t, uint8_t>{0, 3}));
    EXPECT_EQ(ActivePair(2, 6), (std::pair<uint8_t, uint8_t>{2, 5}));
    EXPECT_EQ(ActivePair(1, 4), (std::pair<uint8_t, uint8_t>{1, 3}));
    EXPECT_EQ(WaitingAngle(2, 6), 330);
    EXPECT_EQ(WaitingAngle(2, 4), 90);
    EXPECT_EQ(WaitingAngle(4, 4), 0);
    EXPECT_TRUE(IsSectionMode(RoomMode::Tilt));
    EXPECT_FALSE(IsPairMode(RoomMode::Tilt));
}

TEST(ReplayRules, ASongsBeatIsItsChartsLengthOverItsBeats) {
    ChartHeader chart;
    chart.durations = {32, 64, 96};
    chart.measureCounts = {16, 32, 0};
    const CMotionTable dances;  // four beats a measure
    EXPECT_EQ(SongBeatMs(chart, 0, dances), 500u);
    EXPECT_EQ(SongBeatMs(chart, 1, dances), 500u);
    // A chart without measures has no beat, rather than a division by zero.
    EXPECT_EQ(SongBeatMs(chart, 2, dances), 0u);
    EXPECT_EQ(SongBeatMs(chart, 7, dances), 0u);
}

}  // namespace

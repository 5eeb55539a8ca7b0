#include <gtest/gtest.h>

#include "data/star/FacilityRules.h"
#include "data/star/SuperStarData.h"

namespace {

std::vector<StarLevelRow> Levels(std::initializer_list<int32_t> expBases) {
    std::vector<StarLevelRow> rows;
    for (int32_t exp : expBases) rows.push_back({static_cast<int32_t>(rows.size() + 1), exp, 100, 50, 10});
    return rows;
}

TEST(FacilityRules, AReplyDelayOfThreeSecondsOrMoreShortensACountdownByHalfAndNeverBelowZero) {
    EXPECT_EQ(ShiftedCountdown(1800, 2), 1800u);
    EXPECT_EQ(ShiftedCountdown(1800, 6), 1797u);
    EXPECT_EQ(ShiftedCountdown(2, 10), 0u);
    // The upgrade technology's percent shortens the base time first.
    EXPECT_EQ(UpgradeSeconds(1800, 20, 6), 1500u - 3);
    EXPECT_EQ(UpgradeSeconds(1800, 0, 0), 1800u);
}

TEST(FacilityRules, StudyFiguresFollowTheClassroomAndTheTechnology) {
    // 120 x 10 x 3 x 100 / 1000 and its efficient counterpart.
    EXPECT_EQ(ClassroomExp(100, StudyKind::Normal, 20, 3), 360);
    EXPECT_EQ(ClassroomExp(100, StudyKind::Efficient, 20, 3), 540);
    const StarLevelRow row{.studyCost = 50, .fastStudyCost = 12};
    EXPECT_EQ(ClassroomCost(row, StudyKind::Normal, 20, 3), 180);
    EXPECT_EQ(ClassroomCost(row, StudyKind::Efficient, 20, 3), 36);
    EXPECT_EQ(MaxStudyHours(StudyKind::Normal), 10);
    EXPECT_EQ(MaxStudyHours(StudyKind::Efficient), 24);
    // A long efficient study passes 2^32 on the way: 100 x 15 x 220 x 36000 s.
    EXPECT_EQ(StudyGain(100, StudyKind::Efficient, 120, 36000), 3300u);
    EXPECT_EQ(StudyGain(100, StudyKind::Normal, 0, 1800), 50u);
}

TEST(FacilityRules, ProgressIsCappedAndWhereTheTableHasNoRoomItIs99) {
    const std::vector<StarLevelRow> levels = Levels({0, 100, 300, 300});
    EXPECT_EQ(StudyProgressPercent(levels, 2, 200), 50);
    EXPECT_EQ(StudyProgressPercent(levels, 2, 200, 500), 100);
    EXPECT_EQ(StudyProgressPercent(levels, 1, 30, 20), 50);
    EXPECT_EQ(StudyProgressPercent(levels, 3, 100, 10), 99);
    EXPECT_EQ(StudyProgressPercent(levels, 2, 0), 0);  // below its level's experience
    EXPECT_EQ(StudyProgressPercent(levels, 2, 0, 50), 25);
    EXPECT_EQ(StudyProgressPercent(levels, 0, 30), 99);   // no level 0
    EXPECT_EQ(StudyProgressPercent(levels, 3, 300), 99);  // levels 3 and 4 need the same
    EXPECT_EQ(StudyProgressPercent(levels, 4, 300), 99);  // the last level
    EXPECT_EQ(StudyProgressPercent(levels, 9, 300), 99);
}

}  // namespace

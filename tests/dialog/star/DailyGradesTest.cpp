#include <gtest/gtest.h>

#include "dialog/star/DailyGrades.h"

TEST(DailyGrades, AGradeCountsTheLevelsReachedInARow) {
    struct Case {
        int32_t takings, shown, visits;
        int grade;
    };
    for (const Case& c : {
             Case{600'000, 85, 100, 4},
             Case{600'000, 79, 100, 3},
             Case{9'999, 100, 100, 1},
             Case{20'000'000, 100, 100, 8},
             Case{20'000'000, 60, 100, 2},  // the share stops it, however much is taken
             Case{50'000, 100, 0, 1},       // no visits: no share
             Case{-1, 100, 100, 1},
         }) {
        EXPECT_EQ(DayGrade(c.takings, c.shown, c.visits), c.grade) << c.takings << " " << c.shown << "/" << c.visits;
    }
}

TEST(DailyGrades, WeekdaysAndMonthLengthsFollowTheCalendar) {
    EXPECT_EQ(Weekday(2026, 12, 30), 3);
    EXPECT_EQ(Weekday(2000, 1, 1), 6);
    EXPECT_EQ(Weekday(2024, 2, 29), 4);
    EXPECT_EQ(MonthLength(2024, 2), 29);
    EXPECT_EQ(MonthLength(1900, 2), 28);
    EXPECT_EQ(MonthLength(2000, 2), 29);
    EXPECT_EQ(MonthLength(2025, 0), 31);
    EXPECT_EQ(MonthLength(2025, 11), 30);
    EXPECT_EQ(MonthLength(2025, 14), 0);
    EXPECT_EQ(DayNumber({2026, 3, 1}) - DayNumber({2026, 2, 1}), 28);
    EXPECT_EQ(DayNumber({2025, 1, 1}) - DayNumber({2024, 1, 1}), 366);
}

TEST(DailyGrades, TheDatesBeforeADayCrossMonthsAndYears) {
    EXPECT_EQ(DaysBefore({2025, 3, 3}, 7), (CalendarDate{2025, 2, 24}));
    EXPECT_EQ(DaysBefore({2025, 3, 3}, 1), (CalendarDate{2025, 3, 2}));
    EXPECT_EQ(DaysBefore({2026, 1, 2}, 3), (CalendarDate{2025, 12, 30}));
}

TEST(DailyGrades, TheChartsStepIsOfTheWeeksLargestValue) {
    const int32_t large[] = {1'200'000, 5, 7};
    EXPECT_EQ(ChartStep(large), 30);
    EXPECT_FLOAT_EQ(ChartHeight(1'200'000, 30), 176.0f);
    EXPECT_EQ(ChartStep({}), 10);
    // Only a week counts, and a value is taken as unsigned.
    const int32_t eight[] = {1, 1, 1, 1, 1, 1, 1, 9'000'000};
    EXPECT_EQ(ChartStep(eight), 10);
    const int32_t negative[] = {-1};
    EXPECT_EQ(ChartStep(negative), 85'900);
}

TEST(DailyGrades, APageShowsFiveWeeksWithTheNeighbouringMonthsDays) {
    // August 2026 begins on a Saturday and has 31 days: five rows hold its days 1 to 29.
    const CalendarPage august = MakeCalendarPage(2026, 8);
    EXPECT_EQ(august[0].day, 26);
    EXPECT_FALSE(august[0].inside);
    EXPECT_TRUE(august[0].weekend);
    EXPECT_EQ(august[6].day, 1);
    EXPECT_TRUE(august[6].inside);
    EXPECT_EQ(august[34].day, 29);
    EXPECT_TRUE(august[34].inside);
    EXPECT_EQ(FirstCellDate(2026, 8), (CalendarDate{2026, 7, 26}));

    // January 2026 begins on a Thursday: late December days come first, and February's after the 31st.
    const CalendarPage january = MakeCalendarPage(2026, 1);
    EXPECT_EQ(january[0].day, 28);
    EXPECT_FALSE(january[3].inside);
    EXPECT_EQ(january[4].day, 1);
    EXPECT_EQ(january[34].day, 31);
    EXPECT_EQ(FirstCellDate(2026, 1), (CalendarDate{2025, 12, 28}));

    // February 2026 begins on a Sunday and fills four rows; the fifth is March's.
    const CalendarPage february = MakeCalendarPage(2026, 2);
    EXPECT_EQ(february[0].day, 1);
    EXPECT_TRUE(february[0].inside);
    EXPECT_EQ(february[28].day, 1);
    EXPECT_FALSE(february[28].inside);
}

TEST(DailyGrades, GradesRunBackFromYesterdaysCell) {
    const uint8_t grades[] = {5, 4, 3};
    // Today is the tenth cell: yesterday is the ninth.
    EXPECT_EQ(GradedCells(9, grades), (std::vector<GradedCell>{{6, 3}, {7, 4}, {8, 5}}));
    // A page that ends before the week of the grades shows their oldest only, or none.
    EXPECT_EQ(GradedCells(40, grades), (std::vector<GradedCell>{}));
    EXPECT_EQ(GradedCells(0, grades), (std::vector<GradedCell>{}));
    EXPECT_EQ(GradedCells(-30, grades), (std::vector<GradedCell>{}));
    EXPECT_EQ(GradedCells(1, grades), (std::vector<GradedCell>{{0, 5}}));
}

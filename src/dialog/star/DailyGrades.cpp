/*
 * Computes the figures behind the daily report in functions that keep no state between calls. The
 * calendar rests on one weekday rule and one table of month lengths, so the page's cells and the
 * date of its first cell agree. Grades are laid over the same cells by counting days, and a
 * chart's step has to be known before its heights.
 */
#include "dialog/star/DailyGrades.h"

#include <algorithm>

namespace {

struct GradeLevel {
    int32_t takings;
    uint32_t percent;
};
// Neither column falls from one level to the next; the search stops at the first level missed.
constexpr std::array<GradeLevel, 7> kGradeLevels = {{
    {10'000, 50},
    {30'000, 70},
    {500'000, 80},
    {1'000'000, 90},
    {2'500'000, 95},
    {5'000'000, 100},
    {10'000'000, 100},
}};

constexpr uint32_t kChartUnit = 500'000;
constexpr float kRowHeight = 44.0f;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

// Takings of 600,000 with 75 shown in 100 visits pass 50 and 70 percent but miss 80: grade 3.
int DayGrade(int32_t takings, int32_t shown, int32_t visits) {
    int grade = 1;
    for (const GradeLevel& level : kGradeLevels) {
        if (takings < level.takings || visits == 0) break;
        // The server's counts are taken as unsigned, as the percentage always was.
        const uint32_t percent = 100u * static_cast<uint32_t>(shown) / static_cast<uint32_t>(visits);
        if (percent < level.percent) break;
        ++grade;
    }
    return grade;
}

int Weekday(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at a year's end.
    if (month < 3) {
        month += 12;
        --year;
    }
    const int sum = day + 2 * month + (3 * month + 3) / 5 + year + year / 4 - year / 100 + year / 400 + 1;
    return (sum % 7 + 7) % 7;
}

int MonthLength(int year, int month) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return IsLeapYear(year) ? 29 : 28;
    default: return month >= 0 && month <= 13 ? 31 : 0;
    }
}

int64_t DayNumber(const CalendarDate& date) {
    const int64_t years = date.year - 1;
    int64_t days = years * 365 + years / 4 - years / 100 + years / 400;
    for (int month = 1; month < date.month; ++month) days += MonthLength(date.year, month);
    return days + date.day - 1;
}

CalendarDate DaysBefore(CalendarDate date, int days) {
    date.day -= days;
    // Five days before 2 March 2024: day -3 plus February's 29 gives the 26th.
    while (date.day < 1) {
        if (--date.month < 1) {
            date.month = 12;
            --date.year;
        }
        date.day += MonthLength(date.year, date.month);
    }
    return date;
}

int32_t ChartStep(std::span<const int32_t> values) {
    const auto week = values.first(std::min<size_t>(values.size(), kChartDays));
    if (week.empty()) return 10;
    uint32_t largest = 0;
    for (const int32_t value : week) largest = std::max(largest, static_cast<uint32_t>(value));
    // 1,200,000 gives 30, so five rows reach 1,500,000: the largest value stays below the top.
    return static_cast<int32_t>((largest / kChartUnit + 1) * 10);
}

float ChartHeight(int32_t value, int32_t step) {
    const double tenThousands = static_cast<uint32_t>(value) * 0.0001;
    return static_cast<float>(kRowHeight * tenThousands / step);
}

CalendarDate FirstCellDate(int year, int month) {
    const int weekday = Weekday(year, month, 1);
    return DaysBefore({year, month, 1}, weekday);
}

CalendarPage MakeCalendarPage(int year, int month) {
    CalendarPage page{};
    const int weekday = Weekday(year, month, 1);
    const int previous = MonthLength(year, month - 1);
    const int current = MonthLength(year, month);
    int counter = weekday != 0 ? previous - weekday + 1 : 1;
    for (int row = 0; row < kCalendarRows; ++row) {
        for (int column = 0; column < 7; ++column) {
            CalendarCell& cell = page[static_cast<size_t>(row * 7 + column)];
            cell.inside = !(row == 0 && column < weekday) && counter <= current;
            cell.day = row > 0 && counter > current ? counter - current : counter;
            cell.weekend = column == 0 || column == 6;
            // A first day on Wednesday after a month of 31 gives 29, 30, 31, then 1.
            counter = row == 0 && counter == previous ? 1 : counter + 1;
        }
    }
    return page;
}

std::vector<GradedCell> GradedCells(int64_t daysSinceFirstCell, std::span<const uint8_t> grades) {
    std::vector<GradedCell> cells;
    int64_t entry = daysSinceFirstCell - 1;
    // Three days after the first cell, cells 0, 1 and 2 take grades 2, 1 and 0; days older than
    // the list are passed over.
    for (int cell = 0; cell < kCalendarRows * 7 && entry >= 0; ++cell, --entry) {
        if (entry < std::ssize(grades)) cells.push_back({cell, grades[static_cast<size_t>(entry)]});
    }
    return cells;
}

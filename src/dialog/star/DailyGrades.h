#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"

// The rules of the agency's daily report: a day's grade, the charts' scale and the calendar's month.

struct CalendarDate {
    int year = 0, month = 0, day = 0;

    bool operator==(const CalendarDate&) const = default;
};

/// 1 to 8: one more for every level, from the first, whose takings and share of `shown` in `visits` the day reaches.
/// A level's share is not reached without visits.
int DayGrade(int32_t takings, int32_t shown, int32_t visits);

/// 0 Sunday to 6 Saturday.
int Weekday(int year, int month, int day);
/// Days of month 1 to 12; month 0 counts as a December and 13 as a January; any other month has none.
int MonthLength(int year, int month);
/// Whole days from 1 January of year 1 (day 0); for counting the days between two dates.
int64_t DayNumber(const CalendarDate& date);
/// The date `days` before `date`.
CalendarDate DaysBefore(CalendarDate date, int days);

/// The charts show a week.
constexpr int kChartDays = 7;
constexpr int kChartRows = 5;
/// The step of a chart's rows, in ten thousands of star coins, for its values (yesterday first): the largest of the
/// first week's, over 500,000 and plus one, times ten.
int32_t ChartStep(std::span<const int32_t> values);
/// The height above the axis of a value, in pixels, at 44 a row.
float ChartHeight(int32_t value, int32_t step);

/// A calendar page: five weeks from the Sunday on or before the month's first day.
struct CalendarCell {
    int day = 0;          ///< As the cell shows it.
    bool inside = false;  ///< Of the month shown.
    bool weekend = false;
};
constexpr int kCalendarRows = 5;
using CalendarPage = std::array<CalendarCell, kCalendarRows * 7>;
CalendarPage MakeCalendarPage(int year, int month);
/// The date of the page's first cell.
CalendarDate FirstCellDate(int year, int month);

/// The cells of the page that show a grade, with it: the grades run back from yesterday, `today` being that many days
/// after the page's first cell.
struct GradedCell {
    int cell = 0;
    uint8_t grade = 0;

    bool operator==(const GradedCell&) const = default;
};
std::vector<GradedCell> GradedCells(int64_t daysSinceFirstCell, std::span<const uint8_t> grades);

/*
 * Shows the agency's daily turnover as charts and each day's grade on a calendar. LoadLayout draws
 * the current month and sends one request; its reply fills the charts and m_grades and puts the
 * grades on the calendar. Turning the month rebuilds the calendar and then lays the same grades
 * over it again, without asking the server.
 */
#include "dialog/star/DailyGradeDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "platform/Clock.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kFolder = "SuperStarDialog\\DailyGradeDlg\\";
constexpr std::string_view kMainWindow = "WinDailyGradeDlg";
// Windows, titles, m_charts and the reply's value lists share one order: total, record, film,
// magazine. A change to one has to be made in the others.
constexpr std::array<std::string_view, 4> kChartWindows = {"GrossTurnoverChart", "RecordTurnoverChart",
                                                           "FilmTurnoverChart", "MagazineTurnoverChart"};
constexpr std::array<std::string_view, 4> kChartTitles = {"", "LabelRecordTurnover.an", "LabelFilmTurnover.an",
                                                          "LabelMagazineTurnover.an"};
// The dimming is subtracted from the colour and takes from its alpha byte alone: 0xFFFF0000
// becomes 0xDFFF0000, the same red but more transparent.
constexpr Color kWeekendColor = 0xFFFF0000, kWeekdayColor = 0xFFFFFFFF, kOutsideDimming = 0x20000000;
constexpr Point kGradeOffset{0, -5};

CalendarDate Today() {
    const Clock::DateTime now = Clock::LocalDateTime();
    return {now.year, now.month, now.day};
}

}  // namespace

CDailyGradeDlg::CDailyGradeDlg() : CAgencyWaitDlg({.closeButton = "Close", .closeOnEscape = true}) {}

// The agency's screen holds the pictures of its dialogs.
CDailyGradeDlg::~CDailyGradeDlg() = default;

void CDailyGradeDlg::RegisterReplies() {
    OnMessage(this, &CDailyGradeDlg::OnDailyGrades);
    LockWhileWaiting({std::string(kMainWindow)});
    SetEffects(DlgEffect::All);
}

void CDailyGradeDlg::LoadLayout() {
    LoadDlgLayout("SuperStarDialog\\DailyGradeDlg\\DailyGradeDlg.xml");

    OnClick("Record", [this] { ShowChart(Chart::Record); });
    OnClick("Film", [this] { ShowChart(Chart::Film); });
    OnClick("Magazine", [this] { ShowChart(Chart::Magazine); });
    OnClick("ForwardCalendar", [this] {
        ShowCtrl("WinCalendar");
        HideCtrl("WinGradeStandard");
    });
    OnClick("ForwardGradeStandard", [this] {
        ShowCtrl("WinGradeStandard");
        HideCtrl("WinCalendar");
    });
    OnClick("CalendarPrevious", [this] { TurnMonth(-1); });
    OnClick("CalendarNext", [this] { TurnMonth(1); });

    // The charts are built on windows of the layout, so this has to follow LoadDlgLayout.
    for (size_t i = 0; i < m_charts.size(); ++i) m_charts[i] = std::make_unique<CTurnoverChart>(Find(kChartWindows[i]));
    const CalendarDate today = Today();
    // The calendar is drawn without grades at first; OnDailyGrades adds them when the reply comes.
    ShowMonth(today.year, today.month);
    ShowCtrl("WinCalendar");
    HideCtrl("WinGradeStandard");

    SendRequest(DailyGradesReq{});
}

// Splits the days into one series per chart and adds one grade per day, in the order of the reply;
// the grade is computed here from the day's total, shown and visits.
void CDailyGradeDlg::OnDailyGrades(const DailyGradesAck& ack) {
    std::array<std::vector<int32_t>, 4> values;
    for (const DailyFigures& day : ack.days) {
        values[0].push_back(day.total);
        values[1].push_back(day.record);
        values[2].push_back(day.film);
        values[3].push_back(day.magazine);
        m_grades.push_back(static_cast<uint8_t>(DayGrade(day.total, day.shown, day.visits)));
    }
    const CalendarDate today = Today();
    for (size_t i = 0; i < m_charts.size(); ++i) m_charts[i]->Fill(values[i], today);
    ShowChart(Chart::Record);
    ShowGrades();
}

void CDailyGradeDlg::ShowChart(Chart chart) {
    Find("Turnover").SetPicture(std::string(kFolder).append(kChartTitles[static_cast<size_t>(chart)]));
    // The total's chart keeps the place that the layout gives it.
    for (const Chart each : {Chart::Record, Chart::Film, Chart::Magazine}) {
        m_charts[static_cast<size_t>(each)]->SetVisible(each == chart);
    }
}

// Handles steps of one month, since the year changes by at most one: January 2024 and -1 give
// month 0, which becomes December 2023. ShowGrades comes last because ShowMonth deletes the cells
// that hold the grades.
void CDailyGradeDlg::TurnMonth(int by) {
    int year = m_nYear, month = m_nMonth + by;
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
    ShowMonth(year, month);
    ShowGrades();
}

void CDailyGradeDlg::ShowMonth(int year, int month) {
    m_nYear = year;
    m_nMonth = month;
    Find<CCtlLabel>("Years").SetTextF("%d年%d月", year, month);
    CCtlReportList* days = Find<CCtlReportList>("CalendarList").Get();
    CCtlReportList* masks = Find<CCtlReportList>("CalendarMaskList").Get();
    // The year and month are stored by now, so they stay right for ShowGrades and the next turn
    // even without the lists.
    if (!days || !masks) return;
    days->DeleteAllItems();
    masks->DeleteAllItems();
    // The animation names below carry no folder; the scope supplies it and must last through the
    // loop.
    const CUIFolderScope folder(kFolder);
    const CalendarPage page = MakeCalendarPage(year, month);
    for (int row = 0; row < kCalendarRows; ++row) {
        days->InsertItem("");
        masks->InsertItem("");
        for (int column = 0; column < 7; ++column) {
            const CalendarCell& cell = page[static_cast<size_t>(row * 7 + column)];
            Color colour = cell.weekend ? kWeekendColor : kWeekdayColor;
            if (!cell.inside) colour -= kOutsideDimming;
            // The day list has two columns per weekday: the even one holds the date, the odd one
            // after it the grade. Weekday 3 uses columns 6 and 7. The mask list has one column per
            // weekday.
            days->SetCellText(row, 2 * column, Format(" %d", cell.day), {}, colour);
            days->SetCellAnimation(row, 2 * column, cell.inside ? "Date.an" : "empty.an");
            masks->SetCellAnimation(row, column, cell.inside ? "empty.an" : "DateMask.an");
        }
    }
}

void CDailyGradeDlg::ShowGrades() {
    CCtlReportList* days = Find<CCtlReportList>("CalendarList").Get();
    if (!days) return;
    // Days from the calendar's first cell to today, which fixes where the grades fall on the shown
    // page. The first cell can belong to the month before.
    const int64_t since = DayNumber(Today()) - DayNumber(FirstCellDate(m_nYear, m_nMonth));
    const CUIFolderScope folder(kFolder);
    for (const GradedCell& graded : GradedCells(since, m_grades)) {
        // Cell 16 is row 16 / 7 = 2 and weekday 16 % 7 = 2, so its grade goes into column 2 * 2 +
        // 1 = 5, beside the date in column 4.
        days->SetCellAnimation(graded.cell / 7, 2 * (graded.cell % 7) + 1, Format("%d.an", graded.grade), kGradeOffset);
    }
}

/*
 * Drives the daily grade dialog through a scripted client and checks its calendar and its turnover
 * charts. Open mutes the request, so the window stays disabled until a test pushes a reply by
 * hand. The calendar test then reads pictures back out of the list cells and compares them with
 * places worked out from the local date, while the chart tests compare scale labels.
 */
#include "dialog/star/DailyGradeDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "platform/Clock.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

class DailyGradeDlgTest : public CClientTest {
protected:
    // The mute has to come before the dialog opens, because opening it already sends the request.
    // The returned reference does not keep the dialog alive, so use it while the dialog is open.
    CDailyGradeDlg& Open() {
        StartOnBlankScreen();
        FetchOwnRecord();
        Play("mute 63074");
        // As the agency's screen holds them.
        CUIPicMgr::Get().LoadPics("SuperStarDialog\\DailyGradeDlg\\");
        CDailyGradeDlg& dialog = *CStateMgr::Get().GetCurrentState()->Open<CDailyGradeDlg>().operator->();
        Play("expect-sent 63074\nexpect-disabled WinDailyGradeDlg");
        return dialog;
    }

    static const Ctl2D::CCtlReportList& Calendar() {
        return dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("CalendarList"));
    }
    /// The grade pictures of the page, by cell.
    static std::map<int, int> GradePictures() {
        std::map<int, int> grades;
        for (int cell = 0; cell < 35; ++cell) {
            const Ctl2D::ListRow* row = Calendar().GetRow(cell / 7);
            // A day takes two columns and its grade sits in the odd one: cell 9 is row 1, column 2
            // * 2 + 1 = 5.
            const size_t column = static_cast<size_t>(2 * (cell % 7) + 1);
            if (!row || column >= row->cells.size() || !row->cells[column].animation) continue;
            for (int grade = 1; grade <= 8; ++grade) {
                // The cell is recognised by its picture, so the eight file names are tried in
                // turn. A day without a grade gets no entry in the map.
                if (ShowsPicture(row->cells[column].animation.get(),
                                 Format("SuperStarDialog\\DailyGradeDlg\\%d.an", grade))) {
                    grades[cell] = grade;
                }
            }
        }
        return grades;
    }
};

TEST_F(DailyGradeDlgTest, TheMonthsCalendarCarriesTheGradesOfThePastDays) {
    CDailyGradeDlg& dialog = Open();
    // The first two days differ in their share alone, 85 against 79 of 100, which costs the second
    // one a grade. The third has the full share, but takings of 9,999 hold it at 1.
    Client().Push(DailyGradesAck{{{85, 100, 600'000, 300'000, 200'000, 100'000},
                                  {79, 100, 600'000, 300'000, 200'000, 100'000},
                                  {100, 100, 9'999, 5'000, 4'000, 999}}});
    Play("expect-enabled WinDailyGradeDlg");
    EXPECT_EQ(dialog.GetGrades(), (std::vector<uint8_t>{4, 3, 1}));

    const Clock::DateTime now = Clock::LocalDateTime();
    const CalendarDate today{now.year, now.month, now.day};
    const int64_t todaysCell = DayNumber(today) - DayNumber(FirstCellDate(now.year, now.month));
    std::map<int, int> expected;
    for (int back = 1; back <= 3; ++back) {
        const int64_t cell = todaysCell - back;
        // Graded days can fall off the page. On 31 August 2026 today is cell 36, so yesterday's
        // cell 35 is skipped and cells 34 and 33 carry the grades 3 and 1.
        if (cell >= 0 && cell < 35)
            expected[static_cast<int>(cell)] = dialog.GetGrades()[static_cast<size_t>(back - 1)];
    }
    EXPECT_EQ(GradePictures(), expected);

    // A year back and forth: the page of a month long gone shows no grades, and the present one shows them again.
    for (int i = 0; i < 12; ++i) Play("click CalendarPrevious");
    Play(Format("expect-text Years %d年%d月", now.year - 1, now.month));
    EXPECT_TRUE(GradePictures().empty());
    for (int i = 0; i < 12; ++i) Play("click CalendarNext");
    EXPECT_EQ(GradePictures(), expected);
}

TEST_F(DailyGradeDlgTest, TheChartsShowTheDaysTheyHaveAndTheTabsChooseOne) {
    Open();
    Client().Push(DailyGradesAck{{{0, 0, 1'200'000, 1'200'000, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 600'000, 0, 0, 0}}});
    Play("expect-enabled WinDailyGradeDlg\nexpect-shown RecordTurnoverChart\nexpect-hidden FilmTurnoverChart");
    // The label is five chart steps: a largest value of 1,200,000 gives a step of 30, hence 150.
    Play("expect-text GrossTurnoverChart 150万\nexpect-text RecordTurnoverChart 150万");
    // The film takings are zero on all three days, so this chart falls back to the smallest step,
    // 10, and reads 50 beside the other's 150.
    Play(
        "click Film\nexpect-shown FilmTurnoverChart\nexpect-hidden RecordTurnoverChart\nexpect-text FilmTurnoverChart "
        "50万");
    Play("click ForwardGradeStandard\nexpect-shown WinGradeStandard\nexpect-hidden WinCalendar");
    Play("key Escape\nexpect-hidden WinDailyGradeDlg");
}

TEST_F(DailyGradeDlgTest, AReplyWithoutDaysOrWithAFalseCountLeavesTheChartsEmpty) {
    Open();
    // A count of a million days with none behind it is dropped as a short message.
    Client().Push(CMsg(DailyGradesAck::kId, Bytes{0x40, 0x42, 0x0f, 0x00}));
    // An empty list is a valid reply: it enables the window and leaves the charts at their
    // smallest scale.
    Client().Push(DailyGradesAck{});
    Play("expect-error \"message 63075 dropped\"");
    Play("expect-enabled WinDailyGradeDlg\nexpect-text GrossTurnoverChart 50万");
}

}  // namespace

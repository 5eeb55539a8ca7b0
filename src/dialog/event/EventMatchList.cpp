/*
 * Fills the match list and its prize label from the server's reply. OnMatchList stores the matches
 * in reverse order and sums their flowers, then DrawMatchList shows the page at which m_matchPager
 * stands. The pager calls the same drawing after each move, so a page turn works on the stored
 * matches and sends no request.
 */
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "dialog/event/EventInquiresDlg.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// Columns of the report list. Drawing leaves column 1 untouched.
enum MatchColumn { kRed = 0, kBlue = 2, kText = 3, kTime = 4, kState = 5, kWin = 6, kFlowers = 7, kSum = 8 };

PictureRecord StatePicture(std::string_view name) {
    return CUIPicMgr::Get().GetPicFormat(nullptr, "EventInquires\\%s.an", name);
}

}  // namespace

void CEventInquiresDlg::BindMatchList() {
    m_matchList = Find<CCtlReportList>("MatchSearchList");
    m_buyButtons = FindAll<CCtlButton>("Buy%d", kMatchRows);
    OnClickEach("Buy%d", kMatchRows, [this](int row) { OnBuyClick(row); });
    for (const auto& buy : m_buyButtons) buy.SetVisible(false);
    // Both callbacks read m_matches when called, so the pager follows the list's current length
    // without being bound again.
    m_matchPager.Bind([this] { return static_cast<int>(std::ssize(m_matches)); }, [this] { DrawMatchList(); });
    m_prizeCash = Find<CCtlLabel>("AllBetCash");
    m_prizeCash.With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, 0xFF350523); });
}

void CEventInquiresDlg::OnMatchList(const EventMatchListAck& ack) {
    m_nFlowerTotal = 0;
    // A reply without a list keeps what is shown.
    if (ack.signUpTime == EventMatchListAck::kNoList) return;
    m_nSignUpTime = ack.signUpTime;
    // The sign-up time is already stored at this point, while the earlier matches stay as they
    // were.
    if (ack.result != 0) return Notice("没有人比赛");
    m_matches.assign(ack.matches.rbegin(), ack.matches.rend());
    // Widening the first operand makes the addition itself 64-bit, so two large counts cannot
    // overflow before they reach the total.
    for (const EventMatchEntry& match : m_matches) m_nFlowerTotal += int64_t{match.redFlowers} + match.blueFlowers;
    DrawMatchList();
}

void CEventInquiresDlg::DrawMatchList() const {
    for (const auto& buy : m_buyButtons) buy.SetVisible(false);
    const int first = m_matchPager.FirstIndex();
    // With 19 matches on page 2, first is 16 and 3 rows are shown. If the list has shrunk to 5
    // while page 1 is open, 5 - 8 is negative and the clamp gives 0 rows rather than an index past
    // the end.
    const int shown = std::clamp(static_cast<int>(std::ssize(m_matches)) - first, 0, kMatchRows);
    m_matchList.With([&](CCtlReportList& list) {
        list.DeleteAllItems();
        list.UpdateScrollBar();
        for (int row = 0; row < shown; ++row) {
            const EventMatchEntry& match = m_matches[static_cast<size_t>(first + row)];
            list.InsertItem(match.redName);
            list.SetItemText(row, kBlue, match.blueName);
            list.SetItemText(row, kText, match.matchText);
            list.SetItemText(row, kTime, FormatEventTime(match.startTime));
            if (match.status == EventStatus::kNotBegun) {
                list.SetCellPicture(row, kState, StatePicture("NotStart"));
                // Flowers can be given just before a match begins, so this is the one state that
                // brings back a button hidden above. The button goes by the row on the page, not
                // by the index in m_matches.
                m_buyButtons[static_cast<size_t>(row)].SetVisible(true);
            } else if (match.status == EventStatus::kRunning) {
                list.SetCellPicture(row, kState, StatePicture("Running"));
            } else if (match.winnerName.empty()) {
                list.SetCellPicture(row, kState, StatePicture("fail"));
            } else {
                // A finished match with a winner has the name in the state column and the picture
                // beside it.
                list.SetItemText(row, kState, match.winnerName);
                list.SetCellPicture(row, kWin, StatePicture("Win"));
            }
            list.SetItemText(row, kFlowers, Format("%d / %d", match.redFlowers, match.blueFlowers));
            list.SetItemText(row, kSum, Format("%d", int64_t{match.redFlowers} + match.blueFlowers));
        }
    });
    m_matchPager.DrawTabs();
    m_prizeCash.SetText(Format("%d", EventPrizeCash(m_nFlowerTotal)));
}

/*
 * Trades star items for awards and hands in the tasks taken. The constructor copies both lists,
 * and Load wires the controls and draws the first page. The page shows four awards from
 * m_nScrollPos on, so a slot's award is always found as scroll position plus slot, both when
 * drawing and when exchanging. Star counts are read afresh from the own record; after an exchange
 * or a hand-in that record is asked for again, and its arrival redraws the counts and the page.
 * The copied tasks are not refreshed, so a row handed in is disabled by hand.
 */
#include "dialog/task/ExchangeAwardDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Gbk.h"
#include "dialog/task/TaskRewards.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

/// A longer task text scrolls through its row.
constexpr size_t kTaskRowBytes = 41;

// Two codes mean that the award was mailed, and OnExchangeResult treats them alike.
constexpr int32_t kMailed = 0, kMailedToo = -2, kRefused = -1;
const CResultTexts kExchangeRefusals({{kRefused, "不能兑换"}});

// A term of -1 days marks an award limited by uses: 7 days give "7天有效", while -1 days with 5 uses
// give "5 次".
std::string ValidityText(const TaskRewardItem& award) {
    return award.days != -1 ? Format("%d天有效", award.days) : Format("%d 次", award.uses);
}

/// Awards by the gender of the own record; a player not known yet sees the men's.
std::vector<TaskRewardItem> AwardsForOwnPlayer() {
    const CPlayerInfo* own = OwnPlayer();
    return CTaskItemTable::Get().GetRewards(!own || own->m_bySex != 0);
}

// Copies, in table order, so that a row number keeps meaning the same task while the dialog is
// open, even if the player's tasks change.
std::vector<DailyTask> TakenTasks() {
    std::vector<DailyTask> tasks;
    for (const DailyTask& task : CPlayerInfoMgr::Get().m_aDailyTask) {
        if (task.m_bTaken) tasks.push_back(task);
    }
    return tasks;
}

// Without an own record both counts are 0, which leaves exchangeable only an award that costs
// neither star.
std::array<int32_t, 2> StarCounts() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return {};
    return {own->m_abyExchangeCount[0], own->m_abyExchangeCount[1]};
}

}  // namespace

CExchangeAwardDlg::CExchangeAwardDlg()
    : CDlgBase({.layout = "DailyTaskDlg\\ExchangeAward.xml", .effects = DlgEffect::All, .closeOnEscape = true}),
      m_awards(AwardsForOwnPlayer()),
      m_tasks(TakenTasks()) {}

// Positions stay even, to match the step of two, and an odd count leaves the last slot empty. 4
// awards give 0, 5 give 5 - 3 = 2 (awards 2 to 4), 6 give 6 - 4 = 2 and 7 give 7 - 3 = 4.
int CExchangeAwardDlg::LastScrollPos(int count) {
    if (count < kSlotCount) return 0;
    return count % 2 == 0 ? count - kSlotCount : count - (kSlotCount - 1);
}

// Goes through all four avatar views, whether or not their slot holds an award; OnShow and OnHide
// use it to make the views follow the dialog.
void CExchangeAwardDlg::ShowViews(bool shown) const {
    for (int slot = 0; slot < kSlotCount; ++slot) ShowCtrl(Format("AvtAward_%d", slot), shown);
}

void CExchangeAwardDlg::Load() {
    OnClick("CloseDlg", [this] { Close(); });
    // Until an OwnRecordAck arrives the counts stand without the star names.
    ShowStarCounts(false);

    // All rows are cleared first, because ShowTasks touches only rows that have a task and never
    // hides a face. A row without a task thus keeps a disabled button.
    for (int row = 0; row < kTaskRows; ++row) {
        Find<CCtlLabel>(Format("DailyTask_%d", row)).SetText("");
        HideCtrl(Format("TaskSmile_%d", row));
        HideCtrl(Format("TaskCry_%d", row));
        OnClick(Format("TaskSubmit_%d", row), [this, row] { OnTaskSubmit(row); }).SetVisible(true).SetEnabled(false);
    }
    ShowTasks();

    // ShowAwardPage, at the end of Load, hides these slots again and writes its own texts into
    // those it fills, so the texts set here stay hidden in an empty slot.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ShowCtrl(Format("WinAward_%d", slot));
        Find<CCtlLabel>(Format("AwardName_%d", slot)).SetText("1111");
        Find<CCtlLabel>(Format("AwardCurStyle_%d", slot)).SetText("");
        Find<CCtlLabel>(Format("ExchangeANum_%d", slot)).SetText("2222");
        Find<CCtlLabel>(Format("ExchangeBNum_%d", slot)).SetText("3333");
        OnClick(Format("AwardStyle_%d", slot), [this, slot] { OnAwardStyle(slot); });
        OnClick(Format("Exchange_%d", slot), [this, slot] { OnExchange(slot); });
        const auto styles = Find<CCtlReportList>(Format("AwardStyleList_%d", slot));
        styles.SetVisible(false);
        // The list reports only the row; OnStylePicked takes the slot from m_nOpenStyle, which
        // OnAwardStyle set when the list was opened.
        Listen(styles, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnStylePicked(row); });
    }

    const auto scroll = Find<CCtlScrollBar>("AwardScroll");
    scroll.With([this](CCtlScrollBar& bar) {
        bar.SetRange(0, LastScrollPos(static_cast<int>(m_awards.size())));
        bar.SetLineStep(kScrollStep);
        bar.SetPageSize(kScrollStep);
        bar.EnableMouseWheel(true);
        bar.SetPos(0);
    });
    // Listened to only after the bar is set up, so setting its range and position draws no page;
    // the first one is drawn at the end of Load.
    Listen(scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int position) {
        m_nScrollPos = position;
        ShowAwardPage();
    });

    HideCtrl("WinNotice");
    Find<CCtlLabel>("NoticeInfo").SetText("");
    ShowStarIcon(*this, "NoticeVyostar", "NoticeCupidstar", CPlayerInfoMgr::Get().m_byTaskMark);
    OnClick("NoticeOK", [this] { OnNoticeOk(); });

    // New star counts can change which awards are affordable, so the page is redrawn along with
    // the counts.
    OnMessage<OwnRecordAck>([this] {
        ShowStarCounts(true);
        ShowAwardPage();
    });
    OnMessage(this, &CExchangeAwardDlg::OnSubmitResult);
    OnMessage(this, &CExchangeAwardDlg::OnExchangeResult);
    ShowAwardPage();
}

// With 3 stars and `named` false the text is " x 3"; with `named` true the star's name stands
// before it.
void CExchangeAwardDlg::ShowStarCounts(bool named) {
    const auto counts = StarCounts();
    const auto text = [named](std::string_view star, int32_t count) {
        return Format("%s x %d", named ? star : "", count);
    };
    Find<CCtlLabel>("CurExchangeANum").SetText(text(kStarName, counts[0]));
    Find<CCtlLabel>("CurExchangeBNum").SetText(text(kCupidHeartName, counts[1]));
}

// Taken tasks beyond the third have no row and are not shown.
void CExchangeAwardDlg::ShowTasks() {
    for (int row = 0; row < kTaskRows && row < std::ssize(m_tasks); ++row) {
        const DailyTask& task = m_tasks[static_cast<size_t>(row)];
        Find<CCtlLabel>(Format("DailyTask_%d", row)).With([&task](CCtlLabel& label) {
            label.SetText(task.m_szText);
            // The length is in bytes, not characters: a text of 41 bytes stands still and one of
            // 42 scrolls.
            if (task.m_szText.size() > kTaskRowBytes) label.SetScrollMode(ScrollMode::Marquee);
        });
        ShowCtrl(Format("TaskSubmit_%d", row));
        // Only a task in the accepted state gets the crying face; any other state smiles, though
        // handing in still needs kDone.
        ShowCtrl(Format(task.m_byState == DailyTask::kAccepted ? "TaskCry_%d" : "TaskSmile_%d", row));
        EnableCtrl(Format("TaskSubmit_%d", row), task.m_byState == DailyTask::kDone);
    }
}

// Works in two passes: all slots are hidden and reset, then filled until the awards run out. With
// 5 awards at position 2, slots 0 to 2 show awards 2 to 4, and slot 3 would need index 5, so the
// loop ends and leaves it hidden.
void CExchangeAwardDlg::ShowAwardPage() {
    const auto counts = StarCounts();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        HideCtrl(Format("WinAward_%d", slot));
        Find<CCtlAvtShow>(Format("AvtAward_%d", slot)).With([](CCtlAvtShow& view) {
            view.SetOverlayPicture("");
            view.SetHighlightPart(CCtlAvtShow::kNoHighlight);
            view.SetLayoutMode(ShowLayout::Item);
        });
        EnableCtrl(Format("Exchange_%d", slot));
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Added in 64 bits, so the sum cannot overflow before its range is tested.
        const int64_t index = int64_t{m_nScrollPos} + slot;
        if (index < 0 || index >= std::ssize(m_awards)) break;
        const TaskRewardItem& award = m_awards[static_cast<size_t>(index)];
        Find<CCtlAvtShow>(Format("AvtAward_%d", slot)).Call(&CCtlAvtShow::ShowItem, award.code, true);
        Find<CCtlLabel>(Format("AwardName_%d", slot)).SetText(award.name);
        const std::string validity = ValidityText(award);
        // The style list has a single entry, the validity. It is inserted the first time and
        // overwritten on later pages; inserting each time would add a row with every scroll.
        Find<CCtlReportList>(Format("AwardStyleList_%d", slot)).With([&validity](CCtlReportList& list) {
            if (list.GetRowCount() == 0) list.InsertItem(validity);
            else list.SetItemText(0, 0, validity);
        });
        Find<CCtlLabel>(Format("AwardCurStyle_%d", slot)).SetText(validity);
        Find<CCtlLabel>(Format("ExchangeANum_%d", slot)).SetTextF("%d 个", award.firstCost);
        Find<CCtlLabel>(Format("ExchangeBNum_%d", slot)).SetTextF("%d 个", award.secondCost);
        // An award costs both kinds of star, so both counts must suffice; having exactly the cost
        // is enough.
        const bool affordable = counts[0] >= award.firstCost && counts[1] >= award.secondCost;
        EnableCtrl(Format("Exchange_%d", slot), affordable);
        ShowCtrl(Format("WinAward_%d", slot));
    }
}

// Closes the other three lists, so that one at most is open, then toggles its own: a second press
// on the same button closes the list.
void CExchangeAwardDlg::OnAwardStyle(int slot) {
    m_nOpenStyle = slot;
    for (int other = 0; other < kSlotCount; ++other) {
        if (other == slot) continue;
        HideCtrl(Format("AwardStyleList_%d", other));
        Find<CCtlButton>(Format("AwardStyle_%d", other)).SetChecked(false);
    }
    const auto list = Find(Format("AwardStyleList_%d", slot));
    list.SetVisible(!list.IsVisible());
}

void CExchangeAwardDlg::OnStylePicked(int row) {
    const int slot = m_nOpenStyle;
    Find<CCtlReportList>(Format("AwardStyleList_%d", slot)).With([&](CCtlReportList& list) {
        // A row that does not exist or has no cells leaves the current text, but the list still
        // closes.
        if (const ListRow* picked = list.GetRow(row); picked && !picked->cells.empty())
            Find<CCtlLabel>(Format("AwardCurStyle_%d", slot)).SetText(picked->cells.front().text);
        list.SetVisible(false);
    });
    m_anStyle[static_cast<size_t>(slot)] = row;
    Find<CCtlButton>(Format("AwardStyle_%d", slot)).SetChecked(false);
}

// Resolves the slot as ShowAwardPage does, so the award sent is the one on the page. An empty slot
// sends nothing.
void CExchangeAwardDlg::OnExchange(int slot) {
    const int64_t index = int64_t{m_nScrollPos} + slot;
    if (index < 0 || index >= std::ssize(m_awards)) return;
    // The server is told the award's own `index`, not its place in m_awards, which holds only the
    // awards for one gender.
    m_exchange.Send(AwardExchangeReq{m_awards[static_cast<size_t>(index)].index});
}

// Every answer is told, also one that comes after the wait for it was given up: the award may have been mailed.
void CExchangeAwardDlg::OnExchangeResult(const AwardExchangeAck& ack) {
    m_exchange.TakeAnswer();
    if (ack.result == kMailed || ack.result == kMailedToo) {
        Notice("物品已通过邮件发送到您的邮箱");
        // The stars have been spent: the record that comes back runs the handler bound in Load,
        // which updates the counts and the exchange buttons.
        Send(OwnRecordReq{});
    } else {
        kExchangeRefusals.Show(ack.result);
    }
}

void CExchangeAwardDlg::OnTaskSubmit(int row) {
    if (row >= std::ssize(m_tasks)) return;
    // Kept for OnNoticeOk, which has no row of its own to go by.
    m_nSubmittedRow = row;
    Send(DailyTaskSubmitReq{m_tasks[static_cast<size_t>(row)].m_nId});
}

// The notice page is up after a success, so the page behind it is disabled until OnNoticeOk; a
// refusal leaves it usable.
void CExchangeAwardDlg::OnSubmitResult(const DailyTaskSubmitAck& ack) {
    if (TakeSubmitResult(*this, ack)) DisableCtrl("WinExchangeAward");
}

void CExchangeAwardDlg::OnNoticeOk() {
    HideCtrl("WinNotice");
    EnableCtrl("WinExchangeAward");
    // m_tasks still holds the task as done, so the row's button is disabled here, or the same task
    // could be handed in again.
    DisableCtrl(Format("TaskSubmit_%d", m_nSubmittedRow));
}

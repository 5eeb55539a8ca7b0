/*
 * Shows a daily task and sends its accept and hand-in requests. Load fills the texts and binds the
 * buttons and answer handlers, then lets Update choose which button fits the task's present state.
 * The task is looked up again by Slot on each use, so no pointer into the player data is kept. A
 * successful hand-in swaps the task page for the notice page, whose button closes the dialog.
 */
#include "dialog/task/DailyTaskDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "data/item/TaskItemTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/task/TaskRewards.h"
#include "net/msg/Hall.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kAccepted = 0, kAcceptedBefore = 1;

}  // namespace

CDailyTaskDlg::CDailyTaskDlg(int32_t taskId)
    : CDlgBase({.layout = "DailyTaskDlg\\DailyTaskDlg.xml", .effects = DlgEffect::All, .closeOnEscape = true}),
      m_nTaskId(taskId) {}

// The hundreds of the id choose the slot: 203 / 100 gives slot 2. The sign is tested on the id
// itself because -50 / 100 rounds to 0 and would otherwise pass as slot 0.
const DailyTask* CDailyTaskDlg::Slot() const {
    const auto& tasks = CPlayerInfoMgr::Get().m_aDailyTask;
    const auto slot = static_cast<size_t>(m_nTaskId / 100);
    return m_nTaskId >= 0 && slot < tasks.size() ? &tasks[slot] : nullptr;
}

void CDailyTaskDlg::Load() {
    const CohabitPrize kind = CPlayerInfoMgr::Get().m_byTaskMark;
    // An entry with id -1 gives no text, so the label then keeps what it had.
    if (const DailyTask* task = Slot(); task && task->m_nId != -1)
        Find<CCtlLabel>("TaskContent").SetText(task->m_szText);
    Find<CCtlLabel>("TaskWinExp").SetTextF("%d 经验值", kDailyTaskExperience);
    Find<CCtlLabel>("TaskWinMoneyG").SetTextF("%d G币", kDailyTaskGCoins);
    const std::string_view star = StarItemName(kind);
    Find<CCtlLabel>("TaskWinItemNum").SetText(star.empty() ? std::string() : Format("%s X 1", star));
    ShowStarIcon(*this, "TaskVyostar", "TaskCupidstar", kind);
    ShowStarIcon(*this, "NoticeVyostar", "NoticeCupidstar", kind);

    ShowCtrl("WinDailyTask");
    HideCtrl("WinNotice");
    Find<CCtlLabel>("NoticeInfo").SetText("");
    // The buttons start in the state of a task not yet taken; Update, called last, turns them
    // round for a taken one.
    OnClick("AcceptTask", [this] { Send(DailyTaskAcceptReq{m_nTaskId}); }).SetVisible(true);
    OnClick("SubmitTask", [this] { Send(DailyTaskSubmitReq{m_nTaskId}); }).SetVisible(false).SetEnabled(false);
    for (const char* button : {"CloseDailyTaskDlg", "NoticeOK"}) OnClick(button, [this] { Close(); }).SetVisible(true);
    OnMessage(this, &CDailyTaskDlg::OnAcceptResult);
    OnMessage(this, &CDailyTaskDlg::OnSubmitResult);
    Update();
}

void CDailyTaskDlg::Update() {
    const DailyTask* task = Slot();
    if (!task || !task->m_bTaken) return;
    HideCtrl("AcceptTask");
    ShowCtrl("SubmitTask");
    // A taken task shows the hand-in button at once, but it can be pressed only when the state is
    // kDone.
    EnableCtrl("SubmitTask", task->m_byState == DailyTask::kDone);
}

void CDailyTaskDlg::OnAcceptResult(const DailyTaskAcceptAck& ack) {
    // Both accepted codes tell the same notice, but only a fresh acceptance asks for the new task
    // states and closes; for one accepted before, the dialog stays open. Other results pass
    // without a word.
    if (ack.result != kAccepted && ack.result != kAcceptedBefore) return;
    Notice("任务已接受");
    if (ack.result != kAccepted) return;
    Send(DailyTaskStatesReq{});
    Close();
}

void CDailyTaskDlg::OnSubmitResult(const DailyTaskSubmitAck& ack) {
    if (TakeSubmitResult(*this, ack)) HideCtrl("WinDailyTask");
}

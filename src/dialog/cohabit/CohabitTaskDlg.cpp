/*
 * Shows a love-house task with its rewards and lets the player accept it or hand it in. Refresh
 * either goes straight to the cached guide task or offers the kinds that have tasks, from which
 * OnKindOk picks one. Both ways copy the task into m_task, which ShowTask displays and the
 * buttons' requests refer to. The lock flag in the player cache decides between guide and ordinary
 * requests. Handing in a guide task leads on to the next one until the last has been done, which
 * clears the flag.
 */
#include "dialog/cohabit/CohabitTaskDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/task/TaskRewards.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

using Kind = CCohabitTaskDlg::Kind;

struct KindRow {
    Kind kind;
    int32_t group;  ///< The hundreds of its task ids.
    std::string_view button, picture;
};
// The button numbers do not follow the enum: WaitingRooms is 2 but uses Type_0. Every Kind needs a
// row here, since OnKindOk dereferences its search result unchecked.
constexpr std::array kKinds = {KindRow{Kind::Plants, 5, "Type_1", "TypeMark_1"},
                               KindRow{Kind::WaitingRooms, 6, "Type_0", "TypeMark_0"},
                               KindRow{Kind::Watering, 7, "Type_3", "TypeMark_3"}};

constexpr std::array kRewardControls = {"IconExp", "IconMoneyG", "IconVyoStar", "IconCupidStar", "AvtItem",
                                        "TaskExp", "TaskMoneyG", "TaskItem",    "TaskStar"};

// Handing in the guide task with this id ends the guide mode.
constexpr int32_t kLastGuideTask = 3;

const CResultTexts kAcceptTexts({{0, "任务接受成功"}, {1, "任务接受失败"}});
const CResultTexts kSubmitTexts({{0, "任务提交成功"}, {1, "任务提交失败"}});
const CResultTexts kGuideAcceptTexts({{0, "引导接受成功"},
                                      {-1, "引导任务编号不对"},
                                      {-2, "任务未完成，不能接受新任务"}});

bool InGuideMode() {
    return CPlayerInfoMgr::Get().m_bTasksLocked;
}

// Returns the cache's own map by reference, so a change made through it is seen by all other users
// of the cache.
std::map<int32_t, CCohabitTaskInfo>& Tasks() {
    return CPlayerInfoMgr::Get().m_mapLoveTasks;
}

// Uses find rather than the index operator, which would insert an empty task for an unknown id.
// The copy in m_task keeps its old state.
void SetCachedState(int32_t id, CohabitTaskState state) {
    if (const auto task = Tasks().find(id); task != Tasks().end()) task->second.state = state;
}

}  // namespace

CCohabitTaskDlg::CCohabitTaskDlg()
    : CDlgBase({.layout = "CohabitDlg\\CohabitCreateDlg\\CohabitTaskDlg.xml",
                .effects = DlgEffect::All,
                .closeOnEscape = true}) {}

void CCohabitTaskDlg::Load() {
    HideCtrl("WinCohabitTask");
    for (const char* hidden : kRewardControls) HideCtrl(hidden);
    OnClick("TaskAccept", [this] { OnAcceptClick(); }).SetVisible(false);
    OnClick("TaskSubmit", [this] { OnSubmitClick(); }).SetVisible(false);
    OnClick("TaskDlgClose", [this] { Close(); }).SetVisible(true);

    HideCtrl("WinTaskList");
    for (const KindRow& row : kKinds) {
        OnClick(row.button, [this, kind = row.kind] { OnKindClick(kind); }).SetVisible(false);
        HideCtrl(row.picture);
    }
    // Checks the default kind, Watering, even if the cache holds no such task; OnKindOk then finds
    // nothing and leaves the list open.
    OnKindClick(m_kind);
    OnClick("TaskListClose", [this] { Close(); });
    OnClick("TaskListOk", [this] { OnKindOk(); });

    OnMessage(this, &CCohabitTaskDlg::OnAcceptResult);
    OnMessage(this, &CCohabitTaskDlg::OnSubmitResult);
    OnMessage(this, &CCohabitTaskDlg::OnGuideAcceptResult);
    OnMessage(this, &CCohabitTaskDlg::OnGuideSubmitResult);
    Refresh();
}

void CCohabitTaskDlg::Refresh() {
    if (InGuideMode()) {
        // Nothing is shown of an empty map, so that nothing can be accepted.
        if (Tasks().empty()) return;
        // The map is sorted by id, so this is the lowest one. It is copied, which keeps the shown
        // task valid when the map is cleared later.
        m_task = Tasks().begin()->second;
        return ShowTask();
    }
    ShowCtrl("WinTaskList");
    for (const KindRow& row : kKinds) {
        // A kind's button appears once at least one cached task falls in its group; with tasks of
        // group 6 alone, just Type_0 is shown.
        const bool offered =
            std::ranges::any_of(Tasks(), [&](const auto& task) { return task.second.Group() == row.group; });
        if (offered) ShowCtrl(row.button);
    }
}

void CCohabitTaskDlg::OnKindClick(Kind kind) {
    for (const KindRow& row : kKinds) Find<CCtlButton>(row.button).SetChecked(row.kind == kind);
    m_kind = kind;
}

void CCohabitTaskDlg::OnKindOk() {
    const KindRow& chosen = *std::ranges::find(kKinds, m_kind, &KindRow::kind);
    // Of several tasks in the group, the one with the lowest id is taken, as the map is searched
    // in id order.
    const auto task =
        std::ranges::find_if(Tasks(), [&](const auto& entry) { return entry.second.Group() == chosen.group; });
    if (task == Tasks().end()) return;
    m_task = task->second;
    ShowTask();
}

void CCohabitTaskDlg::ShowTask() {
    if (!m_task) return;
    const CCohabitTaskInfo& task = *m_task;
    // Buttons and rewards of the task shown before are cleared first, because the guide calls this
    // again for each further task.
    for (const char* button : {"TaskAccept", "TaskSubmit"}) Find(button).SetActive(false);
    for (const char* hidden : kRewardControls) HideCtrl(hidden);
    ShowCtrl("WinCohabitTask");
    HideCtrl("WinTaskList");
    Find<CCtlLabel>("TaskInfo").SetText(task.text);
    // At most one button comes on. A task that is accepted but not done, or already handed in,
    // shows neither.
    if (task.state == CohabitTaskState::Done) Find("TaskSubmit").SetActive(true);
    if (task.state == CohabitTaskState::NotAccepted) Find("TaskAccept").SetActive(true);

    // Each reward is compared with kNoReward, the mark for none, so an amount of 0 would count as
    // a reward if the mark is another number.
    if (task.experience != CCohabitTaskInfo::kNoReward) {
        ShowCtrl("IconExp");
        Find<CCtlLabel>("TaskExp").SetTextF("%d 经验值", task.experience).SetVisible(true);
    }
    if (task.money != CCohabitTaskInfo::kNoReward) {
        ShowCtrl("IconMoneyG");
        Find<CCtlLabel>("TaskMoneyG").SetTextF("%d G", task.money).SetVisible(true);
    }
    if (task.item != CCohabitTaskInfo::kNoReward) {
        const CPlayerInfo* own = OwnPlayer();
        const auto view = Find<CCtlAvtShow>("AvtItem");
        // The item is shown for the player's own sex; without an own record the flag is false.
        view.Call(&CCtlAvtShow::ShowItem, task.item, own && own->IsMale());
        view.Show();
    }
    ShowStarIcon(*this, "IconVyoStar", "IconCupidStar", task.prizeKind);
    const std::string_view star = StarItemName(task.prizeKind);
    if (!star.empty()) Find<CCtlLabel>("TaskStar").SetTextF("%s x 1", star).SetVisible(true);
}

void CCohabitTaskDlg::OnAcceptClick() const {
    if (!m_task) return;
    // The mode is looked up at the click, so the request always suits the current state of the
    // lock flag.
    if (InGuideMode()) Send(GuideTaskAcceptReq{m_task->id});
    else Send(LoveTaskAcceptReq{m_task->id});
}

void CCohabitTaskDlg::OnSubmitClick() const {
    if (!m_task) return;
    if (InGuideMode()) Send(GuideTaskSubmitReq{m_task->id});
    else Send(LoveTaskSubmitReq{m_task->id});
}

void CCohabitTaskDlg::OnAcceptResult(const LoveTaskAcceptAck& ack) {
    kAcceptTexts.Show(ack.result);
    // Just a success can have changed the states, so a refusal closes the dialog without asking
    // for them.
    if (ack.result == 0) Send(LoveTaskStatesReq{});
    Close();
}

void CCohabitTaskDlg::OnSubmitResult(const LoveTaskSubmitAck& ack) {
    kSubmitTexts.Show(ack.result);
    if (ack.result == 0) {
        Send(LoveTaskStatesReq{});
        Send(OwnRecordReq{});
    }
    Close();
}

void CCohabitTaskDlg::OnGuideAcceptResult(const GuideTaskAcceptAck& ack) {
    kGuideAcceptTexts.Show(ack.result);
    // For guide tasks the cached state is set here rather than requested. A result of -2, for
    // example, shows its text and leaves the state alone.
    if (ack.result == 0 && m_task) SetCachedState(m_task->id, CohabitTaskState::Accepted);
    Close();
}

// Result 1 tells of the failure and closes. Result 0 marks the task as handed in, then either ends
// the guide, for id 3, or prepares the next task.
void CCohabitTaskDlg::OnGuideSubmitResult(const GuideTaskSubmitAck& ack) {
    if (ack.result == 1) {
        Notice("引导任务提交失败");
        return Close();
    }
    if (ack.result != 0 || !m_task) return;
    SetCachedState(m_task->id, CohabitTaskState::HandedIn);
    if (m_task->id == kLastGuideTask) {
        Notice("引导任务全部完成");
        // From here on InGuideMode is false, so a dialog opened later offers the kinds of the
        // ordinary tasks requested below.
        CPlayerInfoMgr::Get().m_bTasksLocked = false;
        Send(LoveTaskListReq{});
        Send(LoveHouseInfo{});
        Send(OwnRecordReq{});
        return Close();
    }
    // The next task waits for the notice's callback; until then the task window is hidden, so the
    // finished task cannot be handed in again.
    Notice("引导任务提交成功", [this] { OnNextGuideTask(); });
    Send(OwnRecordReq{});
    HideCtrl("WinCohabitTask");
}

void CCohabitTaskDlg::OnNextGuideTask() {
    // Checked again because the callback runs later, when the guide may have ended.
    if (!InGuideMode() || !m_task || m_task->id == kLastGuideTask) return;
    const CCohabitTaskInfo* next = NextGuideTask(m_task->id);
    if (!next) return;
    // The map must hold the new task alone, since Refresh shows whichever comes first; the old
    // one, with its lower id, would win.
    Tasks().clear();
    Tasks()[next->id] = *next;
    Refresh();
}

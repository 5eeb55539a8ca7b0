#pragma once

#include <optional>

#include "2DControl/dialog/DlgBase.h"
#include "data/player/CohabitTasks.h"
#include "net/msg/Task.h"

/// The love house's tasks: a kind to choose, the task with its rewards, and accepting or handing it in. For new
/// residents it walks through the guide tasks. The tasks are the player cache's; it is asked for them again after
/// each answer.
class CCohabitTaskDlg final : public CDlgBase {
public:
    /// The kinds of task on offer, by their buttons.
    enum class Kind : uint8_t { Plants = 1, WaitingRooms = 2, Watering = 3 };

    CCohabitTaskDlg();

    /// Null before a task is shown.
    const CCohabitTaskInfo* GetShownTask() const { return m_task ? &*m_task : nullptr; }

private:
    void Load() override;
    /// The guide task at once, or the choice of the kinds that the cache holds tasks of.
    void Refresh();
    void OnKindClick(Kind kind);
    void OnKindOk();
    void ShowTask();
    void OnAcceptClick() const;
    void OnSubmitClick() const;

    void OnAcceptResult(const LoveTaskAcceptAck& ack);
    void OnSubmitResult(const LoveTaskSubmitAck& ack);
    void OnGuideAcceptResult(const GuideTaskAcceptAck& ack);
    void OnGuideSubmitResult(const GuideTaskSubmitAck& ack);
    /// Once the guide task's hand-in has been told: the next guide task takes the place of the cache's tasks.
    void OnNextGuideTask();

    std::optional<CCohabitTaskInfo> m_task;
    Kind m_kind = Kind::Watering;
};

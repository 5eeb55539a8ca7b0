#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Task.h"

struct DailyTask;

/// One of today's tasks, from the hall's task figure: its text and reward, accepting it and, once it is done, handing
/// it in for the star item.
class CDailyTaskDlg final : public CDlgBase {
public:
    explicit CDailyTaskDlg(int32_t taskId);

private:
    void Load() override;
    /// The task may have been accepted or done meanwhile, here or on an earlier visit.
    void Update() override;
    void OnAcceptResult(const DailyTaskAcceptAck& ack);
    void OnSubmitResult(const DailyTaskSubmitAck& ack);
    /// Null if the task's slot is out of range.
    const DailyTask* Slot() const;

    int32_t m_nTaskId;
};

#pragma once

#include <array>
#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "data/item/TaskItemTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/security/PendingSpend.h"
#include "net/msg/Task.h"

/// Where the star items of daily tasks buy awards, four at a time and mailed by the server, and where the tasks taken
/// today can be handed in. The awards and tasks are those of the moment it is opened.
class CExchangeAwardDlg final : public CDlgBase {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kTaskRows = 3;
    /// The scroll bar pages by two.
    static constexpr int kScrollStep = 2;

    CExchangeAwardDlg();

    /// The highest scroll position for a list of `count` awards.
    static int LastScrollPos(int count);

private:
    void Load() override;
    void OnShow() override { ShowViews(true); }
    void OnHide() override { ShowViews(false); }
    void ShowViews(bool shown) const;

    void ShowTasks();
    void ShowStarCounts(bool named);
    /// The awards from the scroll position on.
    void ShowAwardPage();
    void OnAwardStyle(int slot);
    void OnStylePicked(int row);
    void OnExchange(int slot);
    void OnExchangeResult(const AwardExchangeAck& ack);
    void OnTaskSubmit(int row);
    void OnSubmitResult(const DailyTaskSubmitAck& ack);
    void OnNoticeOk();

    std::vector<TaskRewardItem> m_awards;
    std::vector<DailyTask> m_tasks;
    int m_nScrollPos = 0;
    int m_nOpenStyle = 0;                     ///< The slot whose style list was opened last.
    std::array<int, kSlotCount> m_anStyle{};  ///< The row picked in each slot's style list.
    int m_nSubmittedRow = 0;
    /// One exchange at a time. Its answer is told whenever it comes.
    CPendingSpend m_exchange{*this};
};

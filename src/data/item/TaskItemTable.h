#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "net/msg/Item.h"

struct TaskRewardItem {
    uint8_t index;  ///< What the server is sent.
    int32_t code;
    int16_t days;  ///< -1 if it lasts for a number of uses instead.
    int16_t uses;
    uint8_t firstCost, secondCost;  ///< In the player's two exchange counters.
    ItemGender gender;
    std::string_view name;
};

/// What every daily task brings when it is handed in, besides its star item.
constexpr int32_t kDailyTaskExperience = 75;
constexpr int32_t kDailyTaskGCoins = 100;

/// Every award, in the table's order; each list takes the rows of its gender and those of both.
std::span<const TaskRewardItem> TaskRewardRows();

/// The awards for daily tasks. Any thread.
class CTaskItemTable final : public CSingleton<CTaskItemTable> {
public:
    CTaskItemTable();

    const std::vector<TaskRewardItem>& GetRewards(bool male) const { return male ? m_male : m_female; }

private:
    std::vector<TaskRewardItem> m_male, m_female;
};

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class CohabitPrize : uint8_t { Star = 0, CupidHeart = 1, None = 255 };
enum class CohabitTaskState : uint8_t { Accepted = 0, Done = 1, HandedIn = 2, NotAccepted = 255 };

/// A love-house task. The tables never change; whoever holds a task works on a copy.
struct CCohabitTaskInfo {
    static constexpr int32_t kNoReward = -1;
    static constexpr int32_t kIdsPerGroup = 100;

    int32_t id = 0;
    std::string_view text;
    int32_t experience = 100;
    int32_t money = 75;
    int32_t item = kNoReward;
    CohabitPrize prizeKind = CohabitPrize::None;
    CohabitTaskState state = CohabitTaskState::NotAccepted;

    /// 0 for the guide tasks; 5, 6 or 7 for the daily ones.
    int32_t Group() const { return id / kIdsPerGroup; }
};

/// Taken one after another.
extern const std::span<const CCohabitTaskInfo> kCohabitGuideTasks;

/// The task that follows the guide task `id`; null after the last.
const CCohabitTaskInfo* NextGuideTask(int32_t id);
/// Null for an id that has no row.
const CCohabitTaskInfo* FindDailyTask(int32_t id);

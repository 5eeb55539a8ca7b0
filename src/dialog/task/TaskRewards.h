#pragma once

#include <string_view>

#include "2DControl/dialog/UiScope.h"
#include "data/player/CohabitTasks.h"
#include "net/msg/Task.h"

// What the daily-task dialog and the award exchange share: the two star items that tasks reward and awards cost, and
// the answers to handing a task in.

constexpr std::string_view kStarName = "Tarvio之星";
constexpr std::string_view kCupidHeartName = "丘比之心";
/// The hall's task figures say it of a task handed in too.
constexpr std::string_view kTaskHandedInText = "任务已经完成，不能重复接受．";

/// Empty for a kind that is neither.
constexpr std::string_view StarItemName(CohabitPrize kind) {
    switch (kind) {
    case CohabitPrize::Star: return kStarName;
    case CohabitPrize::CupidHeart: return kCupidHeartName;
    default: return {};
    }
}

/// The answer to handing a task in. A refusal tells its text and gives false; a task handed in shows the notice page,
/// "WinNotice" with "NoticeInfo", and asks for the tasks and the own record, which it has changed.
bool TakeSubmitResult(CUiScope& dialog, const DailyTaskSubmitAck& ack);

/// The two icons, drawn smaller than their pictures: the one of the kind is shown, the other hidden.
void ShowStarIcon(const CUiScope& scope, std::string_view star, std::string_view cupidHeart, CohabitPrize kind);

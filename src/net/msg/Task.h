#pragma once

#include "net/msg/Shapes.h"

// Daily tasks and the love house's tasks.

struct TaskStateRow {
    int32_t id = 0;
    uint8_t state = 0;

    void Fields(CFieldIo& io) { io(id, state); }
};

template <MsgId Id>
struct TaskStatesMsg {
    static constexpr MsgId kId = Id;
    std::vector<TaskStateRow> tasks;

    void Fields(CFieldIo& io) { ListOf<uint8_t>(io, tasks); }
};

/// A message that names one task.
template <MsgId Id>
struct TaskIdMsg {
    static constexpr MsgId kId = Id;
    int32_t id = 0;

    void Fields(CFieldIo& io) { io(id); }
};

using DailyTaskStatesAck = TaskStatesMsg<12103>;
using DailyTaskAcceptReq = TaskIdMsg<12104>;
using DailyTaskAcceptAck = ResultMsg<12105>;
using DailyTaskSubmitReq = TaskIdMsg<12106>;
/// The star item that the task was rewarded with.
using DailyTaskSubmitAck = ResultValueMsg<12107, uint8_t>;
using DailyTaskDoneNotice = TaskIdMsg<12110>;

/// An award, bought with the star items that daily tasks bring.
struct AwardExchangeReq {
    static constexpr MsgId kId = 12108;
    uint8_t award = 0;

    void Fields(CFieldIo& io) { io(award); }
};

using AwardExchangeAck = ResultMsg<12109>;

// The guide tasks that lead new residents through their garden, one after another.
using GuideTaskAcceptReq = TaskIdMsg<13027>;
/// -1 the wrong guide task, -2 the current one is not finished.
using GuideTaskAcceptAck = ResultMsg<13028>;
using GuideTaskSubmitReq = TaskIdMsg<13029>;
using GuideTaskSubmitAck = ResultMsg<13030>;
/// Asks for the love house's tasks (13032): on entering the hall, and when the guide tasks are all done.
using LoveTaskListReq = EmptyMsg<13031>;

struct LoveTaskListAck {
    static constexpr MsgId kId = 13032;
    std::array<int32_t, 3> ids{};

    void Fields(CFieldIo& io) { io(ids); }
};

using LoveTaskStatesReq = EmptyMsg<13033>;
using LoveTaskStatesAck = TaskStatesMsg<13034>;
using LoveTaskAcceptReq = TaskIdMsg<13035>;
using LoveTaskAcceptAck = ResultMsg<13036>;
using LoveTaskSubmitReq = TaskIdMsg<13037>;
using LoveTaskSubmitAck = ResultMsg<13038>;
using LoveTaskDoneNotice = TaskIdMsg<13060>;
using LoveTaskDoneSecondNotice = TaskIdMsg<13061>;

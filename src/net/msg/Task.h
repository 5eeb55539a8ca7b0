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

template <MsgId Id>
struct TaskDoneMsg {
    static constexpr MsgId kId = Id;
    int32_t id = 0;

    void Fields(CFieldIo& io) { io(id); }
};

using DailyTaskStatesAck = TaskStatesMsg<12103>;
using DailyTaskDoneNotice = TaskDoneMsg<12110>;

struct LoveTaskListAck {
    static constexpr MsgId kId = 13032;
    std::array<int32_t, 3> ids{};

    void Fields(CFieldIo& io) { io(ids); }
};

using LoveTaskStatesAck = TaskStatesMsg<13034>;
using LoveTaskDoneNotice = TaskDoneMsg<13060>;
using LoveTaskDoneSecondNotice = TaskDoneMsg<13061>;

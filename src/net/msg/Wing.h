#pragma once

#include "net/msg/Shapes.h"

// Growth wings: the player's wings, one wing's level and growth, its tasks and what they cost.

/// Every request about one wing names it by its kind.
template <MsgId Id>
struct WingKindMsg {
    static constexpr MsgId kId = Id;
    int32_t kind = 0;

    void Fields(CFieldIo& io) { io(kind); }
};

/// A task of a wing: `task` counts the main tasks from 0 and the extra tasks from 10; 12 completes every main task.
template <MsgId Id>
struct WingTaskMsg {
    static constexpr MsgId kId = Id;
    static constexpr int32_t kAllMainTasks = 12, kFirstExtraTask = 10;
    int32_t kind = 0;
    int32_t task = 0;

    void Fields(CFieldIo& io) { io(kind, task); }
};

using WingInfoReq = WingKindMsg<7021>;

struct WingInfoAck {
    static constexpr MsgId kId = 7022;
    int32_t baseCode = 0;  ///< The item code of the wing at level 1.
    int32_t level = 1;
    int32_t growth = 0;

    void Fields(CFieldIo& io) { io(baseCode, level, growth); }
};

/// For M coins.
using WingCompleteReq = WingTaskMsg<7023>;
using WingCompleteAck = ResultMsg<7024>;
using WingBuyReq = WingTaskMsg<7025>;
using WingBuyAck = ResultMsg<7026>;

using WingLevelUpReq = WingKindMsg<7027>;

struct WingLevelUpAck {
    static constexpr MsgId kId = 7028;
    static constexpr int32_t kDone = 0, kShortOfGrowth = 1;
    int32_t result = 0;
    int32_t baseCode = 0;  ///< Of the raised wing.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == kDone) io(baseCode);
    }
};

using WingExtraTasksReq = WingKindMsg<7029>;

/// A task's state: 2 completed, 1 open (an extra task: bought), 0 an extra task not bought.
struct WingExtraTasksAck {
    static constexpr MsgId kId = 7030;
    std::array<int32_t, 2> states{};

    void Fields(CFieldIo& io) { io(states); }
};

using WingListReq = EmptyMsg<7031>;

struct WingListAck {
    static constexpr MsgId kId = 7032;
    std::vector<int32_t> kinds;

    void Fields(CFieldIo& io) { io.List<int32_t>(kinds); }
};

using WingMainTasksReq = WingKindMsg<7033>;

/// As many states as the wing's level has main tasks, which the message does not say: the reader takes what there is.
struct WingMainTasksAck {
    static constexpr MsgId kId = 7034;
    static constexpr size_t kMaxTasks = 10;
    std::vector<int32_t> states;

    void Fields(CFieldIo& io) {
        if (io.IsReading()) {
            states.clear();
            while (states.size() < kMaxTasks && io.HasAtLeast(sizeof(int32_t))) io(states.emplace_back());
        } else {
            for (int32_t& state : states) io(state);
        }
    }
};

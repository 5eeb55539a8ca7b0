/*
 * Holds the fixed task tables and the lookups into them. The guide tasks form a chain walked by
 * NextGuideTask, while daily tasks are found by id.
 */
#include "data/player/CohabitTasks.h"

namespace {

using Table = std::span<const CCohabitTaskInfo>;

// The ids must run from 1 without gaps, because NextGuideTask uses an id as an index.
constexpr CCohabitTaskInfo kGuideRows[] = {
    {1, "在爱的小屋中种植一盆小桃树", 100, CCohabitTaskInfo::kNoReward},
    {2, "在爱的小屋中用浇水的方法培育1次任意植物", 150, CCohabitTaskInfo::kNoReward},
    {3, "在爱的小屋中收获任意植物", 200, CCohabitTaskInfo::kNoReward},
};

// Rows that name only id and text keep the default rewards, 100 experience and 75 money. The
// hundreds of the id give the group: 501 / 100 is 5.
constexpr CCohabitTaskInfo kCohabitPlantTasks[] = {
    {501, "在爱的小屋中种植一盆苹果树"},
    {502, "在爱的小屋中种植一盆爱心树"},
    {503, "在爱的小屋中种植一盆喇叭花树"},
    {504, "在爱的小屋中种植一盆神秘果树"},
    {505, "明天的0点前，使自己的所有植物在成长总值提高250点"},
    {506, "明天的0点前，使自己的所有植物在成长总值提高400点"},
};

constexpr CCohabitTaskInfo kCohabitWaitingRoomTasks[] = {
    {601, "前往彩虹岛等待房间，并获得1次任意模式游戏胜利"},
    {602, "前往天使国度等待房间，并获得1次任意模式游戏胜利"},
    {603, "前往月光之城等待房间，并获得1次任意模式游戏胜利"},
    {604, "前往星光之苑等待房间，并获得1次任意模式游戏胜利"},
};

constexpr CCohabitTaskInfo kCohabitWaterTasks[] = {
    {701, "前往任意彩虹岛小区爱的小屋房间，为他人的植物浇水1次"},
    {702, "前往任意天使国度小区爱的小屋房间，为他人的植物浇水1次"},
    {703, "前往任意月光之城小区爱的小屋房间，为他人的植物浇水1次"},
    {704, "前往任意星光之苑小区爱的小屋房间，为他人的植物浇水1次"},
    {705, "前往任意小区爱的小屋房间，为他人的植物浇水1次"},
    {706, "前往所有四个小区爱的小屋房间，为他人的植物浇水1次"},
};

}  // namespace

const Table kCohabitGuideTasks = kGuideRows;

const CCohabitTaskInfo* NextGuideTask(int32_t id) {
    // Row 0 holds id 1, so the index `id` is already the next row: 1 leads to task 2, and 3 to
    // null.
    return id >= 1 && id < std::ssize(kGuideRows) ? &kGuideRows[id] : nullptr;
}

const CCohabitTaskInfo* FindDailyTask(int32_t id) {
    // Guide tasks are not searched, so id 1 gives null.
    for (const Table table : {Table(kCohabitPlantTasks), Table(kCohabitWaitingRoomTasks), Table(kCohabitWaterTasks)}) {
        for (const CCohabitTaskInfo& task : table) {
            if (task.id == id) return &task;
        }
    }
    return nullptr;
}

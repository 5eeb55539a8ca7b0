#include "StandInClientTest.h"
#include "data/item/TaskItemTable.h"
#include "data/player/Levels.h"
#include "net/msg/Hall.h"
#include "net/msg/Play.h"
#include "net/msg/Task.h"
#include "standin/Players.h"

namespace {

class StandInDailyTasks : public CStandInClientTest {
protected:
    const PlayerSheet& Leo() { return m_server.State<CPlayerDirectory>().Find("leo")->sheet; }
};

// A task taken, done by a game and handed in brings the experience and the G coins that the task's dialog tells, once.
TEST_F(StandInDailyTasks, HandingInATaskBringsWhatItsDialogPromises) {
    const int32_t task = Ask<DailyTasksAck>(DailyTasksReq{}).ids[0];
    ASSERT_EQ(Ask<DailyTaskAcceptAck>(DailyTaskAcceptReq{task}).result, 0);
    ASSERT_EQ(Ask<DailyTaskDoneNotice>(SongEndReq{}).id, task);
    const PlayerSheet before = Leo();
    ASSERT_EQ(Ask<DailyTaskSubmitAck>(DailyTaskSubmitReq{task}).result, 0);
    EXPECT_EQ(Leo().m_nExp, before.m_nExp + kDailyTaskExperience);
    EXPECT_EQ(Leo().m_wLevel, LevelOfExp(before.m_nExp + kDailyTaskExperience));
    EXPECT_EQ(Leo().m_nGCoin, before.m_nGCoin + kDailyTaskGCoins);
    EXPECT_NE(Ask<DailyTaskSubmitAck>(DailyTaskSubmitReq{task}).result, 0);
    EXPECT_EQ(Leo().m_nExp, before.m_nExp + kDailyTaskExperience);
}

}  // namespace

#include "StandInClientTest.h"
#include "net/msg/ActiveDegree.h"
#include "net/msg/Friend.h"
#include "net/msg/Hall.h"
#include "net/msg/Play.h"
#include "net/msg/Task.h"

namespace {

class StandInActivitySummary : public CStandInClientTest {
protected:
    uint8_t Count(size_t reminder) { return Ask<ActiveDegreeAck>(ActiveDegreeReq{}).counts.at(reminder); }
};

// The summary's friends are the friends list's: those of them who are online, as many as the list has.
TEST_F(StandInActivitySummary, CountsTheFriendsOnlineThatTheFriendsListHas) {
    EXPECT_EQ(Count(ReminderCount::kFriendsOnline), 2);
    ASSERT_EQ(Ask<AddFriendAck>(AddFriendReq{"糖糖"}).result, 0);
    EXPECT_EQ(Count(ReminderCount::kFriendsOnline), 3);
    ASSERT_EQ(Ask<RemoveFriendAck>(RemoveFriendReq{"阿峰"}).result, 0);
    ASSERT_EQ(Ask<RemoveFriendAck>(RemoveFriendReq{"小月"}).result, 0);
    EXPECT_EQ(Count(ReminderCount::kFriendsOnline), 1);
}

// The hall offers three tasks a day; one taken and done by a game leaves two, and handing it in changes nothing.
TEST_F(StandInActivitySummary, CountsTheDailyTasksNotDoneYet) {
    const auto tasks = Ask<DailyTasksAck>(DailyTasksReq{}).ids;
    EXPECT_EQ(Count(ReminderCount::kDailyTasks), tasks.size());
    ASSERT_EQ(Ask<DailyTaskAcceptAck>(DailyTaskAcceptReq{tasks[0]}).result, 0);
    EXPECT_EQ(Count(ReminderCount::kDailyTasks), tasks.size());
    EXPECT_EQ(Ask<DailyTaskDoneNotice>(SongEndReq{}).id, tasks[0]);
    EXPECT_EQ(Count(ReminderCount::kDailyTasks), tasks.size() - 1);
    ASSERT_EQ(Ask<DailyTaskSubmitAck>(DailyTaskSubmitReq{tasks[0]}).result, 0);
    EXPECT_EQ(Count(ReminderCount::kDailyTasks), tasks.size() - 1);
}

}  // namespace

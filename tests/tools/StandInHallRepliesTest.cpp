#include "StandInClientTest.h"
#include "net/msg/Hall.h"

namespace {

using StandInHallReplies = CStandInClientTest;

// The hall asks for the event on show and for a ranking prize as it opens; each request has its answer.
TEST_F(StandInHallReplies, AnswersTheEventAndTheRankingPrize) {
    const auto event = Ask<EventTextsNotice>(HallEventsReq{});
    EXPECT_EQ(event.first, "音符标记活动");
    EXPECT_NE(event.second, "");
    EXPECT_LT(event.second.size(), EventTextsNotice::kEventTextBytes);
    EXPECT_EQ(Ask<RankingPrizeAck>(RankingPrizeReq{}).value, 0);
}

}  // namespace

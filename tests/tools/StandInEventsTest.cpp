#include "StandInClientTest.h"
#include "net/msg/Events.h"

#include <set>

namespace {

using StandInEvents = CStandInClientTest;

TEST_F(StandInEvents, TwentyMatchesOfEveryStateComeLastFirst) {
    const auto list = Ask<EventMatchListAck>(EventMatchListReq{});
    EXPECT_EQ(list.signUpTime, 20 * 60 + 30);
    ASSERT_EQ(list.matches.size(), 20u);
    EXPECT_EQ(list.matches.back().matchId, 101);
    EXPECT_EQ(list.matches.back().status, EventStatus::kNotBegun);
    std::set<int32_t> states;
    bool winner = false, even = false;
    for (const EventMatchEntry& match : list.matches) {
        states.insert(match.status);
        if (match.status > EventStatus::kRunning) (match.winnerName.empty() ? even : winner) = true;
    }
    EXPECT_EQ(states, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(winner);
    EXPECT_TRUE(even);
}

TEST_F(StandInEvents, TheSignUpIsTakenOnce) {
    EXPECT_EQ(Ask<EventSignUpAck>(EventSignUpReq{}).result, 0);
    EXPECT_EQ(Ask<EventSignUpAck>(EventSignUpReq{}).result, 2);
}

TEST_F(StandInEvents, GiftsAreCheckedAndAGiftJoinsTheSupportersAndTheOwnRecords) {
    const struct {
        EventGiveReq gift;
        int32_t result;
    } refused[] = {
        {{999, "红方选手1", 100}, 6}, {{111, "红方选手11", 100}, 10}, {{101, "别人", 100}, 3},
        {{101, "红方选手1", 0}, 4},   {{101, "红方选手1", 150}, 9},   {{101, "红方选手1", 5000}, 5},
    };
    for (const auto& c : refused) EXPECT_EQ(Ask<EventGiveAck>(c.gift).result, c.result) << c.gift.matchId;

    const size_t before = Ask<EventRecordsAck>(EventRecordsReq{"leo"}).records.size();
    EXPECT_EQ(Ask<EventGiveAck>(EventGiveReq{101, "蓝方选手1", 200}).result, 0);
    const auto supporters = Ask<EventSupportersAck>(EventSupportersReq{101});
    ASSERT_FALSE(supporters.supporters.empty());
    EXPECT_EQ(supporters.supporters.back().matchId, 101);
    EXPECT_EQ(supporters.supporters.back().supportedName, "蓝方选手1");
    EXPECT_EQ(supporters.supporters.back().flowers, 200);
    const auto records = Ask<EventRecordsAck>(EventRecordsReq{"leo"});
    ASSERT_EQ(records.records.size(), before + 1);
    EXPECT_EQ(records.records.back().flowers, 200);
    EXPECT_EQ(Ask<EventMatchListAck>(EventMatchListReq{}).matches.back().blueFlowers, 200);
    EXPECT_EQ(Ask<EventSupportersAck>(EventSupportersReq{999}).result, 1);
}

}  // namespace

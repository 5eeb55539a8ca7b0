#include "StandInClientTest.h"
#include "net/msg/Events.h"

#include <set>

namespace {

using StandInEvents = CStandInClientTest;

int MachineMinute() {
    const Clock::DateTime now = Clock::LocalDateTime();
    return now.hour * 60 + now.minute;
}

/// From `from` to `to` on the day's dial, the shorter way round: negative when `to` came first.
int MinutesBetween(int from, int to) {
    return (to - from + 1440 + 720) % 1440 - 720;
}

TEST_F(StandInEvents, TwentyMatchesOfEveryStateComeLastFirst) {
    const auto list = Ask<EventMatchListAck>(EventMatchListReq{});
    ASSERT_EQ(list.matches.size(), 20u);
    EXPECT_EQ(list.matches.back().matchId, 101);
    EXPECT_EQ(list.matches.back().status, EventStatus::kNotBegun);
    std::set<int32_t> states;
    bool winner = false, even = false;
    for (const EventMatchEntry& match : list.matches) {
        states.insert(match.status);
        if (match.status > EventStatus::kRunning) (match.winnerName.empty() ? even : winner) = true;
        else EXPECT_EQ(match.winnerName, "") << match.matchId;
    }
    EXPECT_EQ(states, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(winner);
    EXPECT_TRUE(even);
}

/// Off the stepped clock, as when the game is played, the matches to come start after the machine's minute, those
/// running began less than forty minutes before it, and the sign-up is for a time still to come.
TEST_F(StandInEvents, OffTheSteppedClockTheMatchesReadAsTheMachinesClockSays) {
    ASSERT_FALSE(Clock::IsStepped());
    const int before = MachineMinute();
    const auto list = Ask<EventMatchListAck>(EventMatchListReq{});
    const int after = MachineMinute();
    ASSERT_EQ(list.matches.size(), 20u);
    // The list was made at some moment between the two readings.
    const auto ReadsAt = [](const EventMatchEntry& match, int minute) {
        const int since = MinutesBetween(match.startTime, minute);
        if (match.status == EventStatus::kNotBegun) return since < 0;
        if (match.status == EventStatus::kRunning) return since >= 0 && since < 40;
        return since >= 40;
    };
    for (const EventMatchEntry& match : list.matches)
        EXPECT_TRUE(ReadsAt(match, before) || ReadsAt(match, after)) << match.matchText << " " << match.startTime;
    EXPECT_GT(MinutesBetween(after, list.signUpTime), 0);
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

// The scenarios' clock stands at 21:15 when it starts.
class StandInEventsStepped : private SteppedTime, public CStandInClientTest {};

/// Forty minutes on, the four matches that were running are over, the four to come next are running, and a gift to
/// one of them is refused; the own gifts' states and winners are their matches'.
TEST_F(StandInEventsStepped, TheMatchesMoveOnWithTheClock) {
    const auto StatesOf = [](const EventMatchListAck& list) {
        std::string states;
        // Oldest first, as they come.
        for (const EventMatchEntry& match : list.matches) states += match.status > 1 ? 'x' : char('0' + match.status);
        return states;
    };
    const auto first = Ask<EventMatchListAck>(EventMatchListReq{});
    EXPECT_EQ(StatesOf(first), "xxxxxxxxxx1111000000");
    EXPECT_EQ(first.matches.back().startTime, 22 * 60 + 10);
    EXPECT_EQ(first.matches.front().startTime, 19 * 60);
    EXPECT_EQ(first.signUpTime, 22 * 60 + 20);
    const auto records = Ask<EventRecordsAck>(EventRecordsReq{"leo"}).records;
    ASSERT_EQ(records.size(), 6u);
    // 第11场 is over with the red player the winner, 第7场 is running.
    EXPECT_EQ(records[0].state, EventRecordState::kFinished);
    EXPECT_EQ(records[0].winnerName, "红方选手11");
    EXPECT_EQ(records[2].state, EventRecordState::kPlaying);
    EXPECT_EQ(records[2].winnerName, "");
    EXPECT_EQ(Ask<EventGiveAck>(EventGiveReq{104, "红方选手4", 100}).result, 0);

    Clock::Advance(40 * 60 * 1000);
    const auto later = Ask<EventMatchListAck>(EventMatchListReq{});
    EXPECT_EQ(StatesOf(later), "xxxxxxxxxxxxxx111100");
    EXPECT_EQ(later.matches.back().startTime, first.matches.back().startTime);
    EXPECT_EQ(later.signUpTime, 22 * 60 + 20);
    EXPECT_EQ(Ask<EventGiveAck>(EventGiveReq{103, "红方选手3", 100}).result, 10);
    const auto recordsLater = Ask<EventRecordsAck>(EventRecordsReq{"leo"}).records;
    ASSERT_EQ(recordsLater.size(), 7u);
    EXPECT_EQ(recordsLater[2].state, EventRecordState::kFinished);
    EXPECT_EQ(recordsLater[6].recordText, "PK赛第4场");
    EXPECT_EQ(recordsLater[6].state, EventRecordState::kPlaying);

    // Past the last match, a sign-up is for the next ten minutes.
    Clock::Advance(60 * 60 * 1000);
    EXPECT_EQ(Ask<EventMatchListAck>(EventMatchListReq{}).signUpTime, 23 * 60);
}

}  // namespace

#include <algorithm>

#include "net/msg/ActiveDegree.h"
#include "net/msg/ServerList.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The activity summary: the player's own level and experience, a few things waiting in the game (the friends online,
// the daily tasks left and the fruit to harvest as the player's lists, tasks and houses have them), and on the match
// lines a next match of the knock-out and the round that draws the most
// players.
namespace {

constexpr std::array<uint8_t, ReminderCount::kCount> kWaiting = {0, 0, 0, 1, 4, 1, 0, 5};
constexpr int32_t kSecondsToMatch = 754;
constexpr int32_t kStageFrom = 16, kStageTo = 8;
constexpr std::string_view kHottestRound = "星光舞台赛";

uint8_t FriendsOnline(CSession& session) {
    CPlayerDirectory& players = PlayersOf(session);
    return static_cast<uint8_t>(std::ranges::count_if(PlayerOf(session).friends, [&players](const std::string& name) {
        const StandInPlayer* friendly = players.Find(name);
        return friendly && friendly->IsOnline();
    }));
}

bool IsMatchLine(uint16_t area) {
    return area == Area::kMatch || area == Area::kContest;
}

}  // namespace

void ServeActivitySummary(CStandIn& server) {
    server.On<ActiveDegreeReq>([](CSession& session) {
        const PlayerSheet& sheet = PlayerOf(session).sheet;
        ActiveDegreeAck ack{.exp = std::max(sheet.m_nExp, 0),
                            .levelIndex = static_cast<int16_t>(std::max<int>(sheet.m_wLevel, 1) - 1),
                            .counts = kWaiting};
        ack.counts[ReminderCount::kFriendsOnline] = FriendsOnline(session);
        ack.counts[ReminderCount::kDailyTasks] = UnfinishedDailyTasksOf(session);
        ack.counts[ReminderCount::kFruit] = RipePlantsOf(session);
        if (IsMatchLine(session.State<ChannelSeat>().areaId)) {
            ack.nextMatchSeconds = kSecondsToMatch;
            ack.hottestRound = kHottestRound;
            ack.stageA = kStageFrom;
            ack.stageB = kStageTo;
        }
        session.Send(ack);
    });
}

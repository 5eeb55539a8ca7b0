#pragma once

#include <array>
#include <string>

#include "base/Error.h"
#include "net/msg/Shapes.h"

// The activity summary that stands before leaving the game: the player's level, what waits in the game, the next match.

using ActiveDegreeReq = EmptyMsg<62135>;

/// The reminder counts of 62136, by their place in the message.
namespace ReminderCount {
constexpr size_t kFriendsOnline = 0, kFruit = 1, kUnshown = 2, kFashionExpired = 3, kItemsExpired = 4,
                 kPartnersExpired = 5, kDailyTasks = 6, kTimedActivities = 7;
constexpr size_t kCount = 8;
}  // namespace ReminderCount

struct ActiveDegreeAck {
    static constexpr MsgId kId = 62136;
    static constexpr int32_t kNoMatch = -1;
    static constexpr size_t kMaxRoundName = 64;

    int32_t result = 0;
    int32_t exp = 0;
    int16_t levelIndex = 0;  ///< The level less one.
    std::array<uint8_t, ReminderCount::kCount> counts{};
    int32_t nextMatchSeconds = kNoMatch;
    std::string hottestRound;
    int32_t stageA = 0, stageB = 0;  ///< "A to B": the knock-out stage the player is in.

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(exp, levelIndex, counts, nextMatchSeconds).Text(hottestRound, kMaxRoundName)(stageA, stageB);
        Require(levelIndex >= 0 && exp >= 0, "negative level or experience");
        Require(nextMatchSeconds >= kNoMatch, "a match in the past");
    }
};

#pragma once

#include "net/msg/Shapes.h"

// The contest events of the PK line: head-to-head matches between a red and a blue player, the sign-up, and the
// flowers that players give to one side of a match that has not begun.

/// What one list of a reply keeps; entries past it are read and dropped.
constexpr size_t kMaxEventEntries = 128;
/// The longest text of an entry.
constexpr size_t kEventTextBytes = 127;

namespace EventStatus {
constexpr int32_t kNotBegun = 0, kRunning = 1;  ///< Any other value: finished.
}  // namespace EventStatus

/// Reads a list of entries and keeps the first kMaxEventEntries of them.
template <class T>
void EventListOf(CFieldIo& io, std::vector<T>& items) {
    ListOf<int32_t>(io, items);
    if (io.IsReading() && items.size() > kMaxEventEntries) items.resize(kMaxEventEntries);
}

using EventSignUpReq = EmptyMsg<61000>;
using EventSignUpAck = ResultMsg<61001>;
using EventMatchListReq = EmptyMsg<61002>;

struct EventMatchEntry {
    int32_t matchId = 0;
    std::string redName, blueName;
    std::string matchText;
    int32_t startTime = 0;  ///< Minutes after midnight.
    int32_t status = EventStatus::kNotBegun;
    int32_t redFlowers = 0, blueFlowers = 0;
    std::string winnerName;  ///< Empty when a finished match has no winner.

    void Fields(CFieldIo& io) {
        io(matchId).Text(redName, kEventTextBytes).Text(blueName, kEventTextBytes).Text(matchText, kEventTextBytes);
        io(startTime, status, redFlowers, blueFlowers).Text(winnerName, kEventTextBytes);
    }
};

struct EventMatchListAck {
    static constexpr MsgId kId = 61003;
    static constexpr int32_t kNoList = -1;
    int32_t signUpTime = 0;  ///< Minutes after midnight, or kNoList and nothing follows.
    int32_t result = 0;      ///< Not 0: nothing follows.
    std::vector<EventMatchEntry> matches;

    void Fields(CFieldIo& io) {
        io(signUpTime);
        if (signUpTime == kNoList) return;
        io(result);
        if (result == 0) EventListOf(io, matches);
    }
};

struct EventGiveReq {
    static constexpr MsgId kId = 61004;
    int32_t matchId = 0;
    std::string playerName;  ///< The red or the blue player.
    int32_t flowers = 0;

    void Fields(CFieldIo& io) { io(matchId).Text(playerName, kEventTextBytes)(flowers); }
};

using EventGiveAck = ResultMsg<61005>;

struct EventSupportersReq {
    static constexpr MsgId kId = 61007;
    int32_t matchId = 0;

    void Fields(CFieldIo& io) { io(matchId); }
};

struct EventSupporterEntry {
    int32_t matchId = 0;
    std::string supportedName, giverName;
    int32_t flowers = 0;

    void Fields(CFieldIo& io) {
        io(matchId).Text(supportedName, kEventTextBytes).Text(giverName, kEventTextBytes)(flowers);
    }
};

struct EventSupportersAck {
    static constexpr MsgId kId = 61008;
    int32_t result = 0;  ///< Not 0: nothing follows.
    int32_t flowerTotal = 0;
    std::vector<EventSupporterEntry> supporters;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(flowerTotal);
        EventListOf(io, supporters);
    }
};

/// The own gifts, asked for by the own nickname.
using EventRecordsReq = NameMsg<61009>;

namespace EventRecordState {
constexpr uint8_t kNotBegun = 0, kPlaying = 1, kFinished = 2;
}  // namespace EventRecordState

struct EventFlowerRecord {
    std::string recordText;
    uint8_t state = EventRecordState::kNotBegun;
    std::string winnerName, supportedName;
    int32_t flowers = 0;

    void Fields(CFieldIo& io) {
        io.Text(recordText, kEventTextBytes)(state).Text(winnerName, kEventTextBytes);
        io.Text(supportedName, kEventTextBytes)(flowers);
    }
};

struct EventRecordsAck {
    static constexpr MsgId kId = 61010;
    int32_t result = 0;  ///< Not 0: nothing follows.
    std::vector<EventFlowerRecord> records;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) EventListOf(io, records);
    }
};

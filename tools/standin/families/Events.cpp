#include <algorithm>
#include <chrono>
#include <map>
#include <ranges>

#include "base/Format.h"
#include "net/msg/Events.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The contest of the PK line: twenty matches ten minutes apart, whose states follow the clock, and whose flowers are
// the sum of what their supporters gave. Each account signs up once (the second sign-up is told it has already), owns
// a thousand flowers to give, and has a few gifts of earlier matches on record besides those it gives here. Gifts are
// checked as a server would.
namespace {

constexpr int kMatches = 20;
/// When the contest is drawn up, this many of its matches are still to come.
constexpr int kComingMatches = 6;
constexpr int32_t kFirstMatchId = 101;
/// Matches start this far apart and each lasts four of them, so that four run at a time.
constexpr int64_t kSlotSeconds = 10 * 60, kMatchSeconds = 4 * kSlotSeconds;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
/// On the stepped clock, which the scenarios play on, the evening stands at 21:15 when the clock starts.
constexpr int64_t kSteppedEvening = (21 * 60 + 15) * 60;
constexpr int32_t kOwnedFlowers = 1000;
/// What one match may be given in all.
constexpr int32_t kMatchFlowerLimit = 20000;

namespace GiveResult {
constexpr int32_t kNoPlayer = 3, kTooFew = 4, kNotEnough = 5, kNoMatch = 6, kNotHundreds = 9, kClosed = 10, kLimit = 12;
}  // namespace GiveResult

/// Seconds since 1970 on the machine's local clock, so that the day's minutes are those the player reads on it.
int64_t WallSeconds() {
    if (Clock::IsStepped()) return kSteppedEvening + (Clock::Now() - Clock::kStartMs) / 1000;
    const Clock::DateTime now = Clock::LocalDateTime();
    const std::chrono::sys_days day{std::chrono::year{now.year} / now.month / now.day};
    return int64_t{day.time_since_epoch().count()} * kSecondsPerDay + now.hour * 3600 + now.minute * 60 + now.second;
}

int32_t MinuteOfDay(int64_t wallSeconds) {
    return static_cast<int32_t>(wallSeconds % kSecondsPerDay / 60);
}

struct Match {
    EventMatchEntry entry;
    int64_t start = 0;  ///< Wall seconds.
    /// What a finished match's status is: 2 with a winner, 3 when it ended even.
    int32_t finished = 2;
    std::string winnerName;
    std::vector<EventSupporterEntry> supporters;

    int32_t StatusAt(int64_t now) const {
        if (now < start) return EventStatus::kNotBegun;
        if (now < start + kMatchSeconds) return EventStatus::kRunning;
        return finished;
    }
    /// The entry as it reads at `now`: the winner is known once the match is over.
    EventMatchEntry EntryAt(int64_t now) const {
        EventMatchEntry at = entry;
        at.status = StatusAt(now);
        at.winnerName = at.status > EventStatus::kRunning ? winnerName : "";
        return at;
    }
    void Tally() {
        entry.redFlowers = entry.blueFlowers = 0;
        for (const EventSupporterEntry& supporter : supporters) {
            (supporter.supportedName == entry.redName ? entry.redFlowers : entry.blueFlowers) += supporter.flowers;
        }
    }
};

/// Newest first, as the list shows them: the first kComingMatches start after the slot of `drawnUp`, ten minutes
/// apart, and the rest before, so that four are running and the others over.
Match MakeMatch(int index, int64_t drawnUp) {
    Match match;
    EventMatchEntry& entry = match.entry;
    entry.matchId = kFirstMatchId + index;
    entry.redName = Format("红方选手%d", index + 1);
    entry.blueName = Format("蓝方选手%d", index + 1);
    entry.matchText = Format("PK赛第%d场", index + 1);
    match.start = drawnUp - drawnUp % kSlotSeconds + (kComingMatches - index) * kSlotSeconds;
    entry.startTime = MinuteOfDay(match.start);
    // Every third ends even; the others have a winner.
    match.finished = index % 3 == 0 ? 3 : 2;
    if (match.finished == 2) match.winnerName = index % 2 == 0 ? entry.redName : entry.blueName;
    for (int giver = 0; giver < index % 4 + 1; ++giver) {
        match.supporters.push_back({.matchId = entry.matchId,
                                    .supportedName = giver % 2 == 0 ? entry.redName : entry.blueName,
                                    .giverName = Format("观众%d", index * 4 + giver + 1),
                                    .flowers = 100 * (giver + 1 + index % 3)});
    }
    match.Tally();
    return match;
}

/// Drawn up when it is first asked for.
struct Contest {
    std::vector<Match> matches;

    Contest() {
        const int64_t now = WallSeconds();
        for (int index = 0; index < kMatches; ++index) matches.push_back(MakeMatch(index, now));
    }
    Match* Find(int32_t matchId) {
        const auto found = std::ranges::find(matches, matchId, [](const Match& match) { return match.entry.matchId; });
        return found == matches.end() ? nullptr : &*found;
    }
    int32_t FlowerTotal() const {
        int32_t total = 0;
        for (const Match& match : matches) total += match.entry.redFlowers + match.entry.blueFlowers;
        return total;
    }
    /// The time a sign-up is for: the first slot after the last match that is drawn up and after now.
    int32_t SignUpTime(int64_t now) const {
        const int64_t after = std::max(matches.front().start, now - now % kSlotSeconds) + kSlotSeconds;
        return MinuteOfDay(after);
    }
};

/// A gift of the account's; what became of it is its match's.
struct Gift {
    int32_t matchId;
    std::string supportedName;
    int32_t flowers;
};

struct Entrant {
    bool signedUp = false;
    int32_t flowers = kOwnedFlowers;
    std::vector<Gift> gifts = {
        {111, "红方选手11", 300}, {112, "蓝方选手12", 200}, {107, "红方选手7", 100},
        {114, "蓝方选手14", 500}, {115, "蓝方选手15", 100}, {108, "蓝方选手8", 400},
    };
};

struct Entrants {
    std::map<int32_t, Entrant> byAccount;
};

Entrant& EntrantOf(CSession& session) {
    return session.Server().State<Entrants>().byAccount[PlayerOf(session).accountId];
}

Contest& ContestOf(CSession& session) {
    return session.Server().State<Contest>();
}

/// The list goes out last match first: the client shows it the other way round.
EventMatchListAck MatchList(CSession& session) {
    const Contest& contest = ContestOf(session);
    const int64_t now = WallSeconds();
    EventMatchListAck ack{.signUpTime = contest.SignUpTime(now)};
    for (const Match& match : contest.matches | std::views::reverse) ack.matches.push_back(match.EntryAt(now));
    return ack;
}

EventRecordsAck RecordsOf(CSession& session) {
    Contest& contest = ContestOf(session);
    const int64_t now = WallSeconds();
    EventRecordsAck ack;
    for (const Gift& gift : EntrantOf(session).gifts) {
        const Match* match = contest.Find(gift.matchId);
        if (!match) continue;
        const EventMatchEntry entry = match->EntryAt(now);
        const uint8_t state = entry.status == EventStatus::kNotBegun  ? EventRecordState::kNotBegun
                              : entry.status == EventStatus::kRunning ? EventRecordState::kPlaying
                                                                      : EventRecordState::kFinished;
        ack.records.push_back({entry.matchText, state, entry.winnerName, gift.supportedName, gift.flowers});
    }
    return ack;
}

int32_t Give(CSession& session, const EventGiveReq& request) {
    Match* match = ContestOf(session).Find(request.matchId);
    if (!match) return GiveResult::kNoMatch;
    if (match->StatusAt(WallSeconds()) != EventStatus::kNotBegun) return GiveResult::kClosed;
    if (request.playerName != match->entry.redName && request.playerName != match->entry.blueName)
        return GiveResult::kNoPlayer;
    if (request.flowers <= 0) return GiveResult::kTooFew;
    if (request.flowers % 100 != 0) return GiveResult::kNotHundreds;
    Entrant& entrant = EntrantOf(session);
    if (request.flowers > entrant.flowers) return GiveResult::kNotEnough;
    if (match->entry.redFlowers + match->entry.blueFlowers + request.flowers > kMatchFlowerLimit)
        return GiveResult::kLimit;

    entrant.flowers -= request.flowers;
    const std::string giver = PlayerOf(session).Name();
    match->supporters.push_back({match->entry.matchId, request.playerName, giver, request.flowers});
    match->Tally();
    entrant.gifts.push_back({match->entry.matchId, request.playerName, request.flowers});
    return 0;
}

}  // namespace

void ServeEvents(CStandIn& server) {
    server.On<EventSignUpReq>([](CSession& session) {
        session.Send(EventSignUpAck{std::exchange(EntrantOf(session).signedUp, true) ? 2 : 0});
    });
    server.On<EventMatchListReq>([](CSession& session) { session.Send(MatchList(session)); });
    server.On<EventGiveReq>(
        [](CSession& session, const EventGiveReq& request) { session.Send(EventGiveAck{Give(session, request)}); });
    server.On<EventSupportersReq>([](CSession& session, const EventSupportersReq& request) {
        const Match* match = ContestOf(session).Find(request.matchId);
        if (!match) return session.Send(EventSupportersAck{.result = 1});
        session.Send(
            EventSupportersAck{.flowerTotal = ContestOf(session).FlowerTotal(), .supporters = match->supporters});
    });
    server.On<EventRecordsReq>([](CSession& session) { session.Send(RecordsOf(session)); });
}

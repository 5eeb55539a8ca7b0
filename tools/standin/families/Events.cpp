#include <algorithm>
#include <map>
#include <ranges>

#include "base/Format.h"
#include "net/msg/Events.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The contest of the PK line: twenty matches of every state, whose flowers are the sum of what their supporters gave.
// Each account signs up once (the second sign-up is told it has already), owns a thousand flowers to give, and has a
// few gifts of earlier matches on record besides those it gives here. Gifts are checked as a server would.
namespace {

constexpr int kMatches = 20;
constexpr int32_t kFirstMatchId = 101;
/// 20:30.
constexpr int32_t kSignUpTime = 20 * 60 + 30;
constexpr int32_t kOwnedFlowers = 1000;
/// What one match may be given in all.
constexpr int32_t kMatchFlowerLimit = 20000;

namespace GiveResult {
constexpr int32_t kNoPlayer = 3, kTooFew = 4, kNotEnough = 5, kNoMatch = 6, kNotHundreds = 9, kClosed = 10, kLimit = 12;
}  // namespace GiveResult

struct Match {
    EventMatchEntry entry;
    std::vector<EventSupporterEntry> supporters;

    void Tally() {
        entry.redFlowers = entry.blueFlowers = 0;
        for (const EventSupporterEntry& supporter : supporters) {
            (supporter.supportedName == entry.redName ? entry.redFlowers : entry.blueFlowers) += supporter.flowers;
        }
    }
};

/// In the order the list shows them: those still open first, then those running, then those over.
int32_t StatusOf(int index) {
    if (index < 6) return EventStatus::kNotBegun;
    if (index < 10) return EventStatus::kRunning;
    return index % 3 == 0 ? 3 : 2;
}

Match MakeMatch(int index) {
    Match match;
    EventMatchEntry& entry = match.entry;
    entry.matchId = kFirstMatchId + index;
    entry.redName = Format("红方选手%d", index + 1);
    entry.blueName = Format("蓝方选手%d", index + 1);
    entry.matchText = Format("PK赛第%d场", index + 1);
    // Newest first, as the list shows them: the open ones start last and those over started first.
    entry.startTime = 19 * 60 + (kMatches - 1 - index) * 10;
    entry.status = StatusOf(index);
    // Of the finished ones, those with status 2 have a winner and the others ended even.
    if (entry.status == 2) entry.winnerName = index % 2 == 0 ? entry.redName : entry.blueName;
    for (int giver = 0; giver < index % 4 + 1; ++giver) {
        match.supporters.push_back({.matchId = entry.matchId,
                                    .supportedName = giver % 2 == 0 ? entry.redName : entry.blueName,
                                    .giverName = Format("观众%d", index * 4 + giver + 1),
                                    .flowers = 100 * (giver + 1 + index % 3)});
    }
    match.Tally();
    return match;
}

struct Contest {
    std::vector<Match> matches;

    Contest() {
        for (int index = 0; index < kMatches; ++index) matches.push_back(MakeMatch(index));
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
};

struct Entrant {
    bool signedUp = false;
    int32_t flowers = kOwnedFlowers;
    std::vector<EventFlowerRecord> records = {
        {"PK赛第11场", EventRecordState::kFinished, "红方选手11", "红方选手11", 300},
        {"PK赛第12场", EventRecordState::kFinished, "", "蓝方选手12", 200},
        {"PK赛第7场", EventRecordState::kPlaying, "", "红方选手7", 100},
        {"PK赛第14场", EventRecordState::kFinished, "红方选手14", "蓝方选手14", 500},
        {"PK赛第15场", EventRecordState::kFinished, "蓝方选手15", "蓝方选手15", 100},
        {"PK赛第8场", EventRecordState::kPlaying, "", "蓝方选手8", 400},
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
    EventMatchListAck ack{.signUpTime = kSignUpTime};
    for (const Match& match : ContestOf(session).matches | std::views::reverse) ack.matches.push_back(match.entry);
    return ack;
}

int32_t Give(CSession& session, const EventGiveReq& request) {
    Match* match = ContestOf(session).Find(request.matchId);
    if (!match) return GiveResult::kNoMatch;
    if (match->entry.status != EventStatus::kNotBegun) return GiveResult::kClosed;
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
    entrant.records.push_back(
        {match->entry.matchText, EventRecordState::kNotBegun, "", request.playerName, request.flowers});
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
    server.On<EventRecordsReq>(
        [](CSession& session) { session.Send(EventRecordsAck{.records = EntrantOf(session).records}); });
}

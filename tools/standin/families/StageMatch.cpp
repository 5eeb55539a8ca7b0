#include "standin/StageMatch.h"

#include <algorithm>
#include <set>
#include <span>

#include "avatar/motion/MotionLists.h"
#include "net/msg/Play.h"
#include "net/msg/StageMatch.h"
#include "platform/Clock.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

// The stage match's rounds: each report is relayed with the score of its round, a round is passed by a score of its
// target or more, the result dialog's request is answered with the round's rows and, for whoever has passed, a prize,
// and whoever goes on starts the next round. A player who is alone on the stage of an ordinary challenge strikes no
// pose after a song, so their screen opens no dialog to ask: the rows follow the end of the song. The last song ends
// with no word from the screens, so the challenge ends once it has had time to, unless a dialog asks first; its end
// brings the result and the last rows to every seat, and nothing is answered after it.

namespace {

constexpr uint8_t kComputerSlot = 0;
/// The computer dancer's progress goes beyond any dance table, so it only carries the score.
constexpr int32_t kComputerStep = 1000;
constexpr int32_t kComputerLife = 1000;
/// The sets of pieces that a stage's prize belongs to have six pieces each.
constexpr uint8_t kPiecesPerSet = 6;
/// The mascots dance as well as the stage asks, and have a figure of the standard build.
constexpr uint16_t kMascotLevel = 30;
constexpr uint8_t kMascotBody = 2;
/// Beyond a match's round, a stage's chart has its Ready and Go before the music, and ends a little after it.
constexpr uint32_t kChartReadyGoMs = 4000, kChartEndMs = 4000;

struct StageGame {
    uint8_t round = 0;
    std::array<int32_t, kSeatCount> roundScore{};
    std::array<uint8_t, kSeatCount> stagesPassed{};
    std::set<uint8_t> out;       ///< Failed a round or knocked out.
    std::set<uint8_t> judged;    ///< The rounds that have been decided.
    std::set<uint8_t> choosing;  ///< Passed the round and not yet chosen.
    std::set<uint8_t> goingOn;
    std::set<uint8_t> told;  ///< Have had the round's rows.
    int32_t computerScore = 0;
    /// A single dancer began an ordinary challenge: their screen asks for no rows after a song.
    bool rowsAfterSong = false;
    bool over = false;
    /// The wait for the last song's end; it ends with the challenge.
    CLifetime lastSongWait;
};

struct StageGames {
    std::map<uint8_t, StageGame> byRoom;
};

struct StageSeat {
    StandInRoom* room = nullptr;
    uint8_t slot = 0;
    StageGame* game = nullptr;
};

/// Null parts unless the session is seated in a stage match's room whose game has begun.
StageSeat SeatOf(CSession& session) {
    if (!InStageMatchArea(session)) return {};
    CStandIn& server = session.Server();
    StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(session));
    if (!room) return {};
    const uint8_t slot = room->PlaceOf(PlayerOf(session));
    if (slot >= kSeatCount) return {};
    auto& games = server.State<StageGames>().byRoom;
    const auto game = games.find(room->settings.roomNumber);
    return {room, slot, game == games.end() ? nullptr : &game->second};
}

bool IsHuman(const StandInRoom& room, uint8_t slot) {
    return room.places[slot] && !room.places[slot]->IsComputer();
}

/// The stage's computer dancer sits in the first seat of the rooms that the match opens; a room that a player opens
/// there has none.
bool HasComputerDancer(const StandInRoom& room) {
    return room.places[kComputerSlot] && room.places[kComputerSlot]->IsComputer();
}

/// Once for each round: who has reached its target.
void Judge(StandInRoom& room, StageGame& game) {
    if (!game.judged.insert(game.round).second) return;
    const int32_t target = kStageTargets[game.round];
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!IsHuman(room, slot) || game.out.contains(slot)) continue;
        if (game.roundScore[slot] >= target) {
            ++game.stagesPassed[slot];
            game.choosing.insert(slot);
        } else {
            game.out.insert(slot);
        }
    }
}

/// The round's rows, once to each seat: who has passed and, to one who has, the prize.
void SendRows(CSession& session, const StandInRoom& room, StageGame& game, uint8_t seat) {
    if (!game.told.insert(seat).second) return;
    StageRowsNotice rows;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!room.places[slot]) continue;
        const bool passed = (slot == kComputerSlot && HasComputerDancer(room)) || !game.out.contains(slot);
        rows.entries.push_back({.slot = slot, .passed = static_cast<uint8_t>(passed)});
    }
    session.Send(rows);
    // Whoever has passed the round wins a piece of a set: that of the round, one for each seat.
    if (game.choosing.contains(seat))
        session.Send(StagePrizeAck{.group = game.round, .index = static_cast<uint8_t>(seat % kPiecesPerSet)});
}

/// Ranks by the stages passed; the computer dancer has none. A ranked player who has passed every stage has won, as
/// the result dialog says; the stages give no experience. The table is shown once the rows have said whether the own
/// player has passed the stage, so whoever has not had the round's rows gets them after the result.
void EndChallenge(CStandIn& server, StandInRoom& room, StageGame& game) {
    if (game.over) return;
    // The round that the end cuts short, or the last one, counts for whoever is still in.
    Judge(room, game);
    game.over = true;
    game.lastSongWait.Reset();
    StageResultNotice result;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!room.places[slot]) continue;
        result.entries.push_back({.slot = slot, .stagesPassed = game.stagesPassed[slot]});
    }
    std::vector<StageResultNotice::Entry*> ranked;
    for (auto& entry : result.entries) {
        if (entry.slot != kComputerSlot || !HasComputerDancer(room)) ranked.push_back(&entry);
    }
    std::ranges::stable_sort(ranked, [](const auto* a, const auto* b) { return a->stagesPassed > b->stagesPassed; });
    SeatOutcomes outcomes;
    for (size_t i = 0; i < ranked.size(); ++i) {
        ranked[i]->rank = static_cast<uint8_t>(i + 1);
        outcomes[ranked[i]->slot] = GameOutcome{.won = ranked[i]->stagesPassed == kMatchRoundCount};
    }
    EndStandInGame(server, room, outcomes);
    room.Tell(result);
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (IsHuman(room, slot) && room.places[slot]->session) SendRows(*room.places[slot]->session, room, game, slot);
    }
    TellOwnRecords(room);
}

/// The last round's song has had time to end: so has the challenge, if no dialog has asked for its end.
void EndAfterLastSong(CStandIn& server, const StandInRoom& room, StageGame& game) {
    const uint8_t number = room.settings.roomNumber;
    const uint32_t wait = MatchRoundMs(server, room.settings.roomKind, game.round) + kChartReadyGoMs + kChartEndMs;
    server.After(wait, game.lastSongWait, [&server, number] {
        StandInRoom* over = server.State<CStandInRooms>().Find(number);
        auto& games = server.State<StageGames>().byRoom;
        if (const auto found = games.find(number); over && found != games.end())
            EndChallenge(server, *over, found->second);
    });
}

/// Everyone who passed has chosen: the next round, or the end.
void GoOnWhenChosen(CStandIn& server, StandInRoom& room, StageGame& game) {
    if (!game.choosing.empty() || game.over) return;
    if (game.goingOn.empty() || game.round + 1u >= kMatchRoundCount) return EndChallenge(server, room, game);
    room.Tell(NextRoundNotice{Clock::Now() + kStartDelayMs});
    StageVerdictNotice verdict;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (IsHuman(room, slot)) verdict.entries.push_back({slot, static_cast<uint8_t>(game.goingOn.contains(slot))});
    }
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (IsHuman(room, slot) && !game.goingOn.contains(slot)) game.out.insert(slot);
    }
    ++game.round;
    game.roundScore = {};
    game.goingOn.clear();
    game.told.clear();
    game.computerScore = 0;
    room.Tell(verdict);
    if (game.round + 1u == kMatchRoundCount) EndAfterLastSong(server, room, game);
}

/// The round's rows for the seat. Without anyone left in the challenge, or after the last round, its end follows.
/// Once it has ended, its rows have all been sent.
void TellRows(CSession& session, const StageSeat& seat) {
    StageGame& game = *seat.game;
    if (game.over) return;
    Judge(*seat.room, game);
    SendRows(session, *seat.room, game, seat.slot);
    const bool anyoneIn = !game.choosing.empty();
    if (!anyoneIn || game.round + 1u >= kMatchRoundCount) EndChallenge(session.Server(), *seat.room, game);
}

}  // namespace

bool InStageMatchArea(CSession& session) {
    const ChannelSeat& seat = session.State<ChannelSeat>();
    return seat.entered && seat.areaId == Area::kStageMatch;
}

StandInPlayer* FreeMascot(CStandIn& server) {
    CPlayerDirectory& players = server.State<CPlayerDirectory>();
    CStandInRooms& rooms = server.State<CStandInRooms>();
    for (size_t i = 0; i < std::size(kMascotNames); ++i) {
        // The first two are women, the others men.
        StandInPlayer& mascot = FindOrAddOffline(players, kMascotNames[i], i < 2 ? kFemale : kMale, kMascotLevel);
        // A player who signed up under a mascot's name keeps his own record and place.
        if (!mascot.neverOnline) continue;
        mascot.sheet.m_byBodySize = kMascotBody;
        if (!rooms.RoomOf(mascot)) return &mascot;
    }
    return nullptr;
}

void ServeStageMatch(CStandIn& server) {
    // A closed room's challenge goes with it: a stray request in a new room of its number neither judges nor ends it.
    server.State<CStandInRooms>().Closed.Add(
        [&server](uint8_t number) { server.State<StageGames>().byRoom.erase(number); });
    server.On<RoundSongReq>([&server](CSession& session, const RoundSongReq& request) {
        const StageSeat seat = SeatOf(session);
        if (!seat.room || request.round != 0) return;
        const auto seated = std::ranges::count_if(std::span(seat.room->places).first(kSeatCount),
                                                  [](const StandInPlayer* player) { return player != nullptr; });
        auto& games = server.State<StageGames>().byRoom;
        games.erase(seat.room->settings.roomNumber);
        games[seat.room->settings.roomNumber].rowsAfterSong =
            seated == 1 && seat.room->settings.roomKind == RoomMode::Normal;
    });
    server.On<StepReport>([](CSession& session, const StepReport& report) {
        const StageSeat seat = SeatOf(session);
        if (!seat.game || seat.game->over) return;
        StageGame& game = *seat.game;
        game.roundScore[seat.slot] += PointsOf(report.tallies);
        // The stage screen takes this score for the dancer's and holds it against the round's target.
        seat.room->Tell(StepProgressNotice{.place = seat.slot,
                                           .step = static_cast<int32_t>(report.step),
                                           .stepTime = report.length,
                                           .score = game.roundScore[seat.slot],
                                           .life = report.life,
                                           .tallies = report.tallies});
        // The computer dancer keeps pace with the round's target.
        const int32_t target = kStageTargets[game.round];
        game.computerScore = std::min(target, game.computerScore + target / 10);
        if (HasComputerDancer(*seat.room))
            seat.room->Tell(StepProgressNotice{.place = kComputerSlot,
                                               .step = kComputerStep,
                                               .score = game.computerScore,
                                               .life = kComputerLife,
                                               .tallies = GradeTallies{}});
        if (report.life != StepReport::kOutLife) return;
        game.out.insert(seat.slot);
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            if (IsHuman(*seat.room, slot) && !game.out.contains(slot)) return;
        }
        EndChallenge(session.Server(), *seat.room, game);
    });
    server.On<ResultRowsReq>([](CSession& session) {
        if (const StageSeat seat = SeatOf(session); seat.game) TellRows(session, seat);
    });
    server.On<SongEndReq>([](CSession& session) {
        const StageSeat seat = SeatOf(session);
        if (seat.game && seat.game->rowsAfterSong) TellRows(session, seat);
    });
    server.On<StageChoiceReq>([](CSession& session, const StageChoiceReq& choice) {
        const StageSeat seat = SeatOf(session);
        if (!seat.game || !seat.game->choosing.erase(seat.slot)) return;
        if (choice.choice == 1) seat.game->goingOn.insert(seat.slot);
        GoOnWhenChosen(session.Server(), *seat.room, *seat.game);
    });
}

#include <algorithm>
#include <set>

#include "net/msg/Play.h"
#include "net/msg/Room.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

namespace {

/// Between the last player's 4027 and the song.
constexpr uint32_t kStartDelayMs = 3000;
/// What a note of each grade scores here.
constexpr int32_t kPerfectPoints = 100, kCoolPoints = 50, kBadPoints = 10;

/// One game of a room, from the first 4027 to the results.
struct StandInGame {
    std::set<uint8_t> loaded, finished, gone;
    std::array<StepProgressNotice, kSeatCount> progress{};
    std::array<GameResultEntry, kSeatCount> totals{};
    bool started = false;
};

/// The games by room number.
struct StandInGames {
    std::map<uint8_t, StandInGame> byRoom;
};

struct Seat {
    StandInRoom* room = nullptr;
    uint8_t slot = 0;
};

Seat SeatOf(CSession& session) {
    StandInRoom* room = session.Server().State<CStandInRooms>().RoomOf(PlayerOf(session));
    if (!room) return {};
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (room->places[slot] == &PlayerOf(session)) return {room, slot};
    }
    return {};
}

/// Null unless the room's game has begun.
StandInGame* GameOf(CSession& session, const StandInRoom& room) {
    auto& games = session.Server().State<StandInGames>().byRoom;
    const auto game = games.find(room.settings.roomNumber);
    return game == games.end() ? nullptr : &game->second;
}

/// Computer players are always ready and done.
bool AllOf(const StandInRoom& room, const StandInGame& game, const std::set<uint8_t>& marked) {
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        const StandInPlayer* player = room.places[slot];
        if (player && !player->IsComputer() && !marked.contains(slot) && !game.gone.contains(slot)) return false;
    }
    return true;
}

void StartWhenLoaded(StandInRoom& room, StandInGame& game) {
    if (game.started || !AllOf(room, game, game.loaded)) return;
    game.started = true;
    room.Tell(GameStartNotice{Clock::Now() + kStartDelayMs});
}

void Score(StandInGame& game, uint8_t slot, const StepReport& report) {
    GameResultEntry& total = game.totals[slot];
    total.perfect += report.tallies.perfect;
    total.cool += report.tallies.cool;
    total.bad += report.tallies.bad;
    total.miss += report.tallies.miss;
    total.maxCombo = std::max<int32_t>(total.maxCombo, static_cast<int32_t>(report.maxCombo));
    total.score +=
        report.tallies.perfect * kPerfectPoints + report.tallies.cool * kCoolPoints + report.tallies.bad * kBadPoints;
}

void SendResultsWhenDone(CStandIn& server, StandInRoom& room, StandInGame& game) {
    if (!game.started || !AllOf(room, game, game.finished)) return;
    std::vector<GameResultEntry> entries;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!room.places[slot] || game.gone.contains(slot)) continue;
        GameResultEntry entry = game.totals[slot];
        entry.place = slot;
        entry.experience = entry.score / 100;
        entries.push_back(entry);
    }
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return a.score > b.score; });
    for (size_t i = 0; i < entries.size(); ++i) entries[i].rank = static_cast<uint8_t>(i + 1);
    room.Tell(GameResultsNotice::Of(entries, {}));
    server.State<StandInGames>().byRoom.erase(room.settings.roomNumber);
}

RoomRefreshAck RoomAsItIs(const StandInRoom& room, uint8_t slot) {
    RoomRefreshAck ack;
    ack.settings = room.settings;
    ack.settings.ownPlace = slot;
    for (uint8_t place = 0; place < kPlaceCount; ++place) {
        ack.places[place].number = place;
        if (room.places[place]) ack.places[place] = {place, SlotState::Occupied, room.places[place]->sheet};
    }
    return ack;
}

}  // namespace

void ServePlay(CStandIn& server) {
    server.On<GameReadyReq>([&server](CSession& session) {
        const Seat seat = SeatOf(session);
        if (!seat.room) return;
        StandInGame& game = server.State<StandInGames>().byRoom[seat.room->settings.roomNumber];
        game.loaded.insert(seat.slot);
        seat.room->status = RoomStatus::Playing;
        StartWhenLoaded(*seat.room, game);
    });
    server.On<StepReport>([](CSession& session, const StepReport& report) {
        const Seat seat = SeatOf(session);
        StandInGame* game = seat.room ? GameOf(session, *seat.room) : nullptr;
        if (!game) return;
        Score(*game, seat.slot, report);
        seat.room->Tell(StepProgressNotice{.place = seat.slot,
                                           .step = static_cast<int32_t>(report.step),
                                           .stepTime = report.length,
                                           .score = game->totals[seat.slot].score,
                                           .life = report.life,
                                           .tallies = report.tallies});
    });
    server.On<SongEndReq>([&server](CSession& session) {
        const Seat seat = SeatOf(session);
        StandInGame* game = seat.room ? GameOf(session, *seat.room) : nullptr;
        if (!game) return;
        game->finished.insert(seat.slot);
        SendResultsWhenDone(server, *seat.room, *game);
    });
    server.On<LeaveGameReq>([&server](CSession& session) {
        const Seat seat = SeatOf(session);
        if (!seat.room) return;
        if (StandInGame* game = GameOf(session, *seat.room)) {
            game->gone.insert(seat.slot);
            StartWhenLoaded(*seat.room, *game);
            SendResultsWhenDone(server, *seat.room, *game);
        }
        if (!GameOf(session, *seat.room)) seat.room->status = RoomStatus::Waiting;
        session.Send(RoomAsItIs(*seat.room, seat.slot));
    });
}

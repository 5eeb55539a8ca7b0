#include <algorithm>
#include <map>
#include <set>

#include "net/msg/Play.h"
#include "net/msg/PlayItems.h"
#include "net/msg/Replay.h"
#include "net/msg/Room.h"
#include "note/keyseq/VQRules.h"
#include "platform/Clock.h"
#include "standin/Channels.h"
#include "standin/ComputerDancers.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/Songs.h"
#include "standin/StageMatch.h"
#include "standin/StandIn.h"

namespace {

/// What a note of each grade scores here.
constexpr int32_t kPerfectPoints = 100, kCoolPoints = 50, kBadPoints = 10;
/// What each note of the best grade in a show-time dance adds to the bonus. The grades come as grade - 1, and the
/// note engine's best grade is 4.
constexpr int32_t kShowTimePerfectBonus = 20;
constexpr uint8_t kBestGradeCode = 3;

/// Between the start of a match's last round and its results: the song and a little more.
constexpr uint32_t kResultsAfterMs = 4000;
/// How long the clients' intro of each round holds the song back, by kind of match.
constexpr uint32_t kItemBattleIntroMs = 5000, kShowTimeIntroMs = 6200;
/// The picture of the round, which every kind of match shows before the chart's own intro.
constexpr uint32_t kRoundPictureMs = 5000;

uint32_t IntroMsOf(RoomMode kind) {
    if (kind == RoomMode::Battle) return kItemBattleIntroMs;
    return kind == RoomMode::ShowTime ? kShowTimeIntroMs : 0;
}

/// One game of a room, from its first request to the results. A match asks for its songs first.
struct StandInGame {
    bool match = false;
    bool stage = false;  ///< A stage match, whose rounds and end are StageMatch.cpp's.
    uint8_t round = 0;
    std::set<uint8_t> fetched, loaded, finished, gone;
    std::set<uint8_t> out;  ///< Knocked out of a match: they report no more.
    std::array<GameResultEntry, kSeatCount> totals{};
    /// What each player's show-time dances have earned beside the score.
    std::array<int32_t, kSeatCount> showTimeBonus{};
    bool started = false;
    /// The notes that each player's charts play mirrored, by seat, in a reversed match.
    std::map<uint8_t, MarkedNotesReq> marked;
    /// How many steps of the round each seat has reported, and how many the computer players have danced. The last
    /// steps of a song are all reported under one number, so the reports are counted, not their numbers.
    std::array<uint32_t, kSeatCount> reported{};
    uint32_t computerSteps = 0;
    /// The last step that a person danced: how long it took and how many notes it had. Once every person of a match is
    /// out, the computer players go on dancing steps like it by themselves, for as long as the game lasts. Before any
    /// step, a second's step of eight notes.
    float lastStepLength = 1.0f;
    int lastStepNotes = 8;
    bool dancingAlone = false;
    CLifetime danceAloneTimer;
    /// The wait for a match's results after its last round. It ends with the game, whichever way that ends, so that
    /// it never gives its results to a later game of the room, or of a room opened under the same number.
    CLifetime resultsWait;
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
        const bool done = marked.contains(slot) || game.gone.contains(slot) || game.out.contains(slot);
        if (player && !player->IsComputer() && !done) return false;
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
    total.score += PointsOf(report.tallies);
}

/// A computer player never misses, so his life stays full.
constexpr int32_t kComputerLife = 1000;

/// The notes of a step as a computer player dances them, after the notes of `danced`. The charts have no grade
/// between the best and Cool, so the second of ComputerGrade's grades counts as the best here.
GradeTallies ComputerTallies(uint8_t slot, const GameResultEntry& danced, int notes) {
    GradeTallies tallies;
    const auto first = static_cast<uint32_t>(danced.perfect + danced.cool);
    for (uint32_t note = first; note < first + static_cast<uint32_t>(notes); ++note) {
        ++(ComputerGrade(slot, note) < 2 ? tallies.perfect : tallies.cool);
    }
    return tallies;
}

/// The computer players of the room dance a step of `notes` notes, and the room sees it as it sees a person's step;
/// the results count what it saw.
void DanceComputerStep(StandInRoom& room, StandInGame& game, uint32_t step, float length, int notes) {
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        const StandInPlayer* player = room.places[slot];
        if (!player || !player->IsComputer()) continue;
        GameResultEntry& total = game.totals[slot];
        const GradeTallies tallies = ComputerTallies(slot, total, notes);
        total.perfect += tallies.perfect;
        total.cool += tallies.cool;
        total.maxCombo = total.perfect + total.cool;
        total.score += PointsOf(tallies);
        StepProgressNotice progress{.place = slot,
                                    .step = static_cast<int32_t>(step),
                                    .stepTime = length,
                                    .score = total.score,
                                    .life = kComputerLife,
                                    .tallies = tallies};
        if (room.settings.roomKind == RoomMode::ShowTime) progress.bonus = game.showTimeBonus[slot];
        room.Tell(progress);
    }
}

/// The computer players of the room dance each step with the first person who reports it, as many notes as he had.
void DanceComputerSteps(StandInRoom& room, StandInGame& game, uint8_t reporter, const StepReport& report) {
    if (game.stage || report.life == StepReport::kOutLife) return;
    game.lastStepLength = report.length;
    game.lastStepNotes = report.tallies.Total();
    if (++game.reported[reporter] <= game.computerSteps) return;
    DanceComputerStep(room, game, game.computerSteps++, report.length, report.tallies.Total());
}

/// The shortest step that the computer players dance by themselves, so that a person's step of no length does not
/// make them dance without pause.
constexpr float kShortestStepSeconds = 0.5f;

/// Nobody is left to report the steps of the room's match: its computer players dance on by themselves, a step like
/// the last one that a person danced each time that it would take, until the game ends.
void DanceOnAlone(CStandIn& server, const StandInRoom& room, StandInGame& game) {
    game.dancingAlone = true;
    const float seconds = std::max(game.lastStepLength, kShortestStepSeconds);
    const uint8_t number = room.settings.roomNumber;
    server.After(static_cast<uint32_t>(seconds * 1000), game.danceAloneTimer, [&server, &game, number, seconds] {
        StandInRoom* room = server.State<CStandInRooms>().Find(number);
        if (!room) return;
        DanceComputerStep(*room, game, game.computerSteps++, seconds, game.lastStepNotes);
        DanceOnAlone(server, *room, game);
    });
}

/// How long a match room still stands for a player back from its match before he is sent back to the lobby.
constexpr uint32_t kMatchRoomShownMs = 4000;

/// A plain match's channel, not a stage match's or a partner match's.
bool IsInMatchArea(CSession& session) {
    const ChannelSeat& seat = session.State<ChannelSeat>();
    return seat.entered && seat.areaId == Area::kMatch;
}

/// A player back in the room from its finished match sees it a while and then goes back to the match lobby, whose
/// next period fills the rooms again.
void PutOutLater(CStandIn& server, CSession& session) {
    server.After(kMatchRoomShownMs, session.Lifetime(), [&server, &session] {
        const Seat still = SeatOf(session);
        if (!still.room || !still.room->matchOver || !IsInMatchArea(session)) return;
        session.Send(PutOutNotice{});
        server.State<CStandInRooms>().Unseat(PlayerOf(session));
    });
}

void SendResults(CStandIn& server, StandInRoom& room, StandInGame& game) {
    std::vector<GameResultEntry> entries;
    SeatScores scores;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!room.places[slot] || game.gone.contains(slot)) continue;
        GameResultEntry entry = game.totals[slot];
        entry.place = slot;
        entry.experience = entry.score / 100;
        entries.push_back(entry);
        scores[slot] = entry.score;
    }
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return a.score > b.score; });
    const std::array<uint8_t, kSeatCount> places = PlacesOf(room, scores);
    SeatOutcomes outcomes;
    for (GameResultEntry& entry : entries) {
        entry.rank = places[entry.place];
        outcomes[entry.place] = GameOutcome{.won = WinsGame(room, entry.rank, entries.size()),
                                            .experience = entry.experience,
                                            .perfect = entry.perfect,
                                            .good = entry.cool,
                                            .bad = entry.bad,
                                            .miss = entry.miss};
    }
    // Most kinds of room show the rows as they come: a team's members together, by placement and then by score.
    std::ranges::stable_sort(entries, {}, &GameResultEntry::rank);
    if (game.match && !game.stage) {
        room.matchOver = true;
        // Whoever came back to the room before the end has waited there for it.
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            CSession* session = room.places[slot] ? room.places[slot]->session : nullptr;
            if (session && game.gone.contains(slot) && IsInMatchArea(*session)) PutOutLater(server, *session);
        }
    }
    // The game ends here: `game` is gone after this.
    const std::array<uint8_t, kSeatCount> levels = EndStandInGame(server, room, outcomes);
    for (GameResultEntry& entry : entries) entry.levelGain = levels[entry.place];
    const RoomMode kind = room.settings.roomKind;
    room.Tell(GameResultsNotice::Of(entries,
                                    {.showTime = kind == RoomMode::ShowTime, .itemBattle = kind == RoomMode::Battle}));
    TellOwnRecords(room);
}

/// An ordinary game ends when every player's song has; a match goes on to its next round, and after the last the
/// results follow once its song has had time to end.
void EndSongWhenDone(CStandIn& server, StandInRoom& room, StandInGame& game) {
    if (!game.started || game.stage || !AllOf(room, game, game.finished)) return;
    if (!game.match) return SendResults(server, room, game);
    game.finished.clear();
    game.reported = {};
    game.computerSteps = 0;
    ++game.round;
    room.Tell(NextRoundNotice{Clock::Now() + kStartDelayMs});
    if (game.round + 1u < kMatchRoundCount) return;
    // While the game lasts its room is open, since a room that closes ends its game.
    const uint8_t number = room.settings.roomNumber;
    server.After(MatchRoundMs(server, room.settings.roomKind, game.round), game.resultsWait, [&server, &game, number] {
        if (StandInRoom* over = server.State<CStandInRooms>().Find(number)) SendResults(server, *over, game);
    });
}

Bytes KeyFile(CStandIn& server, int32_t song, KeyBlockOf what, ChartFamily family = ChartFamily::Normal) {
    std::string name = StandInKeyFile(family, song, what);
    std::ranges::replace(name, '\\', '/');
    return server.ReadGameFile(name);
}

/// The item table of an item battle's round: a row for each place, a column for each item note. Along a row the
/// items go round forward attacks, items on oneself and backward attacks, and each row starts one further on.
Bytes ItemTable(uint8_t round) {
    constexpr uint8_t kRows = kSeatCount, kColumns = 12, kSlotShift = 6;
    constexpr uint8_t kAttacks = 11, kFirstSelfItem = 12, kSelfItems = 4;
    Bytes table{kRows, kColumns};
    for (uint8_t row = 0; row < kRows; ++row) {
        for (uint8_t column = 0; column < kColumns; ++column) {
            const auto turn = static_cast<uint8_t>(row + column + round);
            const uint8_t slot = turn % 3;
            const uint8_t kind = slot == 1 ? kFirstSelfItem + turn % kSelfItems : 1 + turn % kAttacks;
            table.push_back(static_cast<uint8_t>(slot << kSlotShift | kind));
        }
    }
    return table;
}

RoundSongAck RoundSong(CStandIn& server, const StandInRoom& room, uint8_t round) {
    const int32_t song = SongOfRound(server, round).id;
    RoundSongAck ack{.songCode = SongIdToWire(song)};
    if (room.settings.roomKind == RoomMode::Battle) ack.itemTable = ItemTable(round);
    // Variant 1 is the keyboard's.
    const KeyBlockOf kVariants[] = {KeyBlockOf::MatChart, KeyBlockOf::KeyboardChart};
    for (size_t variant = 0; variant < ack.keys.size(); ++variant)
        ack.keys[variant] = CByteReader(KeyFile(server, song, kVariants[variant])).Read<KeyBlockBytes>();
    return ack;
}

/// What the sender did, told to everyone else in the room, or to everyone with `all`.
void TellOthers(CSession& sender, const std::function<CMsg(uint8_t slot)>& notice, bool all = false) {
    const Seat seat = SeatOf(sender);
    if (!seat.room) return;
    for (const StandInPlayer* player : seat.room->places) {
        if (player && player->session && (all || player->session != &sender)) player->session->Send(notice(seat.slot));
    }
}

/// The items of an item battle and the dances of ShowTime go to the players as they were sent. An item names the
/// slots of its user and target, which must be the sender's and one of the room's seats.
void ServeMatchAddOns(CStandIn& server) {
    constexpr bool kEveryone = true;
    server.On<ItemUseReq>([](CSession& session, const ItemUseReq& used) {
        const Seat seat = SeatOf(session);
        if (!seat.room || used.user != seat.slot || used.target >= kSeatCount) return;
        TellOthers(
            session,
            [&](uint8_t) {
                return ItemUseNotice{used.user, used.target, used.kind, used.passedOn};
            },
            kEveryone);
    });
    server.On<ItemHitReq>([](CSession& session, const ItemHitReq& hit) {
        const Seat seat = SeatOf(session);
        if (!seat.room || hit.target != seat.slot) return;
        TellOthers(
            session,
            [&](uint8_t) {
                return ItemHitNotice{hit.user, hit.target, hit.kind, hit.passedOn};
            },
            kEveryone);
    });
    server.On<ItemEndReq>([](CSession& session, const ItemEndReq& ended) {
        TellOthers(
            session,
            [&](uint8_t slot) {
                return ItemEndNotice{slot, ended.kind};
            },
            kEveryone);
    });
    server.On<ItemCaughtReq>([](CSession&) {});
    server.On<ShowTimeStartReq>([](CSession& session, const ShowTimeStartReq& start) {
        TellOthers(session, [&](uint8_t slot) {
            return ShowTimeNotice{
                .slot = slot, .firstMove = start.firstMove, .moveCount = start.moveCount, .level = start.level};
        });
    });
}

/// The teams of the room's seated players; Free for those in none.
std::set<Team> TeamsOf(const StandInRoom& room) {
    std::set<Team> teams;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (room.places[slot]) teams.insert(room.TeamAt(slot));
    }
    return teams;
}

/// A room whose players are in no team.
bool IsFree(const std::set<Team>& teams) {
    return teams.size() <= 1 && (teams.empty() || *teams.begin() == Team::Free);
}

}  // namespace

const StandInSong& SongOfRound(CStandIn& server, uint8_t round) {
    const std::vector<StandInSong>& songs = server.State<CStandInSongs>().Of(ChartFamily::Normal);
    return songs[round % songs.size()];
}

uint32_t MatchRoundMs(CStandIn& server, RoomMode kind, uint8_t round) {
    return kStartDelayMs + IntroMsOf(kind) + kRoundPictureMs + SongOfRound(server, round).lengthMs + kResultsAfterMs;
}

int32_t PointsOf(const GradeTallies& tallies) {
    return tallies.perfect * kPerfectPoints + tallies.cool * kCoolPoints + tallies.bad * kBadPoints;
}

std::array<uint8_t, kSeatCount> PlacesOf(const StandInRoom& room, const SeatScores& scores) {
    // Who is placed together: each player alone, or each team; in their order, which breaks ties.
    const bool free = IsFree(TeamsOf(room));
    const auto groupOf = [&](uint8_t slot) { return free ? slot : static_cast<uint8_t>(room.TeamAt(slot)); };
    std::map<uint8_t, int32_t> best;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!scores[slot]) continue;
        const auto [group, added] = best.try_emplace(groupOf(slot), *scores[slot]);
        if (!added) group->second = std::max(group->second, *scores[slot]);
    }
    std::vector<std::pair<uint8_t, int32_t>> order(best.begin(), best.end());
    std::ranges::stable_sort(order, std::greater{}, &std::pair<uint8_t, int32_t>::second);
    std::array<uint8_t, kSeatCount> places{};
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!scores[slot]) continue;
        const auto group = std::ranges::find(order, groupOf(slot), &std::pair<uint8_t, int32_t>::first);
        places[slot] = static_cast<uint8_t>(group - order.begin() + 1);
    }
    return places;
}

bool WinsGame(const StandInRoom& room, uint8_t placement, size_t players) {
    const std::set<Team> teams = TeamsOf(room);
    return IsVQWin(IsFree(teams), static_cast<int>(players), static_cast<int>(teams.size()), placement);
}

void TellOwnRecords(const StandInRoom& room) {
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (room.places[slot] && room.places[slot]->session) SendOwnRecord(*room.places[slot]->session);
    }
}

std::array<uint8_t, kSeatCount> EndStandInGame(CStandIn& server, StandInRoom& room, const SeatOutcomes& outcomes) {
    std::array<uint8_t, kSeatCount> levels{};
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        StandInPlayer* player = room.places[slot];
        if (!player || !outcomes[slot]) continue;
        levels[slot] = AddGame(*player, *outcomes[slot]);
    }
    server.State<StandInGames>().byRoom.erase(room.settings.roomNumber);
    if (room.status == RoomStatus::Waiting) return levels;
    // The lobbies list the room as waiting again, so that it can be joined from there.
    room.status = RoomStatus::Waiting;
    server.State<CStandInRooms>().Announce(room);
    return levels;
}

void ServePlay(CStandIn& server) {
    ServeMatchAddOns(server);
    server.On<GameReadyReq>([&server](CSession& session) {
        const Seat seat = SeatOf(session);
        if (!seat.room) return;
        StandInGame& game = server.State<StandInGames>().byRoom[seat.room->settings.roomNumber];
        game.loaded.insert(seat.slot);
        seat.room->status = RoomStatus::Playing;
        StartWhenLoaded(*seat.room, game);
    });
    server.On<RoundSongReq>([&server](CSession& session, const RoundSongReq& request) {
        const Seat seat = SeatOf(session);
        if (!seat.room || request.round >= kMatchRoundCount) return;
        StandInGame& game = server.State<StandInGames>().byRoom[seat.room->settings.roomNumber];
        game.match = true;
        game.stage = InStageMatchArea(session);
        session.Send(RoundSong(server, *seat.room, request.round));
    });
    // A Kelpo replay gets its first song's keys again.
    server.On<ReplayKeysReq>([&server](CSession& session, const ReplayKeysReq& request) {
        ReplayKeysAck ack{.result = 1};
        if (!request.songs.empty()) {
            const int32_t song = SongIdFromWire(request.songs[0]);
            const Bytes chart = KeyFile(server, song, KeyBlockOf::KeyboardChart, ChartFamily::Kelpo);
            const Bytes bank = KeyFile(server, song, KeyBlockOf::Bank, ChartFamily::Kelpo);
            if (chart.size() >= sizeof(KeyBlockBytes) && bank.size() >= sizeof(KeyBlockBytes)) {
                ack = {.result = 0,
                       .chartKey = CByteReader(chart).Read<KeyBlockBytes>(),
                       .bankKey = CByteReader(bank).Read<KeyBlockBytes>()};
            }
        }
        session.Send(ack);
    });
    server.On<MatchReadyReq>([](CSession& session) {
        const Seat seat = SeatOf(session);
        StandInGame* game = seat.room ? GameOf(session, *seat.room) : nullptr;
        if (!game) return;
        game->fetched.insert(seat.slot);
        if (!AllOf(*seat.room, *game, game->fetched)) return;
        // Everyone plays the same notes mirrored: those of the first seat that told its own.
        if (!game->marked.empty()) {
            seat.room->Tell(MarkedNotesNotice{.rounds = game->marked.begin()->second.rounds});
        }
        MatchStartNotice start;
        // A stage match's charts have no timed effects here.
        for (uint8_t slot = 0; slot < kSeatCount && !game->stage; ++slot) {
            if (seat.room->places[slot]) start.entries[slot].round = slot;
        }
        seat.room->Tell(start);
    });
    server.On<MarkedNotesReq>([](CSession& session, const MarkedNotesReq& marked) {
        const Seat seat = SeatOf(session);
        if (StandInGame* game = seat.room ? GameOf(session, *seat.room) : nullptr) game->marked[seat.slot] = marked;
    });
    server.On<StepReport>([&server](CSession& session, const StepReport& report) {
        const Seat seat = SeatOf(session);
        StandInGame* game = seat.room ? GameOf(session, *seat.room) : nullptr;
        if (!game) return;
        Score(*game, seat.slot, report);
        if (report.life == StepReport::kOutLife) game->out.insert(seat.slot);
        StepProgressNotice progress{.place = seat.slot,
                                    .step = static_cast<int32_t>(report.step),
                                    .stepTime = report.length,
                                    .score = game->totals[seat.slot].score,
                                    .life = report.life,
                                    .tallies = report.tallies};
        // A show-time match tells each player's bonus too.
        if (seat.room->settings.roomKind == RoomMode::ShowTime) {
            int32_t& bonus = game->showTimeBonus[seat.slot];
            if (report.grades)
                bonus +=
                    kShowTimePerfectBonus * static_cast<int32_t>(std::ranges::count(*report.grades, kBestGradeCode));
            progress.bonus = bonus;
        }
        // A stage match tells the score of the round, which StageMatch.cpp keeps.
        if (!game->stage) seat.room->Tell(progress);
        DanceComputerSteps(*seat.room, *game, seat.slot, report);
        // A match in which every dancer is out is over; computer players never are, and dance on once every person is.
        const auto isOut = [&](uint8_t slot) { return !seat.room->places[slot] || game->out.contains(slot); };
        const auto isOutOrComputer = [&](uint8_t slot) { return isOut(slot) || seat.room->places[slot]->IsComputer(); };
        const std::array<uint8_t, kSeatCount> slots{0, 1, 2, 3, 4, 5};
        if (!game->match || game->stage) return;
        if (std::ranges::all_of(slots, isOut)) return SendResults(server, *seat.room, *game);
        if (!game->dancingAlone && std::ranges::all_of(slots, isOutOrComputer)) DanceOnAlone(server, *seat.room, *game);
    });
    server.On<ComboReq>([](CSession& session, const ComboReq& combo) {
        TellOthers(session, [&](uint8_t slot) { return ComboNotice{slot, combo.value}; });
    });
    server.On<ExpressionReq>([](CSession& session, const ExpressionReq& shown) {
        TellOthers(session, [&](uint8_t slot) { return ExpressionNotice{slot, shown.value}; });
    });
    server.On<SongEndReq>([&server](CSession& session) {
        const Seat seat = SeatOf(session);
        StandInGame* game = seat.room ? GameOf(session, *seat.room) : nullptr;
        if (!game) return;
        game->finished.insert(seat.slot);
        EndSongWhenDone(server, *seat.room, *game);
    });
    server.On<RoomRefreshReq>([&server](CSession& session) {
        const Seat seat = SeatOf(session);
        if (!seat.room) return;
        if (StandInGame* game = GameOf(session, *seat.room)) {
            game->gone.insert(seat.slot);
            StartWhenLoaded(*seat.room, *game);
            EndSongWhenDone(server, *seat.room, *game);
        }
        // The room waits again once its game is over; the room family sends the room back.
        if (!GameOf(session, *seat.room) && seat.room->status == RoomStatus::Playing) {
            seat.room->status = RoomStatus::Waiting;
            server.State<CStandInRooms>().Announce(*seat.room);
        }
        // A match room holds one match, and its players cannot leave it themselves: back from the finished match,
        // each is shown the room once more and then sent back. The room stands a few seconds, so that a question the
        // player was asked on his way back (the window closed on the results) is still there to be answered. Whoever
        // comes back while the match goes on waits in the room for its end.
        if (IsInMatchArea(session) && seat.room->matchOver) PutOutLater(server, session);
    });
}

#include <algorithm>
#include <map>

#include "net/msg/Chat.h"
#include "net/msg/RoomGame.h"
#include "platform/Clock.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/Songs.h"
#include "standin/StageMatch.h"
#include "standin/StandIn.h"

// What players do inside a waiting room: seats, teams, walking, the room's settings, readiness and the start.

namespace {

constexpr int32_t kNotReady = 1;
constexpr uint32_t kMatchCountdownMs = 30'000;
constexpr uint32_t kComputerStartMs = 3'000;
constexpr uint8_t kChatMotionKinds = 17;
/// The words that a talking pet answers, from 0; a line without one is sent as this number.
constexpr uint8_t kPetWords = 12;
constexpr int32_t kPetWordRefused = 1;

/// A match room's countdown: its end on the server's clock, and the life of the timer that starts the match.
struct MatchCountdown {
    uint32_t end = 0;
    CLifetime timer;
};

/// The rooms whose match is counting down, by number. A room that closes takes its countdown with it, so that a room
/// that opens under its number later is neither told its end nor started by it.
struct MatchCountdowns {
    std::map<uint8_t, MatchCountdown> byRoom;
};

struct InRoom {
    StandInRoom* room = nullptr;
    uint8_t place = kNoPlace;
    StandInPlayer* player = nullptr;

    bool IsMaster() const { return room && place == room->settings.masterPlace; }
};

InRoom Locate(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    StandInRoom* room = session.Server().State<CStandInRooms>().RoomOf(player);
    return {room, room ? room->PlaceOf(player) : kNoPlace, &player};
}

/// To everyone in the room but `except`.
void TellOthers(const StandInRoom& room, const StandInPlayer& except, const CMsg& msg) {
    for (const StandInPlayer* player : room.places) {
        if (player && player != &except && player->session) player->session->Send(msg);
    }
}

/// The hunt is played in the room's play mode, on its charts.
ChartFamily FamilyOf(const RoomSettings& settings) {
    if (settings.modeFamily == ModeFamily::Colour) return ChartFamily::NewLean;
    switch (settings.playMode) {
    case PlayMode::MoveUp: return ChartFamily::MoveUp;
    case PlayMode::Drum: return ChartFamily::Drum;
    case PlayMode::SixKey: return ChartFamily::SixKey;
    case PlayMode::Kelpo: return ChartFamily::Kelpo;
    default: return ChartFamily::Normal;
    }
}

KeyBlockBytes ReadKey(CStandIn& server, ChartFamily family, int32_t songId, KeyBlockOf what) {
    std::string file = StandInKeyFile(family, songId, what);
    std::ranges::replace(file, '\\', '/');
    const Bytes bytes = server.ReadGameFile(file);
    KeyBlockBytes block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    return block;
}

StartGameAck StartOf(CStandIn& server, const RoomSettings& settings, uint32_t seed) {
    const ChartFamily family = FamilyOf(settings);
    const bool kelpo = family == ChartFamily::Kelpo;
    // A song that the family's list lacks plays its first.
    const int32_t song = server.State<CStandInSongs>().Pick(family, SongIdFromWire(settings.songId)).id;
    StartGameAck ack{.matChart = ReadKey(server, family, song, KeyBlockOf::MatChart),
                     .keyboardChart = ReadKey(server, family, song, KeyBlockOf::KeyboardChart),
                     .seed = seed};
    if (kelpo) ack.bank = ReadKey(server, family, song, KeyBlockOf::Bank);
    return ack;
}

/// Every person seated but `except` is ready; computer players always are.
bool EveryoneReady(const StandInRoom& room, const StandInPlayer* except) {
    return std::ranges::all_of(std::span(room.places).first(kSeatCount), [&](const StandInPlayer* player) {
        return !player || player == except || !player->session || player->sheet.m_byReady;
    });
}

/// Tells everyone in the room that its game has started.
void StartRoom(CStandIn& server, StandInRoom& room) {
    static uint32_t games = 0;
    const uint32_t seed = ++games * 2654435761u;
    room.status = RoomStatus::Playing;
    server.State<CStandInRooms>().Announce(room);
    // Each game is agreed to afresh: back in the room, the others are no longer ready.
    for (StandInPlayer* player : std::span(room.places).first(kSeatCount)) {
        if (player && !player->IsComputer()) player->sheet.m_byReady = false;
    }
    if (room.settings.modeFamily == ModeFamily::SkyDance) return room.Tell(KeySeqStartAck{0, seed});
    room.Tell(StartOf(server, room.settings, seed));
}

void StartGame(CSession& session) {
    const InRoom at = Locate(session);
    if (!at.IsMaster()) return;
    if (!EveryoneReady(*at.room, at.player)) return session.Send(StartGameAck{.result = kNotReady});
    StartRoom(session.Server(), *at.room);
}

/// The pending starts of rooms whose master is a computer player. Only a room's latest pending start may start it, so
/// that a player who is ready, then not, then ready again gets the whole moment again from his last ready.
struct ComputerStarts {
    CLifetime lifetime;
    std::map<uint8_t, uint64_t> latest;
    uint64_t next = 0;
};

/// A room that a computer player leads may start: a person is seated, and every one of them is ready.
bool ComputerMayStart(const StandInRoom& room) {
    const StandInPlayer* master =
        room.settings.masterPlace < kPlaceCount ? room.places[room.settings.masterPlace] : nullptr;
    const auto seats = std::span(room.places).first(kSeatCount);
    const bool person =
        std::ranges::any_of(seats, [](const StandInPlayer* player) { return player && player->session; });
    return master && master->IsComputer() && room.status == RoomStatus::Waiting && person &&
           EveryoneReady(room, master);
}

/// A computer master starts as a person would, a moment after the last of the others is ready. Whoever is no longer
/// ready by then holds the start back.
void LetComputerStart(CStandIn& server, const StandInRoom& room) {
    if (!ComputerMayStart(room)) return;
    const uint8_t number = room.settings.roomNumber;
    ComputerStarts& starts = server.State<ComputerStarts>();
    const uint64_t serial = starts.latest[number] = ++starts.next;
    server.After(kComputerStartMs, starts.lifetime, [&server, number, serial] {
        ComputerStarts& pending = server.State<ComputerStarts>();
        if (pending.latest[number] != serial) return;
        pending.latest.erase(number);
        StandInRoom* room = server.State<CStandInRooms>().Find(number);
        if (room && ComputerMayStart(*room)) StartRoom(server, *room);
    });
}

void ChangeSeat(CSession& session, const SeatReq& request) {
    const InRoom at = Locate(session);
    if (!at.room || request.place >= kPlaceCount || at.room->places[request.place]) return;
    StandInRoom& room = *at.room;
    StandInPlayer& player = *at.player;
    room.places[at.place] = nullptr;
    room.places[request.place] = &player;
    if (at.IsMaster()) room.settings.masterPlace = request.place;
    if (request.place >= kSeatCount || at.place >= kSeatCount) {
        player.sheet.m_byTeam = request.place < kSeatCount ? room.TeamOnSitting(player) : Team::Free;
        player.sheet.m_byReady = false;
    }
    player.sheet.m_pose = CStandInRooms::SeatPose(request.place, room.wideSeats);
    const PlaceChange change{at.place, request.place, room.settings.masterPlace, room.settings.waitingStage};
    room.Tell(PlayerMovedNotice{change, player.sheet.m_pose});
    // A player who goes to watch, or comes back to dance, changes the counts that the lobbies show.
    if ((request.place < kSeatCount) != (at.place < kSeatCount))
        session.Server().State<CStandInRooms>().AnnounceCounts(room);
}

void SetSong(CSession& session, const SetSongReq& request) {
    const InRoom at = Locate(session);
    if (!at.IsMaster()) return;
    RoomSettings& settings = at.room->settings;
    switch (request.modeFamily) {
    case ModeFamily::SkyDance: settings.keySeqSongId = request.songId; break;
    case ModeFamily::MonsterHunt: settings.kelpoSongId = settings.songId = request.songId; break;
    case ModeFamily::Colour: settings.colourSongId = settings.songId = request.songId; break;
    case ModeFamily::None: settings.songId = request.songId; break;
    }
    settings.difficulty = request.difficulty;
    // Whoever comes in later, or back from a game, hears the band with the song.
    if (request.modeFamily == ModeFamily::SkyDance) settings.bpmBand = request.band;
    else settings.levelBand = static_cast<LevelBand>(request.band);
    at.room->Tell(SongNotice{request.songId, request.difficulty, static_cast<LevelBand>(request.band)});
    session.Server().State<CStandInRooms>().Announce(*at.room);
}

void SetMode(CSession& session, const SetRoomModeReq& request) {
    const InRoom at = Locate(session);
    if (!at.IsMaster()) return;
    RoomSettings& settings = at.room->settings;
    const RoomModeNotice& mode = request.mode;
    const bool leavesHunt =
        settings.modeFamily == ModeFamily::MonsterHunt && mode.modeFamily != ModeFamily::MonsterHunt;
    settings.modeFamily = mode.modeFamily;
    if (mode.modeFamily == ModeFamily::SkyDance) {
        settings.keySeqKind = mode.keySeqKind;
    } else if (mode.modeFamily == ModeFamily::MonsterHunt) {
        settings.kelpoSetting = mode.kelpoSetting;
    } else {
        settings.roomKind = mode.showTime ? RoomMode::ShowTime : mode.roomKind;
        settings.playMode = mode.playMode;
    }
    at.room->Tell(mode);
    // The hunt is played in its own room, which the clients put in the place of the room's stage: it comes back.
    if (leavesHunt) at.room->Tell(SceneNotice{settings.scene, 0});
    session.Server().State<CStandInRooms>().Announce(*at.room);
}

/// A player back from a game hears the whole room again. The play family keeps the game's end.
void RefreshRoom(CSession& session) {
    const InRoom at = Locate(session);
    RoomRefreshAck ack;
    if (!at.room) return session.Send(ack);
    ack.settings = at.room->SettingsFor(at.place);
    ack.places = at.room->Places();
    session.Send(ack);
}

/// The groups of the seats: in a match of men against women the women are the second, elsewhere everyone is in the
/// first.
std::array<uint8_t, kSeatCount> MatchGroups(const StandInRoom& room) {
    std::array<uint8_t, kSeatCount> groups{};
    if (room.settings.roomKind != RoomMode::MaleFemalePK) return groups;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (room.places[seat] && !room.SheetAt(seat).IsMale()) groups[seat] = 1;
    }
    return groups;
}

/// A match starts with the groups of its seats; the stage match's rounds come first: a value for each, then the
/// prizes for men and for women.
MatchStartAck MatchStart(const StandInRoom& room, bool stage) {
    MatchStartAck ack{.groups = MatchGroups(room)};
    if (!stage) return ack;
    ack.roundValues = kStageTargets;
    // Garments of the sample, so that the result dialog can show them.
    ack.menPrizes = {30201, 30202, 30301, 30502, 17285};
    ack.womenPrizes = {31201, 31202, 31302, 31501, 31102};
    return ack;
}

/// A match room counts down from the first player's request, and starts the match when the time is up.
void CountDown(CSession& session) {
    const InRoom at = Locate(session);
    if (!at.room) return;
    CStandIn& server = session.Server();
    MatchCountdowns& countdowns = server.State<MatchCountdowns>();
    const uint8_t number = at.room->settings.roomNumber;
    const bool stage = InStageMatchArea(session);
    const auto [countdown, started] = countdowns.byRoom.try_emplace(number);
    if (started) {
        countdown->second.end = Clock::Now() + kMatchCountdownMs;
        server.After(kMatchCountdownMs, countdown->second.timer, [&server, &countdowns, number, stage] {
            countdowns.byRoom.erase(number);
            StandInRoom* room = server.State<CStandInRooms>().Find(number);
            if (!room) return;
            room->status = RoomStatus::Playing;
            room->Tell(MatchStart(*room, stage));
        });
    }
    session.Send(MatchTimeAck{countdown->second.end});
}

}  // namespace

void ServeRoom(CStandIn& server) {
    server.State<CStandInRooms>().Closed.Add(
        [&server](uint8_t number) { server.State<MatchCountdowns>().byRoom.erase(number); });
    server.On<SeatReq>(ChangeSeat);
    server.On<TeamReq>([](CSession& session, const TeamReq& request) {
        const InRoom at = Locate(session);
        if (!at.room || at.place >= kSeatCount || request.team < 0 || request.team > 3) return;
        at.player->sheet.m_byTeam = static_cast<Team>(request.team);
        at.room->Tell(TeamNotice{at.place, at.player->sheet.m_byTeam});
    });
    server.On<ReadyReq>([](CSession& session) {
        const InRoom at = Locate(session);
        if (!at.room || at.place >= kSeatCount || at.IsMaster()) return;
        at.player->sheet.m_byReady = !at.player->sheet.m_byReady;
        at.room->Tell(ReadyNotice{at.place, at.player->sheet.m_byReady});
        LetComputerStart(session.Server(), *at.room);
    });
    server.On<WalkReq>([](CSession& session, const WalkReq& request) {
        const InRoom at = Locate(session);
        if (!at.room || at.place >= kSeatCount) return;
        at.player->sheet.m_pose = request.pose;
        TellOthers(*at.room, *at.player, WalkNotice{at.place, request.pose});
    });
    // A chat motion: the player sees it at once, the others of the room after.
    server.On<ChatMotionReq>([](CSession& session, const ChatMotionReq& request) {
        const InRoom at = Locate(session);
        if (!at.room || at.place >= kSeatCount || request.kind >= kChatMotionKinds) return;
        session.Send(ActionAck{.action = request.kind});
        TellOthers(*at.room, *at.player, ActionNotice{at.place, request.kind});
    });
    // A pet word: the owner's pet acts on it, and the others of the room see it act. Only the pet that the player
    // carries answers, and only to a word it knows. (The menu of pet actions sends the word as four bytes, whose
    // first is the same number.)
    server.On<PetWordReq>([](CSession& session, const PetWordReq& request) {
        const InRoom at = Locate(session);
        const int32_t carried = at.player->sheet.m_nPetCode;
        if (!at.room || carried == kNoPet || request.petCode != carried || request.word >= kPetWords)
            return session.Send(PetWordAck{kPetWordRefused});
        session.Send(PetWordAck{0, request.word});
        TellOthers(*at.room, *at.player, PetWordNotice{at.player->Name(), 0, request.word});
    });
    server.On<SetSongReq>(SetSong);
    server.On<SetSceneReq>([](CSession& session, const SetSceneReq& request) {
        const InRoom at = Locate(session);
        if (!at.IsMaster()) return;
        at.room->settings.scene = request.scene;
        at.room->Tell(SceneNotice{request.scene, 0});
    });
    server.On<SetRoomModeReq>(SetMode);
    server.On<StartGameReq>(StartGame);
    server.On<PairStartReq>(StartGame);
    server.On<CoupleStartReq>(StartGame);
    server.On<RoomRefreshReq>(RefreshRoom);
    server.On<MatchTimeReq>(CountDown);
    server.Accept<MatchSignalReq, MatchRoomInfoReq>();
    server.On<FavouriteSongsReq>([](CSession& session) {
        const int32_t first = session.Server().State<CStandInSongs>().Of(ChartFamily::Normal).front().id;
        session.Send(FavouriteSongsAck{{SongIdToWire(first)}});
    });
}

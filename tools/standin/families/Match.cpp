#include "net/msg/Match.h"

#include "net/msg/Partner.h"
#include "platform/Clock.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StageMatch.h"
#include "standin/StandIn.h"

namespace {

constexpr uint32_t kPeriodMs = 20'000;
constexpr int32_t kBonus = 5000;
constexpr int32_t kGrade = 3;
/// The angel's love that the player card shows, out of 150.
constexpr int32_t kAngelLove = 88;

/// The computer dancers who meet a player who is alone in a plain match; each dances in one room at a time. The first
/// is a woman, the others men.
constexpr std::string_view kRivalNames[] = {"小雪", "阿豪", "大卫"};
constexpr uint16_t kRivalLevel = 20;

/// By channel: when its match begins, for those who have asked.
struct MatchPeriods {
    std::map<std::pair<uint16_t, uint16_t>, uint32_t> endTimes;
};

bool IsInMatchChannel(CSession& session) {
    const ChannelSeat& seat = session.State<ChannelSeat>();
    return seat.entered && seat.areaId >= Area::kMatch && seat.areaId <= Area::kPartnerMatch;
}

/// The stage match's room, with a mascot in its first seat as its master; null while every mascot is in a room.
StandInRoom* OpenStageRoom(CStandIn& server, const CreateRoomReq& request) {
    StandInPlayer* mascot = FreeMascot(server);
    StandInRoom* room = mascot ? server.State<CStandInRooms>().Open(*mascot, request) : nullptr;
    if (room) room->closesWithItsPeople = true;
    return room;
}

/// A computer dancer for a plain match who sits in no room, or null while every one of them does.
StandInPlayer* FreeRival(CStandIn& server) {
    CPlayerDirectory& players = server.State<CPlayerDirectory>();
    for (size_t i = 0; i < std::size(kRivalNames); ++i) {
        StandInPlayer& rival = FindOrAddOffline(players, kRivalNames[i], i == 0 ? kFemale : kMale, kRivalLevel);
        // A player who signed up under a rival's name keeps his own record and place.
        if (rival.neverOnline && !server.State<CStandInRooms>().RoomOf(rival)) return &rival;
    }
    return nullptr;
}

uint32_t MatchEndTime(CSession& session);

/// Everyone of the channel who is in no room goes into one room, the first of them as its master. A stage match's room
/// has its mascot for master, and seats the players from the second seat. A plain match against nobody would be won
/// with nothing danced, so a player who would be alone in it meets a computer dancer, who dances every step as the
/// computer players do and is scored for it; while none is free, that player waits for the next period.
void BeginMatch(CStandIn& server, ChannelSeat channel) {
    server.State<MatchPeriods>().endTimes.erase({channel.areaId, channel.serverIndex});
    CStandInRooms& rooms = server.State<CStandInRooms>();
    std::vector<CSession*> waiting;
    for (const auto& session : server.Sessions()) {
        if (session->Account().empty() || session->State<ChannelSeat>() != channel) continue;
        if (!rooms.RoomOf(PlayerOf(*session))) waiting.push_back(session.get());
    }
    if (waiting.empty()) return;
    StandInPlayer* rival = nullptr;
    if (channel.areaId == Area::kMatch && waiting.size() == 1 && !(rival = FreeRival(server))) {
        CSession& alone = *waiting.front();
        alone.Send(MatchTimeAck{MatchEndTime(alone)});
        return;
    }
    const CreateRoomReq request{.name = "比赛舞台"};
    const bool stage = channel.areaId == Area::kStageMatch;
    StandInRoom* room = nullptr;
    // Each player hears his own way in before anyone else coming in after him.
    for (CSession* session : waiting) {
        StandInPlayer& player = PlayerOf(*session);
        if (room && !room->FreeSeat()) break;
        if (!room) {
            if (!(room = stage ? OpenStageRoom(server, request) : rooms.Open(player, request))) return;
            CStandInRooms::MakeMatchRoom(*room);
        }
        uint8_t place = room->PlaceOf(player);
        if (place == kNoPlace) {
            place = *room->FreeSeat();
            rooms.Seat(*room, player, place);
        }
        session->Send(room->Entry(place));
    }
    if (!rival) return;
    rooms.Seat(*room, *rival, *room->FreeSeat());
    // The rival goes with the player.
    room->closesWithItsPeople = true;
}

/// When the session's channel begins its next match; the first to ask starts the period.
uint32_t MatchEndTime(CSession& session) {
    const ChannelSeat channel = session.State<ChannelSeat>();
    auto [period, started] = session.Server().State<MatchPeriods>().endTimes.try_emplace(
        {channel.areaId, channel.serverIndex}, Clock::Now() + kPeriodMs);
    if (started) {
        CStandIn& server = session.Server();
        server.After(kPeriodMs, server.State<CLifetime>(), [&server, channel] { BeginMatch(server, channel); });
    }
    return period->second;
}

}  // namespace

void ServeMatches(CStandIn& server) {
    server.On<MatchTimeReq>([](CSession& session) {
        // In a match room the room's countdown answers.
        if (session.Server().State<CStandInRooms>().RoomOf(PlayerOf(session))) return;
        if (IsInMatchChannel(session)) session.Send(MatchTimeAck{MatchEndTime(session)});
    });
    // A partner match needs no team here, and signing up is entering the channel.
    server.On<PartnerMatchEnterReq>([](CSession& session) {
        if (IsInMatchChannel(session)) MatchEndTime(session);
    });
    server.On<PartnerCancelSignUpReq>([](CSession& session) { session.Send(PartnerCancelSignUpAck{}); });
    server.On<MatchBonusReq>([](CSession& session) { session.Send(MatchBonusAck{kBonus}); });
    server.On<GradeReq>([](CSession& session, const GradeReq& request) {
        session.Send(GradeAck{.love = kAngelLove, .grade = kGrade, .name = request.name});
    });
    server.On<NameSlotsReq>([](CSession& session) { session.Send(NameSlotsAck{}); });
}

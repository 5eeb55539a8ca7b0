/*
 * Answers the lobby's requests to list, describe, open, enter and leave rooms, and tells the
 * lobbies who arrives and who goes. ServeLobby registers the handlers, which share the one
 * CStandInRooms held by the server; the free functions reach it through RoomsOf. Creating and
 * entering both unseat the player first, so a refusal leaves them in no room. RoomMates is handed
 * to Audience to pick who hears a line.
 */
#include "net/msg/Options.h"
#include "standin/Audience.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kRefused = 1;

CStandInRooms& RoomsOf(CSession& session) {
    return session.Server().State<CStandInRooms>();
}

// SkyDance alone has a level floor, and a player exactly at kSkyDanceLevel passes.
bool IsTooLowFor(ModeFamily family, const StandInPlayer& player) {
    return family == ModeFamily::SkyDance && player.sheet.m_wLevel < kSkyDanceLevel;
}

void SendRoomList(CSession& session) {
    RoomListAck ack;
    for (const auto& [number, room] : RoomsOf(session).All()) ack.rooms.push_back(room.Listing());
    session.Send(ack);
}

void CreateRoom(CSession& session, const CreateRoomReq& request) {
    StandInPlayer& player = PlayerOf(session);
    RoomsOf(session).Unseat(player);
    CreateRoomAck ack;
    // The level is tested before Open, so a player who is too low leaves no new room behind; a
    // null from Open becomes the general refusal.
    if (IsTooLowFor(request.gameKind, player)) {
        ack.result = CreateRefusal::kLevelTooLow;
    } else if (const StandInRoom* room = RoomsOf(session).Open(player, request)) {
        ack.settings = room->settings;
        ack.creator = player.sheet;
    } else {
        ack.result = kRefused;
    }
    session.Send(ack);
}

/// 0 if there is none. Nobody here sends invitations, so claiming one opens no locked room.
int32_t ReasonToRefuse(const StandInRoom* room, const StandInPlayer& player, const IntoRoomReq& request) {
    // The null test comes first because the later ones read the room. The first reason that
    // applies is the one reported: a full room in play answers kPlaying, not kFull.
    if (!room) return JoinRefusal::kNoSuchRoom;
    if (room->status == RoomStatus::Playing) return JoinRefusal::kPlaying;
    if (!room->password.empty() && request.password != room->password) return JoinRefusal::kWrongPassword;
    if (IsTooLowFor(room->settings.modeFamily, player)) return JoinRefusal::kLevelTooLow;
    return room->FreeSeat() ? 0 : JoinRefusal::kFull;
}

void EnterRoom(CSession& session, const IntoRoomReq& request) {
    StandInPlayer& player = PlayerOf(session);
    RoomsOf(session).Unseat(player);
    // Looked up after Unseat, so the checks see the room as it stands once the player's old seat
    // is given up.
    StandInRoom* room = RoomsOf(session).Find(request.number);
    IntoRoomAck ack;
    ack.reason = ReasonToRefuse(room, player, request);
    if (ack.reason != 0) {
        ack.result = kRefused;
        return session.Send(ack);
    }

    // ReasonToRefuse gave 0 only because FreeSeat held a value, and nobody has been seated since,
    // so the dereference is valid.
    const uint8_t seat = *room->FreeSeat();
    RoomsOf(session).Seat(*room, player, seat);
    session.Send(room->Entry(seat));
}

/// Who hears a line said in a room; said in the dance place, those in the speaker's channel who are in no room.
std::vector<CSession*> RoomMates(CSession& speaker) {
    CStandInRooms& rooms = RoomsOf(speaker);
    const StandInRoom* room = rooms.RoomOf(PlayerOf(speaker));
    std::vector<CSession*> sessions;
    if (!room) {
        for (const auto& session : speaker.Server().Sessions()) {
            const bool beside = session->State<ChannelSeat>() == speaker.State<ChannelSeat>();
            // The account is tested before PlayerOf, so sessions that have not logged in are
            // passed over. A logged-in speaker meets the same tests and is in the list too.
            if (!session->Account().empty() && beside && !rooms.RoomOf(PlayerOf(*session)))
                sessions.push_back(session.get());
        }
        return sessions;
    }
    for (const StandInPlayer* player : room->places) {
        // A free place is null, and a seated player may have no session to send to.
        if (player && player->session) sessions.push_back(player->session);
    }
    return sessions;
}

}  // namespace

void ServeLobby(CStandIn& server) {
    // Made now, so that the first list of players already shows who is in which room.
    CStandInRooms& rooms = server.State<CStandInRooms>();
    server.State<Audience>().inRoom = RoomMates;
    server.State<StandInChannels>().Entered.Add([&rooms](CSession& session) {
        rooms.TellLobbies(ChannelArrivalNotice{PlayerOf(session).sheet}, &PlayerOf(session));
    });
    server.State<StandInChannels>().Leaving.Add([&rooms](CSession& session) {
        // Unseat runs before the notice, so the player's seat is given up by the time the lobbies
        // hear of the leaving.
        rooms.Unseat(PlayerOf(session));
        rooms.TellLobbies(ChannelLeaveNotice{PlayerOf(session).Name()}, &PlayerOf(session));
    });

    // The client's configuration is the installation's own, so it is always up to date: the state alone says so.
    server.On<ServerConfigReq>([](CSession& session) {
        session.Send(CMsg(ServerConfigDataAck::kId, CByteWriter().I32(ServerConfigDataAck::kUpToDate).Take()));
    });
    server.On<RoomListReq>(SendRoomList);
    server.On<RoomInfoReq>([&rooms](CSession& session, const RoomInfoReq& request) {
        const StandInRoom* room = rooms.Find(request.number);
        session.Send(room ? room->Information() : RoomInfoRecord{kRefused});
    });
    server.On<CreateRoomReq>(CreateRoom);
    server.On<IntoRoomReq>(EnterRoom);
    server.On<LeaveRoomReq>([&rooms](CSession& session) {
        rooms.Unseat(PlayerOf(session));
        session.Send(LeaveRoomAck{});
    });
    server.On<IntimacyListReq>([](CSession& session) { session.Send(IntimacyListAck{}); });
    server.Accept<SetRingsReq>();
}

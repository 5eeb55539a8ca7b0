#include "base/Format.h"
#include "net/msg/Chat.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

// Who is in which family's room, the room's notice, its clock and its chat.

namespace {

const std::string& NameOf(CSession& session) {
    return PlayerOf(session).Name();
}

/// The family whose room the player is in; with none, the own family, whose notice the room asks for too.
FamilyRecord* RoomFamily(CSession& session) {
    StandInClans& clans = ClansOf(session);
    const auto room = clans.inRoom.find(NameOf(session));
    if (room != clans.inRoom.end()) return clans.Find(room->second);
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    return sheet.m_szFamilyName.empty() ? nullptr : clans.Find(sheet.m_nFamilyId);
}

// The family centre answers the request; the room notes who has come in.
void EnterRoom(CSession& session, const FamilyEnterRoomReq& request) {
    const FamilyRecord* family = ClansOf(session).Find(request.familyId);
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    const bool own = sheet.m_bFamilyMember && sheet.m_nFamilyId == request.familyId;
    if (family && (family->open || own)) ClansOf(session).inRoom[NameOf(session)] = family->id;
}

void LeaveRoom(CSession& session) {
    if (!session.Account().empty()) ClansOf(session).inRoom.erase(NameOf(session));
}

void SendNotice(CSession& session) {
    const FamilyRecord* family = RoomFamily(session);
    if (!family) return session.Send(FamilyRoomNoticeAck{1});
    session.Send(FamilyRoomNoticeAck{0, family->notice});
}

/// The time of the server's clock, which starts at an hour.
void TellTime(CSession& session) {
    const uint32_t minutes = Clock::Now() / 60'000;
    session.Send(FamilyClockAck{Format("会所时间 %02u:%02u", minutes / 60 % 24, minutes % 60)});
}

void Chat(CSession& from, const FamilyRoomChatReq& request) {
    const StandInClans& clans = ClansOf(from);
    const auto room = clans.inRoom.find(NameOf(from));
    if (room == clans.inRoom.end()) return;
    const FamilyRoomChatNotice line{{NameOf(from), request.line}};
    for (const auto& session : from.Server().Sessions()) {
        if (session->Account().empty()) continue;
        const auto there = clans.inRoom.find(NameOf(*session));
        if (there != clans.inRoom.end() && there->second == room->second) session->Send(line);
    }
}

}  // namespace

void ServeFamilyRoom(CStandIn& server) {
    server.On<FamilyEnterRoomReq>(EnterRoom);
    server.On<FamilyLeaveRoomReq>([](CSession& session) { LeaveRoom(session); });
    server.Left.Add(LeaveRoom);
    server.On<FamilyRoomNoticeReq>(SendNotice);
    server.On<FamilyClockReq>(TellTime);
    server.On<FamilyRoomChatReq>(Chat);
}

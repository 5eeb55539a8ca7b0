#pragma once

#include <gtest/gtest.h>

#include "net/msg/Lobby.h"
#include "net/msg/Login.h"
#include "net/msg/Match.h"
#include "net/msg/Play.h"
#include "net/msg/Room.h"
#include "platform/Clock.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "support/TestPaths.h"

/// Time passes only when a test says so.
struct SteppedClock {
    SteppedClock() { Clock::UseSteppedTime(); }
    ~SteppedClock() { Clock::UseRealTime(); }
};

/// One connected player who keeps what the server tells them.
struct RoomPlayer {
    std::unique_ptr<INormalTimer> timer = CreateNormalTimer();
    std::unique_ptr<INetHandler> link = CreateNC(*timer);
    std::vector<CMsg> heard;
    std::string account;
    uint8_t slot = 0;

    /// Connects as `name` and sends the login, keeping from then on what the server tells.
    void LogIn(CStandIn& server, const char* name) {
        account = name;
        link->Handlers().Add([this](const CMsg& msg) { heard.push_back(msg); });
        link->Connect("127.0.0.1", server.Port(), server.CertificatePem());
        while (link->State() == LinkState::Connecting) server.Poll(1);
        link->Send(LoginReq{account, "secret"});
    }

    /// The messages of one id that have come, which are then forgotten.
    template <class Record>
    std::vector<Record> Take() {
        std::vector<Record> taken;
        std::erase_if(heard, [&](const CMsg& msg) {
            if (msg.Id() != Record::kId) return false;
            taken.push_back(msg.As<Record>());
            return true;
        });
        return taken;
    }
};

/// Two players in the first computer room, beside its two computer players.
class CStandInRoomPair : public testing::Test {
protected:
    CStandInRoomPair() {
        for (auto [player, account] : {std::pair{&m_first, "ann"}, std::pair{&m_second, "bob"}}) {
            player->LogIn(m_server, account);
            player->link->Send(IntoRoomReq{m_server.State<CStandInRooms>().All().begin()->first});
            std::vector<IntoRoomAck> entered;
            Until([&] { return !(entered = player->Take<IntoRoomAck>()).empty(); });
            player->slot = entered[0].settings.ownPlace;
        }
    }

    /// CTest's time limit ends the wait for what never comes.
    void Until(const std::function<bool()>& condition) {
        while (!condition()) Exchange();
    }
    void Exchange() {
        m_server.Poll(1);
        m_first.link->Poll();
        m_second.link->Poll();
    }
    /// Long enough for anything that was going to come.
    void Settle() {
        for (int i = 0; i < 20; ++i) Exchange();
    }

    /// The first player opens a room of her own, which she masters: its number.
    uint8_t CreateRoom(const char* name) {
        m_first.link->Send(CreateRoomReq{name});
        std::vector<CreateRoomAck> created;
        Until([&] { return !(created = m_first.Take<CreateRoomAck>()).empty(); });
        m_first.slot = created[0].settings.ownPlace;
        return created[0].settings.roomNumber;
    }

    /// The match lobby's period ends and its match seats both players (who wait in that lobby): what the second one
    /// is told on entering her room. Needs the stepped clock.
    IntoRoomAck SeatBothAtThePeriodsEnd() {
        m_first.link->Send(MatchTimeReq{});
        std::vector<MatchTimeAck> period;
        Until([&] { return !(period = m_first.Take<MatchTimeAck>()).empty(); });
        Clock::Advance(period[0].endTime - Clock::Now());
        std::vector<IntoRoomAck> entered;
        for (RoomPlayer* player : {&m_first, &m_second}) {
            Until([&] { return !(entered = player->Take<IntoRoomAck>()).empty(); });
            player->slot = entered[0].settings.ownPlace;
        }
        return entered[0];
    }

    /// The pair's room, or the one given, begins a key-sequence game as the players' 4027 begin it.
    StandInRoom& BeginKeySequenceGame(StandInRoom* room = nullptr) {
        CStandInRooms& rooms = m_server.State<CStandInRooms>();
        if (!room) room = rooms.Find(rooms.All().begin()->first);
        room->settings.modeFamily = ModeFamily::SkyDance;
        for (RoomPlayer* player : {&m_first, &m_second}) {
            if (rooms.RoomOf(m_server.State<CPlayerDirectory>().OfAccount(player->account)) == room)
                player->link->Send(GameReadyReq{});
        }
        Until([room] { return room->status == RoomStatus::Playing; });
        Settle();
        return *room;
    }

    /// The first player goes over to the family game, where the rivals 墨影 and 紫萱 face 豆芽 of her own family: its
    /// room, null if there is none, and what she is told on entering.
    const StandInRoom* EnterFamilyGame(IntoRoomAck& entered) {
        CStandInRooms& rooms = m_server.State<CStandInRooms>();
        const auto family =
            std::ranges::find_if(rooms.All(), [](const auto& room) { return room.second.settings.name == "家族对抗"; });
        if (family == rooms.All().end()) return nullptr;
        m_first.link->Send(IntoRoomReq{family->first});
        std::vector<IntoRoomAck> acks;
        Until([&] { return !(acks = m_first.Take<IntoRoomAck>()).empty(); });
        entered = acks[0];
        m_first.slot = entered.settings.ownPlace;
        return &family->second;
    }

    CStandIn m_server{SampleGameDir(), 0};
    RoomPlayer m_first, m_second;
};

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "StandInClientTest.h"
#include "net/msg/Family.h"
#include "net/msg/Lobby.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Player.h"
#include "standin/Clans.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/Rooms.h"

// Every computer player is in one place at a time, and whatever lists people shows each where he is.

namespace {

using StandInWhereabouts = CStandInClientTest;

TEST_F(StandInWhereabouts, EveryComputerPlayerSitsInOneRoomAtMostAndTheListsSayWhich) {
    // Who sits where, as the rooms' information tells a player.
    std::map<std::string, std::vector<uint8_t>> seatedIn;
    for (const HallRoomEntry& listed : Ask<RoomListAck>(RoomListReq{}).rooms) {
        for (const RoomInfoRecord::Player& player : Ask<RoomInfoRecord>(RoomInfoReq{listed.number}).players)
            seatedIn[player.name].push_back(listed.number);
    }
    ASSERT_FALSE(seatedIn.empty());
    for (const auto& [name, rooms] : seatedIn) EXPECT_EQ(rooms.size(), 1u) << name << " sits in several rooms";

    // The player list shows every computer player in his room, or in the lobby.
    std::set<std::string> listed;
    for (const PlayerData& player : Ask<PlayerListAck>(PlayerListReq{}).players) {
        listed.insert(player.m_szName);
        const auto seated = seatedIn.find(player.m_szName);
        const uint8_t where = seated == seatedIn.end() ? kInLobby : seated->second.front();
        EXPECT_EQ(player.m_byLocation, where) << player.m_szName;
    }
    for (const StandInPlayer& player : m_server.State<CPlayerDirectory>().All()) {
        EXPECT_TRUE(!player.IsComputer() || listed.contains(player.Name())) << player.Name();
    }
    // The love houses' housemate is at home with the players, so she holds no room.
    EXPECT_FALSE(seatedIn.contains(std::string(StandInLoveHouse::kComputerHousemate)));
}

TEST_F(StandInWhereabouts, NobodySitsInTwoFamilyRoomsOrInAFamilyRoomAndAHallRoom) {
    // A lover's login brings his family's 阿杰 into the lobby; the home family's roster has an 阿杰 too.
    CPlayerDirectory& directory = m_server.State<CPlayerDirectory>();
    FindOrAddOffline(directory, "阿杰", kMale, 30);
    std::set<std::string> seated;
    for (const auto& [number, room] : m_server.State<CStandInRooms>().All()) {
        for (const StandInPlayer* player : room.places) {
            if (player) seated.insert(player->Name());
        }
    }
    const std::string own = Ask<OwnRecordAck>(OwnRecordReq{}).player.m_szName;
    std::map<std::string, int32_t> familyRoomOf;
    for (const FamilyRecord& family : m_server.State<StandInClans>().families) {
        if (!family.open) continue;
        m_server.State<StandInClans>().inRoom[own] = family.id;
        std::vector<FamilyRoomEntry> people;
        bool done = false;
        CLifetime listening;
        m_pClient->Handlers().Add(listening, [&](const CMsg& msg) {
            if (msg.Id() != FamilyRoomListAck::kId) return;
            const auto part = msg.As<FamilyRoomListAck>();
            people.insert(people.end(), part.people.begin(), part.people.end());
            done = !part.more;
        });
        m_pClient->Send(FamilyRoomListReq{});
        while (!done) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        for (const FamilyRoomEntry& person : people) {
            if (person.name == own) continue;
            EXPECT_FALSE(seated.contains(person.name)) << person.name << " sits in a room of the hall";
            EXPECT_EQ(directory.Find(person.name), nullptr) << person.name << " has entered no family room";
            const auto [there, first] = familyRoomOf.try_emplace(person.name, family.id);
            EXPECT_TRUE(first) << person.name << " is in the rooms of families " << there->second << " and "
                               << family.id;
        }
    }
}

/// Two players who live with the computer housemate, on the clock that passes only when the test says so.
class StandInHousemateWhereabouts : public testing::Test {
protected:
    StandInHousemateWhereabouts() {
        Clock::UseSteppedTime();
        for (auto [client, account] : {std::pair{&m_first, "ann"}, std::pair{&m_second, "bob"}}) {
            client->link->Handlers().Add([client](const CMsg& msg) {
                if (msg.Id() == LoveHousePartnerEnter::kId) ++client->housemateCame;
                if (msg.Id() == LoveHouseLeaveReply::kId || msg.Id() == LoveHouseEnterReply::kId) ++client->replies;
            });
            client->link->Connect("127.0.0.1", m_server.Port(), m_server.CertificatePem());
            while (client->link->State() == LinkState::Connecting) m_server.Poll(1);
            client->link->Send(LoginReq{account, "secret"});
        }
    }
    ~StandInHousemateWhereabouts() override { Clock::UseRealTime(); }

    struct Client {
        std::unique_ptr<INormalTimer> timer = CreateNormalTimer();
        std::unique_ptr<INetHandler> link = CreateNC(*timer);
        int housemateCame = 0;
        int replies = 0;
    };

    void Send(Client& client, const CMsg& msg) {
        const int before = client.replies;
        client.link->Send(msg);
        while (client.replies == before) Exchange();
    }
    void Exchange() {
        m_server.Poll(1);
        m_first.link->Poll();
        m_second.link->Poll();
    }
    /// Long enough for the housemate to come in after anyone who has entered.
    void Wait() {
        for (int step = 0; step < 50; ++step) {
            Clock::Advance(100);
            for (int i = 0; i < 5; ++i) Exchange();
        }
    }

    CStandIn m_server{SampleGameDir(), 0};
    Client m_first, m_second;
};

TEST_F(StandInHousemateWhereabouts, IsAtHomeInOneHouseAtATime) {
    Send(m_first, LoveHouseEnter{});
    Wait();
    Send(m_second, LoveHouseEnter{});
    Wait();
    EXPECT_EQ(m_first.housemateCame, 1);
    EXPECT_EQ(m_second.housemateCame, 0) << "she is at home with the first";

    // Once she has gone out with the first, she comes home to the second.
    Send(m_first, LoveHouseLeave{});
    Send(m_second, LoveHouseLeave{});
    Send(m_second, LoveHouseEnter{});
    Wait();
    EXPECT_EQ(m_second.housemateCame, 1);
    Send(m_first, LoveHouseEnter{});
    Wait();
    EXPECT_EQ(m_first.housemateCame, 1);
}

}  // namespace

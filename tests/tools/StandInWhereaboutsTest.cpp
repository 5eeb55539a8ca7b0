#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "StandInClientTest.h"
#include "StandInRoomPair.h"
#include "net/msg/Channel.h"
#include "net/msg/Chat.h"
#include "net/msg/Cohabit.h"
#include "net/msg/Couple.h"
#include "net/msg/Family.h"
#include "net/msg/Item.h"
#include "net/msg/Lobby.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Partner.h"
#include "net/msg/PhotoBooth.h"
#include "net/msg/Player.h"
#include "net/msg/ServerList.h"
#include "standin/Clans.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/Rooms.h"

// Every computer player is in one place at a time, and whatever lists people shows each where he is.

namespace {

class StandInWhereabouts : public CStandInClientTest {
protected:
    /// Another account, logged in beside "leo".
    std::unique_ptr<INetHandler> LogIn(const char* account) {
        std::unique_ptr<INetHandler> link = CreateNC(*m_pTimer);
        bool loggedIn = false;
        link->Handlers().Add([&loggedIn](const CMsg& msg) { loggedIn = loggedIn || msg.Id() == LoginAck::kId; });
        link->Connect("127.0.0.1", m_server.Port(), m_server.CertificatePem());
        while (link->State() == LinkState::Connecting) m_server.Poll(1);
        link->Send(LoginReq{account, "secret"});
        while (!loggedIn) {
            m_server.Poll(1);
            link->Poll();
        }
        link->Handlers().Clear();
        return link;
    }
};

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

TEST_F(StandInWhereabouts, EveryoneListedInTheLobbyHasInTheFamilyListsHisLevelSexAndFamilyAndKeepsHisDuty) {
    const auto membersOf = [this](int32_t familyId) {
        std::map<std::string, FamilyMember> members;
        CLifetime listening;
        bool done = false;
        m_pClient->Handlers().Add(listening, [&](const CMsg& msg) {
            if (msg.Id() != FamilyMembersAck::kId) return;
            for (const FamilyMember& member : msg.As<FamilyMembersAck>().people) members[member.name] = member;
            done = !msg.As<FamilyMembersAck>().more;
        });
        m_pClient->Send(FamilyMembersReq{familyId});
        while (!done) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        return members;
    };
    const auto rosterBefore = membersOf(kHomeFamilyId);

    // A lover brings his family's 阿杰, whom the home family's roster also names, into the lobby.
    const std::unique_ptr<INetHandler> lover = LogIn("lover");

    std::map<std::string, PlayerData> lobby;
    for (const PlayerData& player : Ask<PlayerListAck>(PlayerListReq{}).players) lobby[player.m_szName] = player;
    ASSERT_TRUE(lobby.contains("阿杰"));
    for (const FamilyRecord& family : m_server.State<StandInClans>().families) {
        for (const auto& [name, member] : membersOf(family.id)) {
            const auto listed = lobby.find(name);
            if (listed == lobby.end()) continue;
            // The lobby's list carries no family; the record that the card shows does.
            EXPECT_EQ(m_server.State<CPlayerDirectory>().Find(name)->sheet.m_nFamilyId, family.id) << name;
            EXPECT_EQ(listed->second.m_wLevel, member.level) << name;
            EXPECT_EQ(listed->second.m_bySex, member.sex) << name;
        }
    }
    // Whoever comes into the lobby, the roster's people stay what they were.
    for (const auto& [name, member] : membersOf(kHomeFamilyId)) {
        const auto before = rosterBefore.find(name);
        if (name == "lover" || before == rosterBefore.end()) continue;
        EXPECT_EQ(member.level, before->second.level) << name;
        EXPECT_EQ(member.duty, before->second.duty) << name;
        EXPECT_EQ(member.title, before->second.title) << name;
    }
}

TEST_F(StandInWhereabouts, TheFriendsWhoNeverComeOnlineAreInNoListAndOfferedNowhere) {
    // A "starfan" account brings his eight friends with agencies, who never play.
    const std::unique_ptr<INetHandler> fan = LogIn("starfan");
    ASSERT_NE(m_server.State<CPlayerDirectory>().Find("小美"), nullptr);
    const std::vector<PlayerData> listed = Ask<PlayerListAck>(PlayerListReq{}).players;
    // A whisper that is heard may be answered at once, after its acknowledgement.
    std::vector<WhisperAck> whispered;
    CLifetime listening;
    m_pClient->Handlers().Add(listening, [&whispered](const CMsg& msg) {
        if (msg.Id() == WhisperAck::kId) whispered.push_back(msg.As<WhisperAck>());
    });
    for (const char* name : {"小美", "阿强", "明明"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::ranges::find(listed, name, &PlayerData::m_szName), listed.end()) << "in the player list";
        EXPECT_EQ(Ask<CohabitInviteResult>(CohabitInviteReq{name}).result, -4);
        m_pClient->Send(WhisperReq{name, "你好"});
        while (whispered.empty()) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        EXPECT_EQ(std::exchange(whispered, {}).front().result, -1) << "whispered to";
    }
}

// The radar finds a person in the area and line of his channel, nowhere while he is between channels, and a computer
// player in the first line of the first area.
TEST_F(StandInWhereabouts, TheRadarFindsAPersonInTheChannelThatHeIsIn) {
    const std::unique_ptr<INetHandler> bea = LogIn("girlbea");
    const std::string name = m_server.State<CPlayerDirectory>().OfAccount("girlbea").Name();
    const auto beaSends = [&](const CMsg& msg) {
        bea->Send(msg);
        for (int i = 0; i < 20; ++i) {
            m_server.Poll(1);
            bea->Poll();
        }
    };
    const auto found = [&](const std::string& who) {
        const RadarAck ack = Ask<RadarAck>(RadarReq{who});
        EXPECT_EQ(ack.result, RadarAck::kFound) << who;
        return std::pair{ack.area, ack.server};
    };
    EXPECT_EQ(found(name), std::pair(-1, -1)) << "before she chooses a channel";
    beaSends(EnterChannelReq{1, 1});
    EXPECT_EQ(found(name), std::pair(1, 1));
    beaSends(LeaveChannelReq{});
    beaSends(EnterChannelReq{8, 1});
    EXPECT_EQ(found(name), std::pair(8, 1));
    EXPECT_EQ(found("小月"), std::pair(0, 0));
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
                if (msg.Id() == BoothInviteAck::kId) {
                    client->booth = msg.As<BoothInviteAck>().result;
                    ++client->replies;
                }
                if (msg.Id() == CohabitInviteResult::kId) {
                    client->cohabit = msg.As<CohabitInviteResult>().result;
                    ++client->replies;
                }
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
        std::optional<int32_t> booth, cohabit;
    };

    void Send(Client& client, const CMsg& msg) {
        const int before = client.replies;
        client.link->Send(msg);
        while (client.replies == before) Exchange();
    }
    void Exchange() {
        m_server.Poll(1);
        if (m_first.link) m_first.link->Poll();
        m_second.link->Poll();
        if (m_watcher) m_watcher->link->Poll();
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
    /// Someone in the lobby who keeps all that he hears.
    std::unique_ptr<RoomPlayer> m_watcher;
};

TEST_F(StandInHousemateWhereabouts, IsAtHomeInOneHouseAtATime) {
    Send(m_first, LoveHouseEnter{});
    Wait();
    Send(m_second, LoveHouseEnter{});
    Wait();
    EXPECT_EQ(m_first.housemateCame, 1);
    EXPECT_EQ(m_second.housemateCame, 0) << "she is at home with the first";
    Send(m_second, BoothInviteReq{});
    EXPECT_EQ(m_second.booth, -2) << "nor poses in the second's booth";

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

TEST_F(StandInHousemateWhereabouts, EveryAnswerThatListsOrOffersHerSaysWhereSheIsNow) {
    // 'single-cat' lives alone, and watches the lobby.
    m_watcher = std::make_unique<RoomPlayer>();
    RoomPlayer& cat = *m_watcher;
    cat.link->Handlers().Add([&cat](const CMsg& msg) { cat.heard.push_back(msg); });
    cat.link->Connect("127.0.0.1", m_server.Port(), m_server.CertificatePem());
    while (cat.link->State() == LinkState::Connecting) m_server.Poll(1);
    cat.link->Send(LoginReq{"single-cat", "secret"});
    const auto catHears = [&]<class Answer>(const CMsg& request, std::type_identity<Answer>) {
        cat.link->Send(request);
        std::vector<Answer> answers;
        while ((answers = cat.Take<Answer>()).empty()) Exchange();
        return answers.back();
    };
    catHears(EnterChannelReq{0, 0}, std::type_identity<EnterChannelAck>{});
    catHears(PartnerCreateReq{"duo"}, std::type_identity<PartnerCreateAck>{});
    const std::string name(StandInLoveHouse::kComputerHousemate);

    // Into the house, out of it first if inside, and long enough for her to come after.
    const auto comeHome = [this](Client& client) {
        Send(client, LoveHouseLeave{});
        Send(client, LoveHouseEnter{});
        Wait();
    };
    const auto settle = [this] {
        for (int i = 0; i < 20; ++i) Exchange();
    };
    const struct {
        const char* step;
        std::function<void()> act;
        /// Whose house she is at home in; null in the lobby.
        Client* homeWith;
    } steps[] = {
        {"before anyone comes home", [] {}, nullptr},
        {"ann has come home", [&] { comeHome(m_first); }, &m_first},
        {"she has said goodbye to ann",
         [&] {
             m_first.link->Send(HouseChatReq{"再见"});
             settle();
         },
         nullptr},
        {"bob has come home", [&] { comeHome(m_second); }, &m_second},
        {"ann comes home while she is with bob", [&] { comeHome(m_first); }, &m_second},
        {"bob has gone out", [&] { Send(m_second, LoveHouseLeave{}); }, nullptr},
        {"ann has come in again", [&] { comeHome(m_first); }, &m_first},
        {"ann has logged out",
         [&] {
             m_first.link.reset();
             settle();
         },
         nullptr},
    };
    std::optional<bool> inLobbyLive;
    for (const auto& [step, act, homeWith] : steps) {
        SCOPED_TRACE(step);
        act();
        const bool home = homeWith != nullptr;
        // The lobby's and the invitation list's people, and what the lobby has heard of her since.
        const PlayerListAck listed = catHears(PlayerListReq{}, std::type_identity<PlayerListAck>{});
        const auto entry = std::ranges::find(listed.players, name, &PlayerData::m_szName);
        EXPECT_EQ(entry != listed.players.end(), !home) << "in the player list";
        if (entry != listed.players.end()) {
            EXPECT_EQ(entry->m_byLocation, kInLobby);
        }
        for (const CMsg& heard : cat.heard) {
            if (heard.Id() == ChannelLeaveNotice::kId && heard.As<ChannelLeaveNotice>().name == name)
                inLobbyLive = false;
            if (heard.Id() == ChannelArrivalNotice::kId && heard.As<ChannelArrivalNotice>().player.m_szName == name)
                inLobbyLive = true;
        }
        cat.heard.clear();
        EXPECT_EQ(inLobbyLive.value_or(true), !home) << "as the lobby has heard it";
        // Nobody sees her in a room of the hall.
        for (const HallRoomEntry& room : catHears(RoomListReq{}, std::type_identity<RoomListAck>{}).rooms) {
            const RoomInfoRecord info = catHears(RoomInfoReq{room.number}, std::type_identity<RoomInfoRecord>{});
            EXPECT_EQ(std::ranges::find(info.players, name, &RoomInfoRecord::Player::name), info.players.end())
                << room.name;
        }
        // Asked to share a house: by one who lives alone, only in the lobby; by one who lives with her, never.
        const CohabitInviteResult asked = catHears(CohabitInviteReq{name}, std::type_identity<CohabitInviteResult>{});
        EXPECT_EQ(asked.result, home ? -4 : CohabitInviteResult::kAccepted);
        Send(m_second, CohabitInviteReq{name});
        EXPECT_EQ(m_second.cohabit, -3) << "bob shares a house with her already";
        // Asked into a partner team, or to be a lover (by one without a ring), only while she is in the channel.
        const PartnerInviteAck partner = catHears(PartnerInviteReq{name}, std::type_identity<PartnerInviteAck>{});
        EXPECT_EQ(partner.result, home ? -3 : 0) << "into the team";
        if (partner.result == 0) catHears(PartnerKickReq{}, std::type_identity<PartnerKickAck>{});
        const LoverApplyNotice lover =
            catHears(LoverApplyReq{.name = name, .kind = static_cast<int32_t>(BondKind::Couple)},
                     std::type_identity<LoverApplyNotice>{});
        EXPECT_EQ(lover.result, home ? -15 : -4) << "as a lover";
        // A whisper reaches her only in the channel; she answers it there.
        const WhisperAck whispered = catHears(WhisperReq{name, "你好"}, std::type_identity<WhisperAck>{});
        EXPECT_EQ(whispered.result == 0, !home) << "a whisper";
        settle();
        EXPECT_EQ(cat.Take<WhisperNotice>().size(), home ? 0u : 1u) << "her answer";
        // The radar finds her in the first line of the first area, or in no channel.
        const RadarAck found = catHears(RadarReq{name}, std::type_identity<RadarAck>{});
        EXPECT_EQ(std::tuple(found.result, found.area, found.server),
                  std::tuple(RadarAck::kFound, home ? -1 : 0, home ? -1 : 0))
            << "on the radar";
        // Asked to the photo booth: only by the one she is at home with.
        Send(m_second, BoothInviteReq{});
        EXPECT_EQ(m_second.booth, homeWith == &m_second ? BoothInviteAck::kSent : -2);
    }
}

}  // namespace

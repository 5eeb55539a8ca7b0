#include <gtest/gtest.h>

#include "net/msg/Family.h"
#include "net/msg/Friend.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Login.h"
#include "platform/Clock.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "support/TestPaths.h"

namespace {

class StandInPlayers : public testing::Test {
protected:
    StandInPlayers() {
        m_pClient->Handlers().Add([this](const CMsg& msg) { m_answer = msg; });
        m_pClient->Connect("127.0.0.1", m_server.Port(), m_server.CertificatePem());
        while (m_pClient->State() == LinkState::Connecting) m_server.Poll(1);
        // The name of a computer player.
        Ask<LoginAck>(LoginReq{"leo", "secret"});
    }

    /// CTest's time limit ends the wait for an answer that never comes.
    template <class Answer>
    Answer Ask(const CMsg& request) {
        m_answer.reset();
        m_pClient->Send(request);
        while (!m_answer || m_answer->Id() != Answer::kId) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        return m_answer->As<Answer>();
    }

    std::unique_ptr<INormalTimer> m_pTimer = CreateNormalTimer();
    std::unique_ptr<INetHandler> m_pClient = CreateNC(*m_pTimer);
    // Goes first, so that the client need not wait for an answer to its goodbye.
    CStandIn m_server{SampleGameDir(), 0};
    std::optional<CMsg> m_answer;
};

TEST_F(StandInPlayers, ANewAccountGetsANameOfItsOwnAndAFamily) {
    const PlayerSheet own = Ask<OwnRecordAck>(OwnRecordReq{}).player;
    EXPECT_EQ(own.m_szName, "leo2");
    // The last fields of the record arrive, so nothing before them was read out of step.
    EXPECT_EQ(own.m_nLuckyCoins, 3000);
    EXPECT_EQ(own.m_nFlowersReceived, 120);
    EXPECT_EQ(Ask<PlayerListAck>(PlayerListReq{}).players.size(), 7u);
    EXPECT_EQ(Ask<FamilyDetailAck>(FamilyDetailReq{own.m_szFamilyName}).family.memberCount, 4);
    EXPECT_EQ(Ask<FamilyMembersAck>(FamilyMembersReq{own.m_nFamilyId}).people.back().name, "leo2");
}

TEST_F(StandInPlayers, BlacklistingEndsAFriendship) {
    EXPECT_NE(Ask<AddFriendAck>(AddFriendReq{"nobody"}).result, 0);
    EXPECT_EQ(Ask<AddFriendAck>(AddFriendReq{"mika"}).result, 0);
    EXPECT_EQ(Ask<FriendListAck>(FriendListReq{}).friends.size(), 3u);
    EXPECT_EQ(Ask<AddToBlacklistAck>(AddToBlacklistReq{"Mika"}).result, 0);
    EXPECT_EQ(Ask<FriendListAck>(FriendListReq{}).friends.size(), 2u);
    EXPECT_EQ(Ask<BlacklistAck>(BlacklistReq{}).names, std::vector<std::string>{"Mika"});
}

TEST_F(StandInPlayers, ARequestThatNoFamilyAnswersIsReported) {
    std::vector<MsgId> unanswered;
    m_server.Unanswered.Add([&](CSession&, const CMsg& msg) { unanswered.push_back(msg.Id()); });
    constexpr MsgId kNobodys = 64999;
    m_pClient->Send(CMsg(kNobodys, {}));
    Ask<OwnRecordAck>(OwnRecordReq{});
    EXPECT_EQ(unanswered, std::vector{kNobodys});
}

TEST_F(StandInPlayers, ALongListOfClothesComesInParts) {
    std::vector<CBagItem>& clothes = m_server.State<CPlayerDirectory>().OfAccount("leo").clothes;
    clothes.clear();
    for (int32_t code = 1; code <= 150; ++code) clothes.push_back({.code = code});

    const auto first = Ask<ItemListAck>(ItemListReq{});
    const auto second = Ask<ItemListAck>(ItemListReq{first.items.back().code});
    EXPECT_TRUE(first.first && first.more && !second.first && !second.more);
    EXPECT_EQ(first.items.size() + second.items.size(), 150u);
}

}  // namespace

TEST_F(StandInPlayers, AKeySequenceBarComesBackScored) {
    VQBarReport report;
    report.slot = 2;
    report.grade = 1;
    report.levelBefore = 3;
    report.danceIndex = 17;
    report.weight = -0.01f;
    const VQBarNotice notice = Ask<VQBarNotice>(report);
    EXPECT_EQ(notice.slot, 2);
    EXPECT_EQ(notice.danceIndex, 17);
    EXPECT_EQ(notice.score, 2100);
    EXPECT_FLOAT_EQ(notice.weight, -0.01f);
    EXPECT_EQ(Ask<VQPetBarNotice>(VQPetBarReport{.slot = 1, .petLevel = 2, .grade = 0}).score, 2000);
}

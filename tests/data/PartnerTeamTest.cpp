/*
 * Follows the own partner team from its founding to its split, then checks failure texts,
 * invitations and the prize table. The fixture adds the own player, named "me", before each test,
 * as the team's member names and coins refer to that record. Messages that arrive during a song
 * are held back until ProcessDeferred runs on another screen.
 */
#include "data/DataFixture.h"

namespace {

class PartnerTeam : public CDataTest {
protected:
    PartnerTeam() { AddOwn(); }

    std::string Members() { return m_partner.GetOwnTeam().firstMember + "/" + m_partner.GetOwnTeam().secondMember; }
    static Wire Invitation(std::string_view from) { return Wire().I({7}).S("duo").W({120}).S(from); }
};

TEST_F(PartnerTeam, IsFoundedJoinedAndSplit) {
    ReceiveAfterEveryCut(12003, Wire().I({0, 7}).S("duo").W({301}).B({1}).I({900}),
                         [&] { return !m_partner.HasTeam(); });
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 900);
    EXPECT_EQ(m_partner.GetTeamLevel(), 4);

    Wire info = Wire().I({0}).S("mate").B({0}).I({600}).B({1, 2, 3}).I({31, 32, 33, 34, 100990}).I({2, 16569, 8448});
    ReceiveAfterEveryCut(12001, info, [&] { return Members() == "me/"; });
    EXPECT_EQ(Members(), "mate/me");
    const CPlayerInfo& mate = m_partner.GetOwnTeam().partner.value();
    EXPECT_TRUE(mate.m_wLevel == 3 && mate.m_anEquip[4] == 16569 && mate.m_abyFeature == Features(1));

    // This reply halves the 301 points to 150, dropping the remainder, and the level falls from 4
    // to 1.
    Receive(12015, Wire().I({0}));
    EXPECT_TRUE(m_partner.GetOwnTeam().points == 150 && m_partner.GetTeamLevel() == 1 &&
                m_partner.GetLevelIconCount() == 2);
    // The result -2 means a team without a partner, while -1 below means no team at all.
    Receive(12001, Wire().I({-2}));
    EXPECT_EQ(Members(), "me/");
    Receive(12001, Wire().I({-1}));
    EXPECT_FALSE(m_partner.HasTeam());
}

TEST_F(PartnerTeam, FailuresLeaveTheirText) {
    // Must come first: the 12011 below carries no name, so its text takes "shy" from this call.
    m_partner.InviteMember("shy");
    const std::tuple<MsgId, Wire, const char*> cases[] = {
        {12023, Wire().I({-2}), "您并非普通成员！"},
        {12005, Wire().I({-99}), "您并非普通成员！"},
        {12019, Wire().I({-4, 125}), "对不起，目前不是比赛时间。距离下一场对战开始还有：2小时5分钟"},
        {12011, Wire().I({1}), "shy 拒绝加入您的搭档队伍！"},
    };
    for (const auto& [id, payload, text] : cases) {
        Receive(id, payload);
        EXPECT_NE(m_partner.GetLastResult(), 0);
        EXPECT_EQ(m_partner.GetNoticeText(), text);
    }
    EXPECT_EQ(BoxText(), m_partner.GetNoticeText());
}

TEST_F(PartnerTeam, AnInvitationWaitsForTheSongToEnd) {
    // The object is handed to nobody by name, yet changing its id changes what m_partner does, so
    // it is reached through its IScreens base and has to outlive the calls.
    struct Screens final : IScreens {
        StateId GetCurrentId() const override { return id; }
        StateId id = StateId::Gameplay;
    } screens;
    m_partner.OnNetMsg(Invitation("first").As(12012));
    m_partner.OnNetMsg(Invitation("second").As(12012));
    m_partner.OnNetMsg(CMsg(12028));
    m_partner.ProcessDeferred();
    EXPECT_EQ(BoxText(), "(no box)");

    screens.id = StateId::Room;
    m_partner.ProcessDeferred();
    EXPECT_EQ(BoxText(), "您的队长已经解散了队伍！");
    // The notice about the split went first although it arrived last. After two more calls the
    // first invitation is showing, and the second has not replaced it.
    m_partner.ProcessDeferred();
    m_partner.ProcessDeferred();
    ASSERT_EQ(BoxText(), "first 邀请您加入 duo 搭档队伍，是否同意？");

    m_partner.ResetTeams();  // As an own record that arrives meanwhile does.
    // The answer must repeat the invitation's fields, so these have to survive the reset of the
    // teams.
    Ui().GetMessageBox()->OnAnswer.Invoke(Answer::Accept);
    EXPECT_TRUE(WasSent(12013, Wire().B({1}).Add(Invitation("first"))));
    EXPECT_EQ(TakeSentIds(), (Ids{12013, 2000}));
}

TEST_F(PartnerTeam, PrizesAreParsedAndChecked) {
    CPartnerPrizeTable table;
    table.Parse("1,0,0,\r\n2,0,1,\r\n15,0,1\r\n 3 ,1,2,\r\n0,0,\r\n30\r\n1,100988,1");
    table.Parse("4,0,2,0,0,1,");
    ASSERT_EQ(table.GetPrizes().size(), 1u);

    PartnerTeamInfo team;
    CPartnerPrize::Missing missing;
    EXPECT_FALSE(table.GetPrizes()[0].CheckRequirements(team, &missing));
    // Bits 0 and 4 stand for the two unmet needs, a counter of 30 and the card with code 100988.
    // Setting exchangeCounters[0] and card 2 below meets both. The second, shorter text added no
    // prize.
    EXPECT_EQ(missing, 0b10001);
    team.exchangeCounters[0] = 30;
    team.ownedCards.set(2);
    EXPECT_TRUE(table.GetPrizes()[0].CheckRequirements(team));

    m_partner.Initialize();
    EXPECT_EQ(m_partner.GetPrizeTable().GetPrizes().size(), 13u);
}

}  // namespace

#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Partner.h"
#include "net/msg/Player.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

using StandInPartners = CStandInClientTest;

TEST_F(StandInPartners, ATeamIsFoundedJoinedPaidFromAndHalvedByItsRules) {
    EXPECT_EQ(Ask<PartnerCreateAck>(PartnerCreateReq{""}).result, -1);
    // The founding's own record follows its answer.
    const OwnRecordAck founded = Ask<OwnRecordAck>(PartnerCreateReq{"duo"});
    EXPECT_EQ(founded.player.m_nMCoin, 19000);
    EXPECT_EQ(founded.player.team.points, 260);
    EXPECT_EQ(Ask<PartnerCreateAck>(PartnerCreateReq{"trio"}).result, -2);
    EXPECT_EQ(Ask<PartnerCheckNameAck>(PartnerCheckNameReq{"duo"}).result, -2);
    // A team of one is still answered as having no partner.
    EXPECT_EQ(Ask<PartnerInfoAck>(PartnerInfoReq{}).result, PartnerInfoAck::kNoPartner);

    EXPECT_EQ(Ask<PartnerInviteAck>(PartnerInviteReq{"阿峰"}).result, -5);
    EXPECT_EQ(Ask<PartnerInviteAck>(PartnerInviteReq{"nobody"}).result, -3);
    EXPECT_EQ(Ask<PartnerInviteAck>(PartnerInviteReq{"小月"}).name, "小月");
    const PartnerInfoAck info = Ask<PartnerInfoAck>(PartnerInfoReq{});
    EXPECT_EQ(info.partner.m_szName, "小月");
    EXPECT_FALSE(info.partnerIsFirst);
    // The same name was accepted above; now the place beside the founder is taken.
    EXPECT_EQ(Ask<PartnerInviteAck>(PartnerInviteReq{"小月"}).result, -2);

    // Red costs 40 of the first counter, and the double red needs 300 points and the red first.
    const PartnerExchangeAck red = Ask<PartnerExchangeAck>(PartnerExchangeReq{100990});
    EXPECT_EQ(red.result, 0);
    // The first counter stood at 50: 50 - 40 leaves 10, too few for a second red.
    EXPECT_EQ(red.exchangeCounters, (std::array<uint16_t, 2>{10, 20}));
    EXPECT_EQ(Ask<PartnerExchangeAck>(PartnerExchangeReq{100990}).result, -1);
    // The red is owned by now, but the team's 260 points fall short of 300.
    EXPECT_EQ(Ask<PartnerExchangeAck>(PartnerExchangeReq{100991}).result, -1);
    EXPECT_EQ(Ask<PartnerExchangeAck>(PartnerExchangeReq{12345}).result, -1);

    EXPECT_EQ(Ask<PartnerLeaveAck>(PartnerLeaveReq{}).result, -2);
    EXPECT_EQ(Ask<PartnerKickAck>(PartnerKickReq{}).result, 0);
    EXPECT_EQ(Ask<PartnerKickAck>(PartnerKickReq{}).result, -3);
    // Putting the partner out halves the points, 260 to 130, and the refused second kick does not
    // halve them again.
    EXPECT_EQ(m_server.State<CPlayerDirectory>().Find("leo")->sheet.team.points, 130);
    EXPECT_EQ(m_server.State<CPlayerDirectory>().Find("小月")->sheet.team.id, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Item.h"
#include "net/msg/Rights.h"
#include "net/msg/Shop.h"
#include "standin/Players.h"

namespace {

using StandInRights = CStandInClientTest;

TEST_F(StandInRights, AConfusedPlayerServesUntilReleased) {
    EXPECT_EQ(Ask<RightsSelfStatusAck>(RightsSelfStatusReq{}).role, RightsRole::Commoner);
    EXPECT_EQ(Ask<ConfuseAck>(ConfuseReq{"小月"}).result, 0);
    EXPECT_EQ(Ask<ConfuseAck>(ConfuseReq{"小月"}).result, -1);

    // The refused second confusion must leave no trace: the detail below still lists one attendant
    // and one event.
    const RightsSelfStatusAck summary = Ask<RightsSelfStatusAck>(RightsSelfStatusReq{});
    EXPECT_EQ(summary.role, RightsRole::Master);
    EXPECT_EQ(summary.confusionPotions, 4);
    EXPECT_EQ(summary.attendantCapacity - summary.attendants, 2);
    // The detail is read according to a role, so the summary has to be asked for first.
    const RightsDetailAck::Detail detail = Ask<RightsDetailAck>(RightsDetailReq{}).ReadDetail(summary.role);
    ASSERT_EQ(detail.attendants.size(), 1u);
    EXPECT_EQ(detail.attendants[0].name, "小月");
    // The service counts down by the wall clock, which may tick between the two requests.
    EXPECT_LE(detail.attendants[0].escapeSeconds, 48 * 3600);
    // The countdown starts at 172800 seconds; a reading of 172799 after one tick passes, while one
    // below 172795 fails.
    EXPECT_GE(detail.attendants[0].escapeSeconds, 48 * 3600 - 5);
    ASSERT_EQ(detail.events.size(), 1u);
    EXPECT_EQ(detail.events[0].code, 2);

    // 小月 is an attendant by now and 阿峰 is not, so the same interaction code succeeds for one and
    // gets -3 for the other.
    EXPECT_EQ(Ask<InteractAck>(InteractReq{"小月", 15}).result, 0);
    EXPECT_EQ(Ask<InteractAck>(InteractReq{"阿峰", 15}).result, -3);
    EXPECT_EQ(Ask<CurseAck>(CurseReq{21}).result, -3);
    const RightsFriendsAck friends = Ask<RightsFriendsAck>(RightsFriendsReq{});
    ASSERT_EQ(friends.friends.size(), 2u);
    EXPECT_EQ(friends.friends[1].text, "leo的侍从");
    EXPECT_EQ(friends.events.size(), 1u);

    EXPECT_EQ(Ask<ReleaseAttendantAck>(ReleaseAttendantReq{"小月"}).result, 0);
    EXPECT_EQ(Ask<ReleaseAttendantAck>(ReleaseAttendantReq{"小月"}).result, -1);
    EXPECT_EQ(Ask<RightsSelfStatusAck>(RightsSelfStatusReq{}).role, RightsRole::Commoner);
    // The confusion, the interaction and the release make three events; the refused requests add
    // none.
    EXPECT_EQ(Ask<RightsDetailAck>(RightsDetailReq{}).ReadDetail(RightsRole::Commoner).events.size(), 3u);
}

TEST_F(StandInRights, EachPurchaseIsAnsweredOnceByWhoeverSellsIt) {
    int answers = 0;
    // Ask hands back a single reply, so a second answer to the same purchase would show only in
    // this count.
    m_pClient->Handlers().Add([&](const CMsg& msg) { answers += msg.Id() == BuyAck::kId; });
    const BuyAck shield = Ask<BuyAck>(BuyReq{kShieldItem});
    EXPECT_EQ(shield.result, 0);
    EXPECT_EQ(shield.itemCode, kShieldItem);
    EXPECT_EQ(Ask<BuyAck>(BuyReq{101184}).result, 0);
    EXPECT_EQ(Ask<BuyAck>(BuyReq{100000}).result, -1);
    // One more round trip gives a surplus answer to the last purchase time to arrive before the
    // count is checked.
    Ask<RightsSelfStatusAck>(RightsSelfStatusReq{});
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Ask<RightsDetailAck>(RightsDetailReq{}).ReadDetail(RightsRole::Commoner).shields, 1);
}

TEST_F(StandInRights, TheCardsBackgroundRequestBringsTheShownPlayersStatus) {
    const RightsStatusNotice master = Ask<RightsStatusNotice>(BackgroundCardReq{"夜风"});
    ASSERT_EQ(master.result, 0);
    EXPECT_EQ(master.summary.role, RightsRole::Master);
    EXPECT_EQ(master.holding.interactions, 2);
    ASSERT_EQ(master.holding.attendants.size(), 2u);
    EXPECT_EQ(master.holding.attendants[0].name, "美嘉");
    EXPECT_EQ(master.holding.attendants[1].name, "糖糖");

    const RightsStatusNotice attendant = Ask<RightsStatusNotice>(BackgroundCardReq{"美嘉"});
    EXPECT_EQ(attendant.summary.role, RightsRole::Slave);
    EXPECT_EQ(attendant.holding.master, "夜风");
    // The range of an hour, above 61200 and up to 64800 seconds, leaves room for the running
    // countdown.
    EXPECT_GT(attendant.holding.escapeSeconds, 17 * 3600);
    EXPECT_LE(attendant.holding.escapeSeconds, 18 * 3600);
    EXPECT_EQ(Ask<RightsStatusNotice>(BackgroundCardReq{"leo"}).summary.role, RightsRole::Commoner);

    m_server.State<CPlayerDirectory>().OfAccount("gone");
    EXPECT_EQ(Ask<RightsStatusNotice>(BackgroundCardReq{"gone"}).result, 1) << "offline";
    // An unknown name gets the same result as an offline player, so the code alone does not tell
    // them apart.
    EXPECT_EQ(Ask<RightsStatusNotice>(BackgroundCardReq{"nobody"}).result, 1);
}

}  // namespace

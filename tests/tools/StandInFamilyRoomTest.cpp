/*
 * Moves a player between family rooms and checks that the notice and the chat follow, then checks
 * the text of the family clock. The server's `inRoom` is read beside the answers: it has an entry
 * while the player is in another family's room, and none once he is back home.
 */
#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Chat.h"
#include "net/msg/Family.h"
#include "standin/Clans.h"
#include "standin/StandIn.h"

namespace {

using StandInFamilyRoom = CStandInClientTest;

// The room that the player is in decides the notice and who hears the chat; the closed family lets nobody else in.
TEST_F(StandInFamilyRoom, TheRoomThatThePlayerIsInGivesTheNoticeAndTheChat) {
    StandInClans& clans = m_server.State<StandInClans>();
    FamilyRecord* home = clans.Find(kHomeFamilyId);
    FamilyRecord* rival = clans.Find(kRivalFamilyId);
    ASSERT_TRUE(home && rival);
    // A text of its own tells the rival's notice from the home family's.
    rival->notice = "rivals";

    EXPECT_EQ(Ask<FamilyEnterRoomAck>(FamilyEnterRoomReq{kRivalFamilyId}).result, 0);
    EXPECT_EQ(clans.inRoom.at("leo"), kRivalFamilyId);
    EXPECT_EQ(Ask<FamilyRoomNoticeAck>(FamilyRoomNoticeReq{}).text, "rivals");
    const auto line = Ask<FamilyRoomChatNotice>(FamilyRoomChatReq{"hi"});
    EXPECT_EQ(line.sender + ":" + line.text, "leo:hi");

    // Nothing is awaited here; the notice request goes out behind this one on the same link, so
    // its answer shows the state after leaving.
    m_pClient->Send(FamilyLeaveRoomReq{kRivalFamilyId});
    EXPECT_EQ(Ask<FamilyRoomNoticeAck>(FamilyRoomNoticeReq{}).text, home->notice);
    EXPECT_FALSE(clans.inRoom.contains("leo"));

    const FamilyRecord* closed = clans.FindByName(kClosedFamilyName);
    ASSERT_TRUE(closed);
    EXPECT_EQ(Ask<FamilyEnterRoomAck>(FamilyEnterRoomReq{closed->id}).result, -5);
    EXPECT_FALSE(clans.inRoom.contains("leo"));
}

TEST_F(StandInFamilyRoom, TheClockTellsTheServersTime) {
    const std::string text = Ask<FamilyClockAck>(FamilyClockReq{}).text;
    EXPECT_TRUE(text.starts_with("会所时间 ")) << text;
    // size() counts bytes, not characters, which is what the limit is in.
    EXPECT_LE(text.size(), FamilyClockAck::kMaxTextBytes);
}

}  // namespace

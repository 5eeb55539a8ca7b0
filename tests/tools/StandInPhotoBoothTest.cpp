/*
 * Drives a love house's photo booth from the client's side, with one housemate played by the
 * server. Requests go through the client, while the test moves the housemate and sets the purse
 * directly in the server's state. The steps build on each other: the first accepted invitation is
 * why the second is declined.
 */
#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/PhotoBooth.h"
#include "standin/HousePhotos.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"

namespace {

using StandInPhotoBooth = CStandInClientTest;

TEST_F(StandInPhotoBooth, TheComputerHousemateAgreesToTheFirstPhotoOnlyAndThePhotoCostsAHundredMCoins) {
    StandInPlayer& leo = m_server.State<CPlayerDirectory>().OfAccount("leo");
    StandInPlayer& mika = *m_server.State<CPlayerDirectory>().Find("美嘉");
    mika.sheet.m_byLocation = 3;
    EXPECT_EQ(Ask<BoothInviteAck>(BoothInviteReq{}).result, BoothInviteAck::kPartnerPlaying) << "in a hall's room";
    mika.sheet.m_byLocation = kInLobby;
    StandInLoveHouse& house = *m_server.State<CLoveHouses>().Of(leo);
    m_server.State<CLoveHouses>().ComeIn(house, "美嘉");
    // An invitation that gets through is answered by BoothAnswered, a refused one by
    // BoothInviteAck, so the type asked for must fit the expected outcome.
    const BoothAnswered answer = Ask<BoothAnswered>(BoothInviteReq{});
    EXPECT_EQ(answer.partner, "美嘉");
    EXPECT_EQ(answer.accepted, 1);
    EXPECT_EQ(Ask<BoothAnswered>(BoothInviteReq{}).accepted, 0) << "the next one";
    // Out of the house, or at home in another player's, she is not in this one.
    m_server.State<CLoveHouses>().GoOut(house, "美嘉");
    EXPECT_EQ(Ask<BoothInviteAck>(BoothInviteReq{}).result, -2);

    EXPECT_EQ(Ask<BoothPoseAck>(BoothPoseReq{7}).result, 0);
    EXPECT_EQ(Ask<BoothMirrorAck>(BoothMirrorReq{1}).result, 0);
    // One coin short of the price: the refusal must also leave no photo behind.
    leo.sheet.m_nMCoin = 99;
    EXPECT_EQ(Ask<BoothPhotoAck>(BoothPhotoReq{}).result, BoothPhotoAck::kTooPoor);
    EXPECT_EQ(m_server.State<CHousePhotos>().Find(leo), nullptr);

    leo.sheet.m_nMCoin = 100;
    BoothPhotoReq photo;
    photo.photo.background = 12;
    EXPECT_EQ(Ask<BoothPhotoAck>(photo).result, BoothPhotoAck::kTaken);
    EXPECT_EQ(leo.sheet.m_nMCoin, 0);
    // Leo took the photo, but it is looked up through Mika: it belongs to both residents.
    const HousePhoto* kept = m_server.State<CHousePhotos>().Find(mika);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->present, 1);
    EXPECT_EQ(kept->background, 12);
}

}  // namespace

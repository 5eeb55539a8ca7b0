/*
 * Asks for the item packs once through the shared client fixture and checks that the answer names
 * seat 0 and shows nothing.
 */
#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/HouseResidents.h"
#include "net/msg/Player.h"

namespace {

using StandInLoveHouseResidents = CStandInClientTest;

TEST_F(StandInLoveHouseResidents, TheItemPacksAreAnsweredAtOnceAndNobodyShowsOne) {
    const ItemPackNotice own = Ask<ItemPackNotice>(ItemPacksReq{});
    EXPECT_EQ(own.seat, 0) << "who logs in first is resident 0";
    EXPECT_FALSE(own.shown);
}

}  // namespace

/*
 * Accepts a hug card and checks that the answering start names the housemate as initiator, the
 * player as partner, and the code that was on the card.
 */
#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/InterMotion.h"

namespace {

using StandInInterMotion = CStandInClientTest;

TEST_F(StandInInterMotion, AYesToTheComputerHousematesHugStartsItWithTheHousemateLeading) {
    const InterMotionCard hug{.interaction = 1, .code = 101182, .subIndex = 0};
    const auto start = Ask<InterMotionStart>(InterMotionAnswer{.accepted = true, .card = hug, .resident = 0});
    EXPECT_EQ(start.initiator, "美嘉");
    EXPECT_EQ(start.partner, "leo");
    EXPECT_EQ(start.code, 101182);
    EXPECT_EQ(start.variant, 0);
}

}  // namespace

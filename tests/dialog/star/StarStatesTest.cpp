/*
 * Looks up the text and colour of several star states, and of a value that none of them has.
 */
#include <gtest/gtest.h>

#include "dialog/star/StarStates.h"

TEST(StarStates, EachStateHasItsTextAndColourAndAnUnknownOneTheColumnsOwn) {
    EXPECT_EQ(GetStarStateLook(StarState::Studying).text, "学习");
    EXPECT_EQ(GetStarStateLook(StarState::Idle).colour, Argb(255, 0, 150, 255));
    EXPECT_EQ(GetStarStateLook(StarState::OnTheStreet).text, "show");
    // The cast makes a state outside the named ones tested here.
    const StarStateLook unknown = GetStarStateLook(static_cast<StarState>(7));
    EXPECT_TRUE(unknown.text.empty());
    EXPECT_EQ(unknown.colour, 0u);
}

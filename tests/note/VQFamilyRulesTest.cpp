#include <gtest/gtest.h>

#include "note/keyseq/VQFamilyRules.h"

namespace {

TEST(VQFamilyRules, TheSidesAreTheRoomsTwoListsOfThree) {
    const FamilySides sides{{{2, 3, 255}, {0, 1, 255}}};
    EXPECT_EQ(FamilySideOf(sides, 3), 0u);
    EXPECT_EQ(FamilySideOf(sides, 0), 1u);
    EXPECT_EQ(FamilySideOf(sides, 4), std::nullopt);
    EXPECT_EQ(FamilySideOf(sides, 255), std::nullopt);
    // The families face each other from their stands, and the turn's pair meets in front.
    EXPECT_EQ(FamilyStandOf(0, 2).position, (Vec3{-50, 0, 75}));
    EXPECT_EQ(FamilyStandOf(1, 0).position, (Vec3{70, 0, -25}));
    EXPECT_EQ(FamilyStandOf(1, 2).facing, 65251.0f);
    EXPECT_EQ(FamilyDuelSpotOf(0).position, (Vec3{-20, 0, 20}));
    EXPECT_EQ(FamilyDuelSpotOf(1).facing, 65261.0f);
}

TEST(VQFamilyRules, ADuelIsTwoBarsOfTheSameHalfBarAndTheLowerGradeWins) {
    // Bars of half-bars 5, 6, 5: the first entry with a partner is the first, its partner the third.
    const DuelEntry entries[] = {{.grade = 1, .halfBar = 5, .slot = 2},
                                 {.grade = 0, .halfBar = 6, .slot = 3},
                                 {.grade = 3, .halfBar = 5, .slot = 0}};
    EXPECT_EQ(FindDuelPair(entries), (std::pair<size_t, size_t>{0, 2}));
    EXPECT_EQ(FindDuelPair(std::span(entries).first(2)), std::nullopt);
    EXPECT_EQ(DuelLoserOf(entries[0], entries[2]), 0);
    EXPECT_EQ(DuelLoserOf(entries[2], entries[0]), 0);
    EXPECT_EQ(DuelLoserOf(entries[0], {.grade = 1, .halfBar = 5, .slot = 1}), std::nullopt);
}

TEST(VQFamilyRules, TheVerdictGoesByTheTotalsAndTheEmblemNeedsMoreThan9999) {
    struct Case {
        int32_t a, b;
        uint8_t win, emblem;
        bool bannerA, bannerB;
    };
    const Case cases[] = {
        {12000, 8000, 2, 2, true, false}, {9000, 8000, 2, 255, false, false}, {8000, 12000, 0, 0, false, true},
        {12000, 12000, 1, 1, true, true}, {5000, 5000, 1, 255, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
        EXPECT_EQ(FamilyWinSideOf(c.a, c.b), c.win);
        EXPECT_EQ(FamilyEmblemSideOf(c.a, c.b), c.emblem);
        EXPECT_EQ(ShowsFamilyWinBanner(c.a, c.b, 0, true), c.bannerA);
        EXPECT_EQ(ShowsFamilyWinBanner(c.a, c.b, 1, true), c.bannerB);
    }
    // A draw is a win for every dancer, and nobody's when nobody dances; no side is no win.
    EXPECT_TRUE(IsFamilyWin(1, std::nullopt, true));
    EXPECT_FALSE(IsFamilyWin(1, 0, false));
    EXPECT_TRUE(IsFamilyWin(0, 1, true));
    EXPECT_FALSE(IsFamilyWin(0, 0, true));
    EXPECT_FALSE(IsFamilyWin(255, 0, true));
    // The own family's place; equal totals fall back to the own dancer's placement.
    EXPECT_EQ(FamilyOwnPlace(12000, 8000, 3), 1);
    EXPECT_EQ(FamilyOwnPlace(8000, 12000, 0), 2);
    EXPECT_EQ(FamilyOwnPlace(8000, 8000, 2), 3);
}

TEST(VQFamilyRules, TheBoardRanksTheFamiliesByTheirTotalsAndEachFamilyByScore) {
    // Side B, with the higher total, leads; side A's best takes row 3 even though it has the best score of all. Equal
    // scores keep the seat order.
    const FamilyStanding dancers[] = {{900, 1}, {5000, 0}, {1200, 1}, {800, 0}, {100, std::nullopt}, {1200, 1}};
    FamilyPlaces places = FamilyPlacesOf(dancers, 5800, 6000);
    EXPECT_EQ(places.placement, (std::vector<int>{2, 3, 0, 4, 255, 1}));
    EXPECT_EQ(places.sidePlace, (std::array<int, 2>{1, 0}));
    // On equal totals side A comes first.
    places = FamilyPlacesOf(dancers, 5800, 5800);
    EXPECT_EQ(places.placement, (std::vector<int>{5, 0, 3, 1, 255, 4}));
    EXPECT_EQ(places.sidePlace, (std::array<int, 2>{0, 1}));
    // A family alone comes first whatever its total.
    const FamilyStanding alone[] = {{100, 1}, {0, 1}};
    EXPECT_EQ(FamilyPlacesOf(alone, 9000, 100).placement, (std::vector<int>{0, 1}));
}

TEST(VQFamilyRules, TheDuelPlacesTheTurnsPairAndRestsOutsidePlay) {
    // Before play and on the second bar after it, no one moves.
    EXPECT_TRUE(DuelPlacementOf(-2, 30, 2).idle);
    EXPECT_TRUE(DuelPlacementOf(32, 30, 2).idle);
    const DuelPlacement first = DuelPlacementOf(-1, 30, 2);
    EXPECT_FALSE(first.idle);
    EXPECT_EQ(first.current, 2u);
    EXPECT_EQ(first.previous, 1u);
    const DuelPlacement next = DuelPlacementOf(4, 30, 3);
    EXPECT_EQ(next.current, 0u);
    EXPECT_EQ(next.previous, 2u);
}

}  // namespace

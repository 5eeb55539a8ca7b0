/*
 * Checks the rules behind the play-time gauge, pet, banner and prize displays by comparing plain
 * function results with tables of expected values. Most cases sit on either side of a threshold,
 * so moving a limit by one shows up here. The prize test differs in that it builds up a list note
 * by note, which makes the order of arrival part of the input.
 */
#include <gtest/gtest.h>

#include "data/activity/ActAddPrizeMgr.h"
#include "state/play/VQCrazyGauge.h"
#include "state/play/VQJudgeBanners.h"
#include "state/play/VQPetShow.h"

namespace {

TEST(VQCrazyGauge, PointsFillLevelsLettersAndTheBar) {
    EXPECT_EQ(CrazyPointsFor(0), 4500);
    EXPECT_EQ(CrazyPointsFor(1), 3000);
    EXPECT_EQ(CrazyPointsFor(2), 1500);
    EXPECT_EQ(CrazyPointsFor(3), 500);
    EXPECT_EQ(CrazyPointsFor(4), 0);
    EXPECT_EQ(CrazyPointsFor(9), 0);
    struct Case {
        int32_t points;
        int level, letters, bar;
    };
    // Levels rise at 6000, 12000 and 19400 points, while letters follow limits of their own: 6000
    // raises the level but leaves one letter. The bars listed equal points / 220 rounded down and
    // held within 0 to 99: 10600 / 220 = 48.18 gives 48, and 22200 would give 100 but stays at 99.
    const Case kCases[] = {
        {0, 0, 0, 0},      {2999, 0, 0, 13},  {3000, 0, 1, 13},  {5999, 0, 1, 27},
        {6000, 1, 1, 27},  {6700, 1, 2, 30},  {10600, 1, 3, 48}, {12000, 2, 3, 54},
        {14500, 2, 4, 65}, {18100, 2, 5, 82}, {19399, 2, 5, 88}, {19400, 3, 5, 88},
        {22200, 3, 5, 99}, {22201, 3, 5, 99}, {40000, 3, 5, 99}, {-5, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(CrazyLevelOf(c.points), c.level);
        EXPECT_EQ(CrazyLettersOf(c.points), c.letters);
        EXPECT_EQ(CrazyBarOf(c.points), c.bar);
    }
}

TEST(VQPetShow, EachPetStandsInTheViewByItsCodeAndStage) {
    struct Case {
        int32_t code;
        int stage;
        Vec3 offset;
        float zoom, scale;
    };
    // Both code and stage matter: 1000122 shrinks from scale 2.5 at stage 1 to 1.0 at stage 3, and
    // stage 255 gets the same frame as stage 1 does for its neighbours.
    const Case kCases[] = {
        {1000124, 1, {0, 0, 0}, 2.0f, 2.5f},    {1000122, 1, {0, 0, 0}, 2.0f, 2.5f},
        {1000123, 2, {0, 0, 0}, 2.0f, 1.5f},    {1000122, 3, {0, 0, 0}, 2.0f, 1.0f},
        {1000123, 255, {0, 0, 0}, 2.0f, 2.5f},  {1000125, 1, {0, 0, 0}, 2.0f, 1.5f},
        {1000137, 1, {0, -140, 0}, 2.0f, 2.0f}, {1000138, 1, {0, -120, 0}, 2.0f, 2.0f},
        {1000139, 1, {0, -120, 0}, 2.0f, 2.0f}, {1000140, 1, {0, -160, 0}, 2.0f, 2.0f},
        {1000145, 1, {0, -20, 0}, 1.0f, 4.0f},  {1000158, 1, {0, -30, 0}, 1.0f, 2.4f},
        {1000159, 1, {0, -30, 0}, 1.0f, 2.4f},  {1000160, 1, {0, -20, 0}, 1.0f, 4.0f},
        {1000165, 1, {0, -26, 0}, 1.0f, 3.6f},  {1000166, 1, {0, -26, 0}, 1.0f, 3.6f},
        {1000167, 1, {0, -20, 0}, 0.8f, 2.4f},  {1000168, 1, {0, 0, 0}, 2.0f, 2.5f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const PetShowFrame frame = PetShowFrameOf(c.code, c.stage);
        EXPECT_FLOAT_EQ(frame.offset.y, c.offset.y);
        EXPECT_FLOAT_EQ(frame.offset.x, 0);
        EXPECT_FLOAT_EQ(frame.zoom, c.zoom);
        EXPECT_FLOAT_EQ(frame.scale, c.scale);
    }
}

TEST(VQPetShow, ARunOfPerfectsCheersThePetAndTheBabyAndAMissSaddensThem) {
    using M = PetShowMotion;
    struct Case {
        int grade;
        uint8_t combo;
        std::optional<int> stage;
        bool baby;
        std::vector<M> motions;
    };
    // The order within motions counts, with the pet's before the baby's. For a stage 0 pet, action
    // 6 covers runs of 2 to 5 and action 5 starts at 5, so a run of exactly 5 plays both. The baby
    // overlaps likewise at 5, with actions 1 and 3. An empty stage gives no pet motion.
    const Case kCases[] = {
        {0, 1, 0, true, {}},
        {0, 2, 0, false, {M{.action = 6}}},
        {0, 5, 0, false, {M{.action = 6}, M{.action = 5}}},
        {0, 6, 0, true, {M{.action = 5}, M{.baby = true, .action = 3}}},
        {0, 3, std::nullopt, true, {M{.baby = true, .action = 1}}},
        {0, 5, std::nullopt, true, {M{.baby = true, .action = 1}, M{.baby = true, .action = 3}}},
        // A grown pet only cheers a long run, in the motion of its stage.
        {0, 4, 2, false, {}},
        {0, 7, 2, false, {M{.action = 14, .stage = 2}}},
        {4, 1, 0, true, {M{.action = 4, .blend = false}, M{.baby = true, .action = 4, .blend = false}}},
        {4, 1, 3, false, {}},
        {1, 9, 0, true, {}},
        {3, 9, 0, true, {}},
    };
    for (const Case& c : kCases) {
        // The combo is widened to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.grade << " " << int{c.combo});
        EXPECT_EQ(PetReactionsOf(c.grade, c.combo, c.stage, c.baby), c.motions);
    }
}

TEST(VQJudgeBanners, BurstsStandOnTheJudgedArrowsAndTheComboCountsFromTheSecondPerfect) {
    // A row of eight arrows, the first row: 34 apart around the middle.
    for (int i = 0; i < 8; ++i) {
        const Vec3 at = BurstPosition(0, 8, i, 0);
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(-115 + 34 * i));
        EXPECT_FLOAT_EQ(at.y, -152);
    }
    EXPECT_FLOAT_EQ(BurstPosition(2, 1, 0, 2).y, -256);
    EXPECT_FLOAT_EQ(BurstPosition(4, 8, 3, 2).x, -128);
    EXPECT_FLOAT_EQ(BurstPosition(4, 8, 3, 2).y, -152);

    EXPECT_FALSE(ComboDigitsOf(0));
    EXPECT_FALSE(ComboDigitsOf(1));
    EXPECT_EQ(ComboDigitsOf(2)->single, 1);
    EXPECT_FALSE(ComboDigitsOf(2)->twoPlaces);
    EXPECT_EQ(ComboDigitsOf(10)->single, 9);
    // The number shown is the combo less one, so 11 is the first to need two places: 10 splits
    // into tens 1 and units 0. The last is 100, shown as 99.
    const ComboDigits eleven = *ComboDigitsOf(11);
    EXPECT_TRUE(eleven.twoPlaces);
    EXPECT_EQ(eleven.tens, 1);
    EXPECT_EQ(eleven.units, 0);
    EXPECT_EQ(ComboDigitsOf(100)->tens, 9);
    EXPECT_EQ(ComboDigitsOf(100)->units, 9);
    // Above a hundred the digits keep what they showed.
    EXPECT_FALSE(ComboDigitsOf(101));
    EXPECT_FALSE(ComboDigitsOf(150));
}

TEST(ActAddPrize, ThePrizesOfASongAreAnEvenKindAndThenOneOddKind) {
    // Notes go in one at a time, as they arrive. An even kind clears what was kept, odd kind
    // included, so {3, 2} leaves {2}; a positive odd kind replaces only the earlier odd one, so
    // {2, 3, 5} leaves {2, 5}.
    const auto kinds = [](std::initializer_list<int32_t> arriving) {
        std::vector<ActPrizeNote> notes;
        for (const int32_t kind : arriving) KeepPrizeNote(notes, {.kind = kind, .value = kind * 10});
        std::vector<int32_t> kept;
        for (const ActPrizeNote& note : notes) kept.push_back(note.kind);
        return kept;
    };
    EXPECT_EQ(kinds({2, 3, 5}), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(kinds({3, 5}), (std::vector<int32_t>{5}));
    EXPECT_EQ(kinds({3, 2}), (std::vector<int32_t>{2}));
    EXPECT_EQ(kinds({0, 1, 4}), (std::vector<int32_t>{4}));
    EXPECT_EQ(kinds({1, 2, 7}), (std::vector<int32_t>{2, 7}));
    // A negative odd kind changes nothing.
    EXPECT_EQ(kinds({2, -3}), (std::vector<int32_t>{2}));
    EXPECT_EQ(kinds({-1}), (std::vector<int32_t>{}));
}

}  // namespace

/*
 * Feeds instruction text to ReadTeachingSteps and hand-built steps to TeachingStepAt, checking
 * which lines survive, in what order, and which index a measure selects.
 */
#include "state/play/TeachingSteps.h"

#include <gtest/gtest.h>

namespace {

TEST(TeachingStepsTest, InstructionsAreReadInTheOrderOfTheirMeasuresAndOthersArePassedOver) {
    // Equal measures keep their reading order, so "later" stays ahead of "same"; a negative,
    // missing or glued number, or a number without text, drops the line.
    const std::vector<TeachingStep> steps =
        ReadTeachingSteps("4\tlater\r\n0 first  words\r\n\r\nnone\r\n-1\tbefore\r\n7\r\n2x\tglued\r\n4 same\r\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].measure, 0);
    EXPECT_EQ(steps[0].text, "first  words");
    EXPECT_EQ(steps[1].text, "later");
    EXPECT_EQ(steps[2].text, "same");
}

TEST(TeachingStepsTest, AMeasureShowsTheLastInstructionToHaveBegun) {
    const std::vector<TeachingStep> steps{{1, "a"}, {4, "b"}, {4, "c"}, {9, "d"}};
    // Measure 4 begins two steps, and the later one, index 2, wins.
    const std::pair<int, std::optional<size_t>> cases[] = {{0, std::nullopt}, {1, 0}, {3, 0}, {4, 2}, {8, 2}, {100, 3}};
    for (const auto& [measure, step] : cases) EXPECT_EQ(TeachingStepAt(steps, measure), step) << measure;
    EXPECT_EQ(TeachingStepAt({}, 5), std::nullopt);
}

}  // namespace

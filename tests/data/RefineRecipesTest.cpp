/*
 * Checks the refining recipes: their materials and resulting codes, which body previews the
 * result, and the chance of an attempt. The chance is computed from the recipe's base rate
 * together with the stones, an extra and a bonus that the caller supplies.
 */
#include <gtest/gtest.h>

#include "data/item/RefineRecipes.h"

namespace {

TEST(RefineRecipes, HaveTheirMaterialsAndCodes) {
    const RefineRecipeRow& first = RefineRecipe(0);
    for (int recipe = 1; recipe <= 19; ++recipe) {
        const auto needs = RefineRecipe(recipe).Needs();
        // Sizes must agree before the loop, which uses this recipe's count to index the materials
        // of recipe 0.
        ASSERT_EQ(needs.size(), first.Needs().size()) << recipe;
        for (size_t i = 0; i < needs.size(); ++i) {
            EXPECT_EQ(needs[i].kind, first.needs[i].kind) << recipe;
            EXPECT_EQ(needs[i].count, first.needs[i].count) << recipe;
        }
    }
    for (int recipe = 0; recipe < kRefineRecipeCount; ++recipe) {
        const size_t expected = recipe == 48 ? 1 : recipe == 30 || recipe == 31 || recipe == 41 ? 3 : 4;
        EXPECT_EQ(RefineRecipe(recipe).Needs().size(), expected) << recipe;
        // These recipes give one item for both sexes, so the two codes are equal; in all others
        // they must differ.
        const bool shared = recipe == 28 || (recipe >= 30 && recipe <= 33) || recipe == 39 || recipe == 40 ||
                            recipe == 46 || recipe == 48;
        EXPECT_EQ(RefineRecipe(recipe).maleCode == RefineRecipe(recipe).femaleCode, shared) << recipe;
    }
    EXPECT_EQ(RefineRecipe(48).needs[0].kind, 25);
    EXPECT_EQ(RefineRecipe(48).needs[0].count, 6);
    // RefineRecipe returns a reference and so cannot say that there is none. A number that may be
    // out of range, such as 49 or -1, belongs in FindRefineRecipe, which returns null.
    EXPECT_EQ(FindRefineRecipe(49), nullptr);
    EXPECT_EQ(FindRefineRecipe(-1), nullptr);
}

TEST(RefineRecipes, PreviewSharedItemsOnTheMaleBody) {
    EXPECT_EQ(PreviewOf(RefineRecipe(28), false).code, 101145);
    // The female body was asked for, but the item is shared, so the preview switches to the male
    // one. Recipe 29 has two codes and keeps the body requested.
    EXPECT_TRUE(PreviewOf(RefineRecipe(28), false).male);
    EXPECT_EQ(PreviewOf(RefineRecipe(29), false).code, 17591);
    EXPECT_FALSE(PreviewOf(RefineRecipe(29), false).male);
    EXPECT_EQ(PreviewOf(RefineRecipe(29), true).code, 17593);
}

TEST(RefineRecipes, PercentOfAnAttempt) {
    struct Case {
        int recipe;
        std::array<uint8_t, 3> stones;
        uint8_t extra;
        bool bonus, opening;
        int percent;
    };
    // The first two cases differ only in the bonus, which adds five points: 37 becomes 42.
    const Case cases[] = {
        {0, {1, 1, 1}, 2, false, false, 37}, {0, {1, 1, 1}, 2, true, false, 42},   {48, {}, 0, false, true, 100},
        {26, {}, 0, true, true, 20},         {26, {0, 0, 1}, 0, false, false, 30}, {29, {1, 0, 0}, 0, false, false, 48},
        {29, {0, 0, 0}, 1, true, false, 53},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RefinePercent({RefineRecipe(c.recipe).baseRate, c.stones, c.extra, c.bonus}, c.opening), c.percent)
            << c.recipe;
    }
    EXPECT_TRUE(IsRefineBonusItem(17717));
    EXPECT_TRUE(IsRefineBonusItem(17376));
    EXPECT_FALSE(IsRefineBonusItem(17375));
}

}  // namespace

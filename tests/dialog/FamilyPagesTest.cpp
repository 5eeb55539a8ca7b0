#include <gtest/gtest.h>

#include "dialog/family/FamilyPageBar.h"
#include "dialog/lobby/PlayerRow.h"

namespace {

using Turn = FamilyPages::BlockTurn;

/// Eight pages, as 57 families at eight a page.
FamilyPages RankingAt(int page) {
    FamilyPages pages(7, Turn::KeepLabel);
    pages.Reset(8);
    while (pages.Page() < page) pages.NextPage();
    return pages;
}

TEST(FamilyPages, TheRankingCrossesBlocksAndKeepsTheLabel) {
    FamilyPages pages = RankingAt(6);
    EXPECT_EQ(pages.SelectedLabel(), 6);
    // Past the block's last label the block is relabelled from 8, on the last page.
    EXPECT_TRUE(pages.NextPage());
    EXPECT_TRUE(pages.Page() == 7 && pages.PageOfLabel(0) == 7 && pages.SelectedLabel() == 0);
    EXPECT_FALSE(pages.NextPage());
    EXPECT_FALSE(pages.NextBlock());
    EXPECT_FALSE(pages.ClickLabel(1));
    // Back into the first block at its last label.
    EXPECT_TRUE(pages.PreviousPage());
    EXPECT_TRUE(pages.Page() == 6 && pages.SelectedLabel() == 6);

    // A block on from page 1 is page 8, at the same label; from page 2 there is none.
    pages = RankingAt(0);
    EXPECT_TRUE(pages.NextBlock());
    EXPECT_TRUE(pages.Page() == 7 && pages.SelectedLabel() == 0);
    EXPECT_TRUE(pages.PreviousBlock());
    EXPECT_EQ(pages.Page(), 0);
    EXPECT_FALSE(pages.PreviousBlock());
    EXPECT_FALSE(pages.PreviousPage());
    pages = RankingAt(1);
    EXPECT_FALSE(pages.NextBlock());
    // In the first block the block before is its first page.
    pages = RankingAt(3);
    EXPECT_TRUE(pages.PreviousBlock());
    EXPECT_EQ(pages.Page(), 0);
}

TEST(FamilyPages, LabelsTurnOnlyToPagesThatExist) {
    FamilyPages pages(7, Turn::KeepLabel);
    pages.Reset(0);
    for (int label = 0; label < 7; ++label) EXPECT_FALSE(pages.ClickLabel(label)) << label;
    EXPECT_FALSE(pages.NextPage() || pages.NextBlock() || pages.PreviousPage());
    pages.Reset(3);
    EXPECT_TRUE(pages.ClickLabel(2));
    EXPECT_FALSE(pages.ClickLabel(3));
    EXPECT_EQ(pages.Page(), 2);
    // A shorter list keeps the page while it is there, and goes to its last otherwise.
    pages.SetPageCount(2);
    EXPECT_EQ(pages.Page(), 1);
}

TEST(FamilyPages, TheDialogsTurnWholeBlocks) {
    FamilyPages pages(7, Turn::ToBlockStart);
    pages.Reset(16);
    EXPECT_FALSE(pages.NextPage());
    EXPECT_TRUE(pages.ClickLabel(3));
    EXPECT_TRUE(pages.NextBlock());
    EXPECT_TRUE(pages.Page() == 7 && pages.HasPreviousBlock() && pages.HasNextBlock());
    EXPECT_TRUE(pages.NextBlock());
    EXPECT_TRUE(pages.Page() == 14 && !pages.HasNextBlock());
    EXPECT_FALSE(pages.NextBlock());
    EXPECT_TRUE(pages.PreviousBlock());
    EXPECT_EQ(pages.Page(), 7);
}

TEST(FamilyLevelText, EachListHasItsOwnRule) {
    struct Case {
        int32_t level;
        LevelStyle style;
        std::string_view text;
    };
    const Case cases[] = {
        {12, {}, "12"},
        {195, {}, "195"},
        {197, {}, "S2"},
        {-1, {}, "???"},
        {0xFFFF, {}, "S65340"},
        {197, {.unknown = 0xFFFF, .masterMark = false}, "2"},
        {0xFFFF, {.unknown = 0xFFFF}, "???"},
        {-1, {.unknown = std::nullopt}, "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelText(c.level, c.style), c.text) << c.level;
    EXPECT_TRUE(IsMasterLevel(196, {}));
    EXPECT_FALSE(IsMasterLevel(0xFFFF, {.unknown = 0xFFFF}) || IsMasterLevel(-1, {}) || IsMasterLevel(195, {}));
}

}  // namespace

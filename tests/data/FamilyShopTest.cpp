/*
 * Checks how the family shop numbers its articles, pages them and decides which ones a buyer may
 * not buy. Catalogue() builds small catalogues in which an article's price equals its item code,
 * so a lookup result identifies itself. Locks() turns the lock flags of one page into a string of
 * dots and crosses that a table of cases can spell out. The tests share no state.
 */
#include <gtest/gtest.h>

#include "data/family/FamilyShop.h"

namespace {

/// A catalogue with `counts` articles in its sections, priced by their item codes.
FamilyShopCatalogue Catalogue(std::array<size_t, kFamilyShopSectionCount> counts) {
    FamilyShopCatalogue catalogue;
    for (size_t section = 0; section < counts.size(); ++section) {
        for (size_t index = 0; index < counts[section]; ++index) {
            // In section 1, index 3 gets the code 204 as its price, while number counts from 1 and
            // so is 4.
            catalogue[section].push_back(
                {.price = FamilyItemCode(static_cast<FamilyShopSection>(section), index), .number = int(index) + 1});
        }
    }
    return catalogue;
}

TEST(FamilyShop, ItemCodesNameOneArticleEach) {
    FamilyShopCatalogue catalogue = Catalogue({4, 4, 2, 2, 2, 11});
    // First and last code of each section: one with four articles spans 201 to 204, the one with
    // eleven 601 to 611.
    for (const int32_t code : {1, 4, 201, 204, 301, 302, 401, 402, 501, 502, 601, 611}) {
        const FamilyShopItem* item = FindFamilyShopItem(catalogue, code);
        ASSERT_TRUE(item) << code;
        EXPECT_EQ(item->price, code);
    }
    // Past a section's end, below the first code, and within no section's articles.
    for (const int32_t code : {0, -5, 5, 200, 205, 303, 403, 503, 600, 612, 9999, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(FindFamilyShopItem(catalogue, code)) << code;
    }
}

TEST(FamilyShop, PagesHoldFourArticles) {
    // Pages count from 0, so the last one is (articles - 1) / 4: eight articles end on page 1,
    // nine on page 2. An empty section still has page 0.
    const std::pair<size_t, int> cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {11, 2}};
    for (const auto& [articles, last] : cases) EXPECT_EQ(FamilyShopLastPage(articles), last) << articles;
}

std::string Locks(const FamilyShopCatalogue& catalogue, FamilyShopSection section, int page,
                  const FamilyShopBuyer& buyer) {
    std::string shown;
    for (const bool locked : FamilyShopBuyLocks(catalogue, section, page, buyer)) shown += locked ? 'x' : '.';
    return shown;
}

TEST(FamilyShop, BuyLocksFollowTheLevelAndTheLargerProps) {
    const FamilyShopCatalogue sample = Catalogue({4, 4, 2, 2, 2, 11});
    using enum FamilyShopSection;
    const std::vector<int32_t> none, smallOnes = {602, 603}, with609 = {609}, with610 = {610}, with606 = {606, 607};
    struct Case {
        FamilyShopSection section;
        int page;
        FamilyShopBuyer buyer;
        const char* locks;
    };
    // A buyer whose first value is false finds the four slots locked, at level 5 as at level 0.
    // Props page 2 lists just 609 to 611, yet its string has four characters. Owning 606 and 607
    // locks 602 and 603, but not the other way round.
    const Case cases[] = {
        {CheckInBoards, 0, {true, 0, none}, "...."},
        {CheckInBoards, 0, {true, 1, none}, "...."},
        {CheckInBoards, 0, {true, 3, none}, "xx.."},
        {CheckInBoards, 0, {true, 9, none}, "xxxx"},
        {MessageBoards, 0, {true, 9, none}, "...."},
        {Props, 0, {true, 9, smallOnes}, "...."},
        // 609 locks 603 on the first page and 608 on the second.
        {Props, 0, {true, 1, with609}, "..x."},
        {Props, 1, {true, 1, with609}, "...x"},
        {Props, 2, {true, 1, with609}, "...."},
        {Props, 0, {true, 1, with610}, "...x"},
        {Props, 2, {true, 1, with610}, "x..."},
        {Props, 0, {true, 1, with606}, ".xx."},
        {Props, 1, {false, 5, none}, "xxxx"},
        {CheckInBoards, 0, {false, 0, none}, "xxxx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Locks(sample, c.section, c.page, c.buyer), c.locks)
            << int(c.section) << " page " << c.page << " level " << int(c.buyer.familyLevel);
    }
    // The rules hold only for the catalogue that they were made for.
    const FamilyShopCatalogue other = Catalogue({5, 4, 2, 2, 2, 12});
    EXPECT_EQ(Locks(other, CheckInBoards, 0, {true, 9, none}), "....");
    EXPECT_EQ(Locks(other, Props, 0, {true, 9, with609}), "....");
}

}  // namespace

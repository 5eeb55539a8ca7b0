/*
 * Checks how the ranking's page tabs and its left, right, first and last buttons choose the next
 * page. A place is a window of five tabs: base is the zero-based page of the first tab and tab the
 * offset from it, while RankExtent sets how far the pages reach. Each rule takes a place and
 * returns a new one, so the tests are tables of moves.
 */
#include <gtest/gtest.h>

#include "state/web/RankPaging.h"

namespace {

// The total of 0 does not matter for this kind, which has fifty pages regardless.
constexpr RankExtent kLevels{RankKind::Level, 0};

RankExtent Overall(int32_t total) {
    return {RankKind::Integrate, total};
}

/// Pages from 1, as the tabs show them.
PageTabPlace OnPage(int window, int tab) {
    // OnPage(46, 1) has base 45 and tab 1, which is page 47: only the window counts from 1, the
    // tab from 0.
    return {.base = window - 1, .tab = tab};
}

TEST(PageTabPlace, PageTabsReachAsFarAsTheRankingsPlaces) {
    struct Case {
        PageTabPlace from;
        int tab;
        RankExtent extent;
        PageTabPlace to;
    };
    // A refused click returns the place it came from. Tab 7 is refused although the levels do have
    // a page 8, since a window's tabs are 0 to 4.
    const Case cases[] = {
        // The fiftieth page of the others starts at place 491; the fifty-first would start at 501.
        {OnPage(46, 0), 4, kLevels, OnPage(46, 4)},
        {OnPage(51, 0), 1, kLevels, OnPage(51, 0)},
        // 95 places: the tenth page starts at 91, which is below 95.
        {OnPage(6, 0), 4, Overall(95), OnPage(6, 4)},
        // 91 places: the same click is refused, since 91 is not below 91.
        {OnPage(6, 0), 4, Overall(91), OnPage(6, 0)},
        {OnPage(6, 0), 3, Overall(91), OnPage(6, 3)},
        {OnPage(6, 0), 4, Overall(90), OnPage(6, 0)},
        {OnPage(1, 2), 3, Overall(0), OnPage(1, 2)},
        {OnPage(1, 2), 7, kLevels, OnPage(1, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClickRankTab(c.from, c.tab, c.extent), c.to) << c.from.Page() << " tab " << c.tab;
    }
}

TEST(PageTabPlace, TheButtonsMoveByFiveAndStopAtTheEnds) {
    using Move = std::optional<PageTabPlace> (*)(PageTabPlace, RankExtent);
    // Going left or to the first page needs no extent. The lambda drops it, and having no capture
    // it converts to the Move pointer.
    const Move left = [](PageTabPlace from, RankExtent) { return LeftRankPage(from); };
    const Move first = [](PageTabPlace from, RankExtent) { return FirstRankPage(from); };
    struct Case {
        const char* what;
        Move move;
        PageTabPlace from;
        RankExtent extent;
        std::optional<PageTabPlace> to;
    };
    // Right keeps the tab unless that lies past the last page: with 95 places, page 6 goes to page
    // 10, not 11. An unchanged place is not the same answer as nullopt: left gives nullopt on page
    // 1, but page 3 again on page 3.
    const Case cases[] = {
        {"page 47, right", RightRankPage, OnPage(46, 1), kLevels, std::nullopt},
        {"page 47, last", LastRankPage, OnPage(46, 1), kLevels, std::nullopt},
        {"page 47, left", left, OnPage(46, 1), kLevels, OnPage(41, 1)},
        {"page 3, left", left, OnPage(1, 2), kLevels, OnPage(1, 2)},
        {"page 8, left", left, OnPage(6, 2), kLevels, OnPage(1, 2)},
        {"page 3, first", first, OnPage(1, 2), kLevels, OnPage(1, 0)},
        {"page 1, first", first, OnPage(1, 0), kLevels, std::nullopt},
        {"page 1, left", left, OnPage(1, 0), kLevels, std::nullopt},
        {"page 2, right", RightRankPage, OnPage(1, 1), kLevels, OnPage(6, 1)},
        {"page 2, last", LastRankPage, OnPage(1, 1), kLevels, OnPage(46, 1)},
        // The overall ranking of 95 places has ten pages.
        {"95: page 2, last", LastRankPage, OnPage(1, 1), Overall(95), OnPage(6, 1)},
        {"95: page 2, right", RightRankPage, OnPage(1, 1), Overall(95), OnPage(6, 1)},
        {"95: page 6, right", RightRankPage, OnPage(6, 0), Overall(95), OnPage(6, 4)},
        {"100: page 5, right", RightRankPage, OnPage(1, 4), Overall(100), OnPage(6, 4)},
        {"200: page 1, right", RightRankPage, OnPage(1, 0), Overall(200), OnPage(6, 0)},
        {"30: page 1, last", LastRankPage, OnPage(1, 3), Overall(30), OnPage(1, 3)},
        {"30: page 1, right", RightRankPage, OnPage(1, 0), Overall(30), OnPage(1, 2)},
        // Before its size has come the overall ranking has no pages to go to.
        {"0: right", RightRankPage, OnPage(1, 0), Overall(0), std::nullopt},
        {"0: last", LastRankPage, OnPage(1, 0), Overall(0), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.move(c.from, c.extent), c.to) << c.what;
}

// Ten places fill a page and a remainder opens one more, so 101 places make 11 pages. A negative
// total counts as no pages.
TEST(PageTabPlace, TheOverallRankingHasAsManyPagesAsItsPlacesFill) {
    EXPECT_EQ(Overall(95).PageCount(), 10);
    EXPECT_EQ(Overall(100).PageCount(), 10);
    EXPECT_EQ(Overall(101).PageCount(), 11);
    EXPECT_EQ(Overall(-4).PageCount(), 0);
    EXPECT_EQ(kLevels.PageCount(), 50);
}

}  // namespace

/*
 * Works out where a ranking's page controls lead, as functions that take a PageTabPlace by value
 * and return the new one, so the caller's paging changes only when it stores the result. A place
 * is the window's first page, `base`, plus the `tab` chosen in it. The overall ranking is bounded
 * by its received total, the others by a fixed number of pages.
 */
#include "state/web/RankPaging.h"

#include <algorithm>

namespace {

constexpr int kOtherPages = kPagedRankPlaces / kRankPageSize;

/// The window of the last five pages, never starting before the first.
int LastBase(int pageCount) {
    return std::max(pageCount - PageTabPlace::kTabs, 0);
}

}  // namespace

int RankExtent::PageCount() const {
    if (kind != RankKind::Integrate) return kOtherPages;
    // Rounds up, so 91 places make (91 + 9) / 10 = 10 pages and a total of 0 or less makes none.
    // The sum is 64-bit because adding 9 to a total near the top of int32_t would overflow.
    return static_cast<int>((std::max<int64_t>(integrateTotal, 0) + kRankPageSize - 1) / kRankPageSize);
}

int64_t RankExtent::PlaceLimit() const {
    return kind == RankKind::Integrate ? integrateTotal : int64_t{kOtherPages} * kRankPageSize;
}

PageTabPlace ClickRankTab(PageTabPlace paging, int tab, RankExtent extent) {
    if (tab < 0 || tab >= PageTabPlace::kTabs) return paging;
    // A page is taken only while its first place lies below the limit, so with 91 places the tenth page, which
    // starts at 91, is refused.
    const int64_t firstPlace = int64_t{paging.base + tab} * kRankPageSize + 1;
    if (firstPlace < extent.PlaceLimit()) paging.tab = tab;
    return paging;
}

std::optional<PageTabPlace> FirstRankPage(PageTabPlace paging) {
    if (paging.Page() == 0) return std::nullopt;
    return PageTabPlace{};
}

std::optional<PageTabPlace> LeftRankPage(PageTabPlace paging) {
    if (paging.Page() == 0) return std::nullopt;
    // Tests for a window that starts less than five pages in. From base 3 and tab 2, page 5, the
    // test is 0 < 2, so the base becomes 0 and not -2.
    if (paging.Page() - PageTabPlace::kTabs < paging.tab) paging.base = 0;
    else paging.base -= PageTabPlace::kTabs;
    return paging;
}

std::optional<PageTabPlace> RightRankPage(PageTabPlace paging, RankExtent extent) {
    const int pages = extent.PageCount();
    if (extent.kind != RankKind::Integrate) {
        if (paging.Page() + PageTabPlace::kTabs > pages - 1) return std::nullopt;
        paging.base += PageTabPlace::kTabs;
        return paging;
    }
    if (pages == 0) return std::nullopt;
    // With 12 pages, page 6 gives 6 + 5 >= 11, so the window becomes pages 7 to 11, counted from
    // 0, with the last tab chosen.
    if (paging.Page() + PageTabPlace::kTabs >= pages - 1) {
        paging.base = LastBase(pages);
        paging.tab = pages - 1 - paging.base;
    } else {
        paging.base += PageTabPlace::kTabs;
    }
    return paging;
}

std::optional<PageTabPlace> LastRankPage(PageTabPlace paging, RankExtent extent) {
    const int pages = extent.PageCount();
    if (extent.kind != RankKind::Integrate) {
        if (paging.Page() >= pages - PageTabPlace::kTabs) return std::nullopt;
        paging.base = pages - PageTabPlace::kTabs;
        return paging;
    }
    if (pages == 0) return std::nullopt;
    paging.base = LastBase(pages);
    return paging;
}

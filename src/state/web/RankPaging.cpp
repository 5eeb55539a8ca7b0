#include "state/web/RankPaging.h"

#include <algorithm>

namespace {

// Paging lets the rankings other than the overall one go as far as place 500.
constexpr int kOtherPages = 50;

/// The window of the last five pages, never starting before the first.
int LastBase(int pageCount) {
    return std::max(pageCount - RankPaging::kTabs, 0);
}

}  // namespace

int RankExtent::PageCount() const {
    if (kind != RankKind::Integrate) return kOtherPages;
    return static_cast<int>((std::max<int64_t>(integrateTotal, 0) + kRankPageSize - 1) / kRankPageSize);
}

int64_t RankExtent::LastPlace() const {
    return kind == RankKind::Integrate ? integrateTotal : int64_t{kOtherPages} * kRankPageSize;
}

RankPaging ClickRankTab(RankPaging paging, int tab, RankExtent extent) {
    if (tab < 0 || tab >= RankPaging::kTabs) return paging;
    // A page is there while its first place is: with 91 places the tenth page holds one.
    const int64_t firstPlace = int64_t{paging.base + tab} * kRankPageSize + 1;
    if (firstPlace <= extent.LastPlace()) paging.tab = tab;
    return paging;
}

std::optional<RankPaging> FirstRankPage(RankPaging paging) {
    if (paging.Page() == 0) return std::nullopt;
    return RankPaging{};
}

std::optional<RankPaging> LeftRankPage(RankPaging paging) {
    if (paging.Page() == 0) return std::nullopt;
    if (paging.Page() - RankPaging::kTabs < paging.tab) paging.base = 0;
    else paging.base -= RankPaging::kTabs;
    return paging;
}

std::optional<RankPaging> RightRankPage(RankPaging paging, RankExtent extent) {
    const int pages = extent.PageCount();
    if (extent.kind != RankKind::Integrate) {
        if (paging.Page() + RankPaging::kTabs > pages - 1) return std::nullopt;
        paging.base += RankPaging::kTabs;
        return paging;
    }
    if (pages == 0) return std::nullopt;
    if (paging.Page() + RankPaging::kTabs >= pages - 1) {
        paging.base = LastBase(pages);
        paging.tab = pages - 1 - paging.base;
    } else {
        paging.base += RankPaging::kTabs;
    }
    return paging;
}

std::optional<RankPaging> LastRankPage(RankPaging paging, RankExtent extent) {
    const int pages = extent.PageCount();
    if (extent.kind != RankKind::Integrate) {
        if (paging.Page() >= pages - RankPaging::kTabs) return std::nullopt;
        paging.base = pages - RankPaging::kTabs;
        return paging;
    }
    if (pages == 0) return std::nullopt;
    paging.base = LastBase(pages);
    return paging;
}

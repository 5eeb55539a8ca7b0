#pragma once

#include <optional>

#include "dialog/common/PageTabs.h"
#include "net/msg/Rankings.h"

/// What paging knows of a ranking: the overall one has as many pages as its total fills, the others 50.
struct RankExtent {
    RankKind kind;
    int32_t integrateTotal;

    int PageCount() const;
    /// The place, from 1, that a page button's first place must lie below: the total, or 500.
    int64_t PlaceLimit() const;
};

// The moves of the page controls. Each gives the new paging, or nothing when the control does nothing; whatever it
// gives, the caller shows the shown page again.

/// Moves to tab `tab` while its page's first place is below the ranking's limit; else keeps the selection.
PageTabPlace ClickRankTab(PageTabPlace paging, int tab, RankExtent extent);
std::optional<PageTabPlace> FirstRankPage(PageTabPlace paging);
/// Five pages back with the same tab, or back to the first five.
std::optional<PageTabPlace> LeftRankPage(PageTabPlace paging);
/// Five pages on with the same tab; the overall ranking stops at its last five pages, on the last.
std::optional<PageTabPlace> RightRankPage(PageTabPlace paging, RankExtent extent);
/// The last five pages with the same tab.
std::optional<PageTabPlace> LastRankPage(PageTabPlace paging, RankExtent extent);

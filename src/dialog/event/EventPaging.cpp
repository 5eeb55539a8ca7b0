#include "dialog/event/EventPaging.h"

std::optional<EventPaging> EventPageBack(EventPaging paging) {
    if (paging.Page() == 0) return std::nullopt;
    if (paging.tab > 0) {
        --paging.tab;
    } else {
        paging.base -= EventPaging::kTabs;
        paging.tab = EventPaging::kTabs - 1;
    }
    return paging;
}

std::optional<EventPaging> EventPageOn(EventPaging paging, int lastPage) {
    if (paging.Page() >= lastPage) return std::nullopt;
    if (paging.tab < EventPaging::kTabs - 1) {
        ++paging.tab;
    } else {
        paging.base += EventPaging::kTabs;
        paging.tab = 0;
    }
    return paging;
}

std::optional<EventPaging> EventFivePagesBack(EventPaging paging) {
    if (paging.Page() == 0) return std::nullopt;
    if (paging.base == 0) return EventPaging{};
    paging.base -= EventPaging::kTabs;
    return paging;
}

std::optional<EventPaging> EventFivePagesOn(EventPaging paging, int lastPage) {
    if (lastPage - paging.Page() < EventPaging::kTabs) return std::nullopt;
    paging.base += EventPaging::kTabs;
    return paging;
}

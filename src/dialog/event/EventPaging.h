#pragma once

#include <optional>

/// Where one of the event dialog's two lists stands: five numbered page tabs show the pages `base` + 1 to `base` + 5,
/// and the tab `tab` is the page shown. Windows of tabs always begin at a multiple of five pages.
struct EventPaging {
    static constexpr int kTabs = 5;

    int base = 0;
    int tab = 0;

    int Page() const { return base + tab; }
    int FirstIndex(int pageSize) const { return Page() * pageSize; }
    bool operator==(const EventPaging&) const = default;
};

/// The last page of `count` entries, from 0; an empty list has page 0.
constexpr int LastEventPage(int count, int pageSize) {
    return count > 0 ? (count - 1) / pageSize : 0;
}

// The moves of the paging buttons: the new place, or nothing when the button does nothing.

/// One page back; from the first tab of a window to the last tab of the window before.
std::optional<EventPaging> EventPageBack(EventPaging paging);
/// One page on; from the last tab of a window to the first tab of the next.
std::optional<EventPaging> EventPageOn(EventPaging paging, int lastPage);
/// Five pages back with the same tab; in the first window, to the first page.
std::optional<EventPaging> EventFivePagesBack(EventPaging paging);
/// Five pages on with the same tab, only while the last page is at least five pages on.
std::optional<EventPaging> EventFivePagesOn(EventPaging paging, int lastPage);

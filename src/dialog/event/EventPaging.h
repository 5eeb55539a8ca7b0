#pragma once

#include <functional>
#include <optional>

#include "dialog/common/PageTabs.h"

/// The last page of `count` entries, from 0; an empty list has page 0.
constexpr int LastEventPage(int count, int pageSize) {
    return count > 0 ? (count - 1) / pageSize : 0;
}

// The moves of the paging buttons, whose windows of tabs begin at multiples of five pages: the new place, or nothing
// when the button does nothing.

/// One page back; from the first tab of a window to the last tab of the window before.
std::optional<PageTabPlace> EventPageBack(PageTabPlace paging);
/// One page on; from the last tab of a window to the first tab of the next.
std::optional<PageTabPlace> EventPageOn(PageTabPlace paging, int lastPage);
/// Five pages back with the same tab; in the first window, to the first page.
std::optional<PageTabPlace> EventFivePagesBack(PageTabPlace paging);
/// Five pages on with the same tab, only while the last page is at least five pages on.
std::optional<PageTabPlace> EventFivePagesOn(PageTabPlace paging, int lastPage);

/// One of the event dialog's paged lists: five page tabs that only show where it stands, and four arrows that move it
/// by one or by five pages.
class CEventPager final : public CUiComponent {
public:
    struct Setup {
        const char* tabs;  ///< Numbered 0 to 4.
        const char *back, *on, *fiveBack, *fiveOn;
        int pageSize;
    };

    CEventPager(CUiScope& owner, Setup setup) : CUiComponent(owner), m_setup(setup) {}

    /// Once the layout is loaded. `count` gives the list's length; `draw` shows the list again after each move.
    void Bind(std::function<int()> count, std::function<void()> draw);
    /// Of the first entry shown.
    int FirstIndex() const { return m_paging.Page() * m_setup.pageSize; }
    const PageTabPlace& Paging() const { return m_paging; }
    /// For the list's current length.
    void DrawTabs() const;

private:
    void Move(std::optional<PageTabPlace> paging);
    int LastPage() const { return LastEventPage(m_count(), m_setup.pageSize); }

    Setup m_setup;
    PageTabPlace m_paging;
    CPageTabs m_tabs{*this};
    std::function<int()> m_count = [] { return 0; };
    std::function<void()> m_draw;
};

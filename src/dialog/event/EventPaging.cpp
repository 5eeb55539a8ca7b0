/*
 * Works out where the paging arrows lead and applies it. The free functions take a place and
 * return the new one, or nothing when the arrow has no effect; CEventPager stores the result and
 * has the owner draw the list again.
 */
#include "dialog/event/EventPaging.h"

std::optional<PageTabPlace> EventPageBack(PageTabPlace paging) {
    if (paging.Page() == 0) return std::nullopt;
    if (paging.tab > 0) {
        --paging.tab;
    } else {
        // From base 5, tab 0 (page 5) this leads to base 0, tab 4 (page 4).
        paging.base -= PageTabPlace::kTabs;
        paging.tab = PageTabPlace::kTabs - 1;
    }
    return paging;
}

std::optional<PageTabPlace> EventPageOn(PageTabPlace paging, int lastPage) {
    // Greater-or-equal also stops a place left beyond the end by a list that has become shorter.
    if (paging.Page() >= lastPage) return std::nullopt;
    if (paging.tab < PageTabPlace::kTabs - 1) {
        ++paging.tab;
    } else {
        paging.base += PageTabPlace::kTabs;
        paging.tab = 0;
    }
    return paging;
}

std::optional<PageTabPlace> EventFivePagesBack(PageTabPlace paging) {
    if (paging.Page() == 0) return std::nullopt;
    if (paging.base == 0) return PageTabPlace{};
    paging.base -= PageTabPlace::kTabs;
    return paging;
}

std::optional<PageTabPlace> EventFivePagesOn(PageTabPlace paging, int lastPage) {
    // With last page 7, page 2 moves to 7, but page 3 stays, since only four pages follow it.
    if (lastPage - paging.Page() < PageTabPlace::kTabs) return std::nullopt;
    paging.base += PageTabPlace::kTabs;
    return paging;
}

void CEventPager::Bind(std::function<int()> count, std::function<void()> draw) {
    m_count = std::move(count);
    m_draw = std::move(draw);
    // Clicking a tab does nothing; the arrows alone change the page.
    m_tabs.Bind(m_setup.tabs, [](int) {});
    DrawTabs();
    OnClick(m_setup.back, [this] { Move(EventPageBack(m_paging)); });
    OnClick(m_setup.on, [this] { Move(EventPageOn(m_paging, LastPage())); });
    OnClick(m_setup.fiveBack, [this] { Move(EventFivePagesBack(m_paging)); });
    OnClick(m_setup.fiveOn, [this] { Move(EventFivePagesOn(m_paging, LastPage())); });
}

void CEventPager::DrawTabs() const {
    // Only a window that the arrows have moved on to greys the tabs past the last page; the first never does.
    m_tabs.Draw(m_paging.base, m_paging.tab, m_paging.base == 0 ? PageTabPlace::kTabs : LastPage() + 1);
}

void CEventPager::Move(std::optional<PageTabPlace> paging) {
    if (!paging) return;
    m_paging = *paging;
    // The tabs are not drawn here, so the owner's callback has to call DrawTabs itself.
    if (m_draw) m_draw();
}

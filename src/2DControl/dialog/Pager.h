#pragma once

#include <algorithm>

#include "2DControl/dialog/UiScope.h"

/// Shows a list a page at a time. Pages and items count from 0, and an empty list has one empty page.
class CPager final : public CUiComponent {
public:
    struct Setup {
        std::string previous = {};  ///< The buttons; each is disabled at its end of the list.
        std::string next = {};
        std::string label = {};  ///< Shows the page and the page count, from 1.
        std::string labelFormat = "%d/%d";
        bool wraps = false;  ///< The buttons go round and stay enabled.
        /// The label counts no pages for an empty list ("1/0"); the list still has its one page to stand on.
        bool emptyHasNoPages = false;
    };

    CPager(CUiScope& owner, int pageSize) : CUiComponent(owner), m_nPageSize(std::max(pageSize, 1)) {}

    /// Once the layout is loaded. `fill` shows the current page; it runs after every setter and every turn.
    void Bind(Setup setup, Action fill);

    /// Stays on the current page if it still exists, and goes to the last otherwise.
    void SetItemCount(size_t count);
    /// A page beyond either end means that end.
    void SetPage(int page);

    int GetPage() const { return m_nPage; }
    int GetPageCount() const;
    int GetPageSize() const { return m_nPageSize; }
    /// The item in a slot of the current page; nothing if the slot is empty.
    std::optional<size_t> ItemAt(int slot) const;

private:
    void Turn(int pages);

    int m_nPageSize;
    size_t m_nItems = 0;
    int m_nPage = 0;
    Setup m_setup;
    Action m_fill;
};

/*
 * Keeps the current page inside the list and maps its slots to items. Binding, a new item count
 * and a turn all end in SetPage, which clamps the page, refreshes buttons and label, and calls
 * `fill` last, so that `fill` can rely on GetPage and ItemAt.
 */
#include "2DControl/dialog/Pager.h"

#include "2DControl/controls/CtlLabel.h"

#include <algorithm>

void CPager::Bind(Setup setup, Action fill) {
    m_setup = std::move(setup);
    OnClick(m_setup.previous, [this] { Turn(-1); });
    OnClick(m_setup.next, [this] { Turn(1); });
    // On a first Bind `fill` is not stored yet, so this sets up only the buttons and the label;
    // the next setter or turn fills the page.
    SetPage(m_nPage);
    m_fill = std::move(fill);
}

int CPager::GetPageCount() const {
    // Rounds up: 21 items at 10 a page give 20 / 10 + 1 = 3, and 20 items give 2. Zero is handled
    // apart because the unsigned 0 - 1 would wrap round.
    return m_nItems == 0 ? 1 : static_cast<int>((m_nItems - 1) / static_cast<size_t>(m_nPageSize)) + 1;
}

std::optional<size_t> CPager::ItemAt(int slot) const {
    if (slot < 0 || slot >= m_nPageSize) return {};
    const auto item = static_cast<size_t>(m_nPage * m_nPageSize + slot);
    return item < m_nItems ? std::optional(item) : std::nullopt;
}

void CPager::SetItemCount(size_t count) {
    m_nItems = count;
    SetPage(m_nPage);
}

void CPager::SetPage(int page) {
    const int last = GetPageCount() - 1;
    m_nPage = std::clamp(page, 0, last);
    Resolve(m_setup.previous).SetEnabled(m_setup.wraps || m_nPage > 0);
    Resolve(m_setup.next).SetEnabled(m_setup.wraps || m_nPage < last);
    if (!m_setup.label.empty()) {
        const int shownCount = m_nItems == 0 && m_setup.emptyHasNoPages ? 0 : last + 1;
        Find<Ctl2D::CCtlLabel>(m_setup.label).SetTextF(m_setup.labelFormat, m_nPage + 1, shownCount);
    }
    if (m_fill) m_fill();
}

void CPager::Turn(int pages) {
    const int page = m_nPage + pages;
    // Adding the count keeps the remainder from going negative: back from page 0 of 3 is (-1 + 3)
    // % 3 = 2.
    SetPage(m_setup.wraps ? (page + GetPageCount()) % GetPageCount() : page);
}

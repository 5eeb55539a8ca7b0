/*
 * Pages through a list fetched piece by piece. The shown page is m_nPageBase, the page of the
 * first box, plus m_nSel, the chosen box; the handlers change these two and call ShowPage, which
 * fills the list from the cache or asks for the page.
 */
#include "dialog/angel/WishListPager.h"

#include <algorithm>

#include "2DControl/controls/CtlReportList.h"

using namespace Ctl2D;

CWishListPager::CWishListPager(CUiScope& owner, Setup setup, std::function<void(int32_t)> ask)
    : CUiComponent(owner), m_setup(std::move(setup)), m_ask(std::move(ask)) {}

void CWishListPager::Bind() {
    Find<CCtlReportList>(m_setup.list).With([this](CCtlReportList& list) {
        list.DeleteAllItems();
        for (int row = 0; row < m_setup.rows; ++row) list.InsertItem("");
    });
    m_boxes.Bind(m_setup.boxFormat, [this](int box) { OnBox(box); });
    OnClick(m_setup.first, [this] { OnFirst(); });
    OnClick(m_setup.back, [this] { OnBack(); });
    OnClick(m_setup.forward, [this] { OnForward(); });
    OnClick(m_setup.last, [this] { OnLast(); });
    ShowPage();
}

void CWishListPager::ShowPage() {
    m_nFirstRow = FirstRowOf(ShownPage());
    ShowBoxes();
    // OnPage stores a page as a whole, so its first row stands for all of them. Until an asked
    // page arrives the list keeps its old rows, and each further ShowPage asks again.
    if (m_cache.contains(m_nFirstRow)) return FillFromCache(ShownPage());
    m_asked.Begin(ShownPage());
    m_ask(ShownPage());
}

void CWishListPager::FillFromCache(int page) {
    Find<CCtlReportList>(m_setup.list).With([&](CCtlReportList& list) {
        for (int row = 0; row < m_setup.rows; ++row) {
            const auto cached = m_cache.find(FirstRowOf(page) + row);
            const WishRow shown = cached != m_cache.end() ? cached->second : WishRow{};
            const std::string* texts[] = {&shown.text1, &shown.text2, &shown.text3};
            for (int column = 0; column < m_setup.columns; ++column) list.SetItemText(row, column, *texts[column]);
        }
    });
}

// Keyed by the page that was asked for, which may no longer be the one shown.
void CWishListPager::OnPage(int page, int32_t total, std::span<const WishRow> rows) {
    m_nTotal = std::max(total, 0);
    const int64_t first = FirstRowOf(page);
    // A short page is padded: 3 rows for page 2 at 7 a page fill keys 14 to 20, the last four
    // blank, and the page counts as known.
    const int count = std::min(static_cast<int>(rows.size()), m_setup.rows);
    for (int row = 0; row < m_setup.rows; ++row)
        m_cache[first + row] = row < count ? rows[static_cast<size_t>(row)] : WishRow{};
    ShowBoxes();
    if (page == ShownPage()) FillFromCache(page);
}

void CWishListPager::ShowBoxes() {
    m_boxes.Draw(m_nPageBase, m_nSel, PageCount());
}

void CWishListPager::OnBox(int box) {
    // At 7 rows a page, with page 6 shown in box 1, a click on box 3 tests 14 + 42 < m_nTotal:
    // page 8 needs at least 57 rows.
    if (FirstRowOf(box - m_nSel) + m_nFirstRow < m_nTotal) m_nSel = box;
    ShowPage();
}

void CWishListPager::OnFirst() {
    if (ShownPage() != 0) m_nSel = m_nPageBase = 0;
    ShowPage();
}

void CWishListPager::OnBack() {
    if (ShownPage() != 0) m_nPageBase = m_nPageBase < kBoxes ? 0 : m_nPageBase - kBoxes;
    ShowPage();
}

void CWishListPager::OnForward() {
    // Of 12 pages, page 3 moves to 8; from there 13 is past the end, so the boxes cover 7 to 11
    // and page 11 is chosen.
    if (ShownPage() + kBoxes < PageCount() - 1) {
        m_nPageBase += kBoxes;
    } else {
        ToLastBoxes();
        m_nSel = PageCount() - 1 - m_nPageBase;
    }
    ShowPage();
}

void CWishListPager::OnLast() {
    ToLastBoxes();
    ShowPage();
}

void CWishListPager::ToLastBoxes() {
    m_nPageBase = std::max(PageCount() - kBoxes, 0);
    // PageCount is 1 even for an empty list, as (0 - 1) / 7 + 1 is 1, so the box does not fall
    // below 0.
    m_nSel = std::min(m_nSel, PageCount() - 1 - m_nPageBase);
}

#pragma once

#include <functional>
#include <map>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/common/PageTabs.h"
#include "net/msg/Angel.h"

/// The pages of a public list of wishes, shown through five numbered boxes and four buttons that jump to the first
/// page or by five pages. Each page that arrives is kept, so a page seen once is not asked for again.
class CWishListPager final : public CUiComponent {
public:
    struct Setup {
        std::string list;
        std::string boxFormat;  ///< Of the five page boxes, numbered 0 to 4.
        std::string first, back, forward, last;
        int rows;     ///< On each page.
        int columns;  ///< Shown of each row's three texts.
    };
    static constexpr int kBoxes = CPageTabs::kTabs;

    /// `ask` requests a page, counted from 0.
    CWishListPager(CUiScope& owner, Setup setup, std::function<void(int32_t)> ask);

    /// Once the layout is loaded: binds the controls and asks for the first page.
    void Bind();
    /// The answer to the oldest page asked for; replies come in the order of the requests. A refused page keeps the
    /// rows shown and stays unknown, and so does one that comes after it was given up.
    template <class Ack>
    void OnReply(const Ack& ack) {
        Awaited awaited = Awaited::Unasked;
        const std::optional<int32_t> page = m_asked.Take(&awaited);
        if (ack.result == 0 && awaited != Awaited::Late) OnPage(page.value_or(ShownPage()), ack.total, ack.rows);
    }

    int ShownPage() const { return m_nPageBase + m_nSel; }
    int64_t FirstRowOf(int page) const { return int64_t{page} * m_setup.rows; }
    int PageCount() const { return (m_nTotal - 1) / m_setup.rows + 1; }

private:
    /// The rows of `page`.
    void OnPage(int page, int32_t total, std::span<const WishRow> rows);
    void ShowPage();
    void FillFromCache(int page);
    void ShowBoxes();
    void OnBox(int box);
    void OnFirst();
    void OnBack();
    void OnForward();
    void OnLast();
    /// The last five pages, or all when there are fewer; the shown page stays one that exists.
    void ToLastBoxes();

    Setup m_setup;
    std::function<void(int32_t)> m_ask;
    CPageTabs m_boxes{*this};
    /// By row, from 0; a server's total may put rows past the reach of 32 bits.
    std::map<int64_t, WishRow> m_cache;
    CAwaitedAnswers<int32_t> m_asked;  ///< The pages asked for and not yet arrived.
    int m_nSel = 0;
    int64_t m_nFirstRow = 0;
    int m_nPageBase = 0;
    int32_t m_nTotal = 0;
};

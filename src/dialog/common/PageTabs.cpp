/*
 * Binds five buttons by numbered name and relabels them for the page range it is given; it keeps
 * no page position.
 */
#include "dialog/common/PageTabs.h"

using namespace Ctl2D;

void CPageTabs::Bind(std::string_view format, std::function<void(int tab)> clicked) {
    m_tabs.clear();
    for (int tab = 0; tab < kTabs; ++tab) {
        m_tabs.push_back(Find<CCtlButton>(Format(format, tab)));
        m_tabs.back().With([](CCtlButton& button) { button.SetShadow(OutlineKind::Thin, kShadowColor); });
    }
    OnClickEach(format, kTabs, std::move(clicked));
}

void CPageTabs::Draw(int base, int selected, int pageCount) const {
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab) {
        const int number = base + tab + 1;
        m_tabs[static_cast<size_t>(tab)].With([&](CCtlButton& button) {
            button.SetText(Format("%d", number));
            button.SetChecked(tab == selected);
            // Selection wins over grey: with base 5, selected 0 and 7 pages, tab 6 is selected, 7
            // normal and 8 to 10 grey.
            button.SetTextColor(tab == selected ? kSelectedColor : number > pageCount ? kPastEndColor : kNormalColor);
        });
    }
}

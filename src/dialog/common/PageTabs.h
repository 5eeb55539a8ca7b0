#pragma once

#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/UiScope.h"

/// Where a list paged by five page tabs stands: the tabs show the pages `base` + 1 to `base` + 5, and the tab `tab` is
/// the page shown.
struct PageTabPlace {
    static constexpr int kTabs = 5;

    int base = 0;
    int tab = 0;

    int Page() const { return base + tab; }
    bool operator==(const PageTabPlace&) const = default;
};

/// Five numbered page tabs: the pages `base` + 1 to `base` + 5, one of them selected, those past the last page grey.
/// Which page a click or a paging button leads to is the owner's; the tabs only report the click and draw.
class CPageTabs final : public CUiComponent {
public:
    static constexpr int kTabs = PageTabPlace::kTabs;
    static constexpr Color kNormalColor = 0xFFFFFCA5, kSelectedColor = 0xFFFF7E00, kPastEndColor = 0xFFC4C4C4;
    static constexpr Color kShadowColor = 0xFF5E242A;

    explicit CPageTabs(CUiScope& owner) : CUiComponent(owner) {}

    /// Once the layout is loaded: the tabs named `format` with 0 to 4, outlined; `clicked` gets the tab's index.
    void Bind(std::string_view format, std::function<void(int tab)> clicked);
    /// `pageCount` counts the pages that exist; the tab of page `pageCount` + 1 and after are grey.
    void Draw(int base, int selected, int pageCount) const;

private:
    std::vector<CtlHandle<Ctl2D::CCtlButton>> m_tabs;
};

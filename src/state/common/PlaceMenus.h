#pragma once

#include <set>

#include "2DControl/dialog/UiScope.h"

namespace Ctl2D {
class CCtlPopMenu;
}

/// The venue menu leads to the dance, shop, house and play-zone places; the information menu to the family, the
/// awards, the wedding, the rankings and the options.
enum class PlaceMenu { Venue, Info };

struct PlaceEntry {
    PlaceMenu menu;
    int index;
    auto operator<=>(const PlaceEntry&) const = default;
};

/// The two pop-up menus of places that the hall and its room-list view open from their buttons.
class CPlaceMenus final : public CUiComponent {
public:
    static constexpr int kVenueEntries = 4, kInfoEntries = 5;

    using Choice = std::function<void(PlaceEntry)>;

    explicit CPlaceMenus(CUiScope& screen) : CUiComponent(screen) {}

    /// Under the button whose click opens it (at the menus' fixed place without one); `disabled` entries are shown
    /// grey. A click on an entry reports it and closes the menu.
    void Open(PlaceMenu menu, const std::set<PlaceEntry>& disabled, Choice choice);
};

/// Shows a pop-up menu under the button whose click opens it, or at the menu's fixed place without one.
void ShowPopMenu(const CtlHandle<Ctl2D::CCtlPopMenu>& menu);

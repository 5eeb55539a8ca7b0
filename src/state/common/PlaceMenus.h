#pragma once

#include <set>

#include "2DControl/dialog/UiScope.h"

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

    /// At the menus' fixed place, with the other menu hidden; `disabled` entries are shown grey. A click on an entry
    /// reports it and closes the menu.
    void Open(PlaceMenu menu, const std::set<PlaceEntry>& disabled, Choice choice);
};

/*
 * Builds both pop-up menus from one layout, wires the entries of the requested one to the caller's
 * choice and shows it in place of the other.
 */
#include "state/common/PlaceMenus.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

void CPlaceMenus::Open(PlaceMenu menu, const std::set<PlaceEntry>& disabled, Choice choice) {
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu("StateCommunityHall\\PopMenu.xml");
    const bool venue = menu == PlaceMenu::Venue;
    const int count = venue ? kVenueEntries : kInfoEntries;
    for (int index = 0; index < count; ++index) {
        const PlaceEntry entry{menu, index};
        // Controls are found by name, Apply_Pop0 to Apply_Pop3 or Formal_Pop0 to Formal_Pop4. The
        // handler holds copies of `choice` and `entry` because it runs after this call has
        // returned.
        OnClick(Format(venue ? "Apply_Pop%d" : "Formal_Pop%d", index), [choice, entry] {
            choice(entry);
        }).SetEnabled(!disabled.contains(entry));
    }
    // Every screen opens them at the same place, below the right end of its bar, whichever button was clicked.
    const auto shown = Find<CCtlPopMenu>(venue ? "Apply_Pop_Menu" : "Formal_Pop_Menu");
    shown.Call(&CCtlPopMenu::ResetPosition);
    shown.SetActive(true);
    Find(venue ? "Formal_Pop_Menu" : "Apply_Pop_Menu").SetVisible(false);
}

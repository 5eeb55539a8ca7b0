#include "state/common/PlaceMenus.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"

using namespace Ctl2D;

namespace {

/// The button whose click opens a menu still holds the mouse, and the pointer is on it; a menu opened otherwise has
/// none.
const CSpriteWindow* ClickedButton() {
    const CSpriteWindow* holder = CSpriteWindow::GetFocusHolder();
    const Point mouse = CInputMgrDInput::Get().GetMousePos();
    const Vec2 pointer{static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
    return holder && dynamic_cast<const CCtlButton*>(holder) && holder->HitTest(pointer) ? holder : nullptr;
}

}  // namespace

void CPlaceMenus::Open(PlaceMenu menu, const std::set<PlaceEntry>& disabled, Choice choice) {
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu("StateCommunityHall\\PopMenu.xml");
    const bool venue = menu == PlaceMenu::Venue;
    const int count = venue ? kVenueEntries : kInfoEntries;
    for (int index = 0; index < count; ++index) {
        const PlaceEntry entry{menu, index};
        OnClick(Format(venue ? "Apply_Pop%d" : "Formal_Pop%d", index), [choice, entry] {
            choice(entry);
        }).SetEnabled(!disabled.contains(entry));
    }
    ShowPopMenu(Find<CCtlPopMenu>(venue ? "Apply_Pop_Menu" : "Formal_Pop_Menu"));
    Find(venue ? "Formal_Pop_Menu" : "Apply_Pop_Menu").SetVisible(false);
}

void ShowPopMenu(const CtlHandle<CCtlPopMenu>& menu) {
    menu.With([](CCtlPopMenu& popup) {
        if (const CSpriteWindow* button = ClickedButton()) return popup.MoveUnder(*button);
        popup.ResetPosition();
    });
    menu.SetActive(true);
}

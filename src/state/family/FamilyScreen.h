#pragma once

#include "base/Math.h"
#include "data/family/FamilyMgr.h"
#include "state/common/CohabitExchange.h"
#include "state/common/PlaceMenus.h"
#include "state/common/Screen.h"
#include "system/HallCodes.h"

/// What the family centre, the family room and the family shop share: the menus of the hall's places, invitations
/// into a love house, the one way out, the centre's tab to come back to and the refusal of what needs a family.
///
/// A screen leaves once: its closing transitions run, then the next screen is asked for, with no box and no fade. The
/// love house and the player's own house are reached through the hall.
class CFamilyScreen : public CScreen {
public:
    /// What differs between the three screens.
    struct Traits {
        /// The next screen's background is asked for too.
        bool changesBackground = true;
        /// The way into a love house fades the screen out behind an empty box.
        bool fadesIntoHouse = false;
        /// The information menu's second entry opens the exchange of awards; elsewhere it is grey.
        bool offersAwards = false;
        /// Where the centre finds the tab to open when the player comes from this screen; none for the centre.
        FamilyCentreTab CFamilyMgr::*centreTab = nullptr;
    };

    /// How the own figure stands in "AvatarShow".
    struct OwnFigureView {
        Vec3 offset;
        float scale;
        float yaw;
    };

    /// A formal member; otherwise the player is told that they have no family.
    bool RefuseWithoutFamily();

protected:
    explicit CFamilyScreen(Traits traits) : m_traits(traits) {}

    /// Starts the closing transitions and gives the one that the request waits for.
    virtual EffectRef<> StartClosing() = 0;
    /// Right before the closing transitions.
    virtual void OnExit() {}

    /// The menus' buttons, once the layout is loaded.
    void BindPlaceMenus();
    /// The own figure in "AvatarShow", dancing.
    void ShowOwnAvatar(const OwnFigureView& framing);

    void ExitTo(StateId next) { Exit(next, HallCode::kNone, false); }
    /// To the hall, which takes the trip `code`.
    void ExitToHall(int32_t code) { Exit(StateId::CommunityHall, code, false); }
    /// Through the hall, which takes the trip `code` and passes the player on to `next`.
    void ExitThroughHall(StateId next, int32_t code) { Exit(next, code, true); }
    /// To the centre, which opens `tab`.
    void ExitToCentre(FamilyCentreTab tab);

    void PreLoad() override;
    void Leave() override;

private:
    void Exit(StateId next, int32_t code, bool throughHall, bool intoHouse = false);
    void OnPlaceEntry(PlaceEntry entry);

    Traits m_traits;
    CPlaceMenus m_menus{*this};
    CCohabitExchange m_cohabitation{*this, CohabitVenue::Family};
};

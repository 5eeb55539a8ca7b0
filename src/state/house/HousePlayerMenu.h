#pragma once

#include <array>
#include <memory>
#include <vector>

#include "2DControl/dialog/UiScope.h"
#include "net/msg/LoveHouse.h"
#include "state/common/PlayerMenu.h"

class CLoveHouseResidents;
class CSceneActor;

/// The menu that a click on a resident opens in the love house, and what its entries do: the card, the baby card,
/// whispering, friends, the blacklist, mail and the couple certificate.
class CHousePlayerMenu final : public CUiComponent {
public:
    CHousePlayerMenu(CUiScope& screen, CLoveHouseResidents& residents);

    /// A right click on a figure; only the residents' count. Of the clicks of one frame, the figure nearest to the
    /// camera opens the menu.
    void OnResidentClick(const CSceneActor& actor);
    /// Whom the menu was last opened for.
    const std::string& GetTarget() const { return m_target; }

    /// The mail that a card's mail request opened has closed.
    CDelegateList<> OnCardMailClosed;

private:
    void Update() override;
    /// Hears the clicks on each figure, also once one has been built anew.
    void ListenToFigures();
    void ShowPlayerMenu();
    /// Starts a line to the player, unless that is the own one.
    void OnWhisperClick(const std::string& name);

    CLoveHouseResidents& m_residents;
    CPlayerMenu m_menu{*this, kLoveHouseMenu};
    std::vector<uint8_t> m_picks;
    std::string m_target;
    /// Lapses when the figure that was listened to has gone.
    std::array<std::weak_ptr<const void>, kResidentCount> m_listening;
};

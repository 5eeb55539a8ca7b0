#pragma once

#include "2DControl/dialog/UiScope.h"

class CLoveHouseResidents;

/// The menu that a click on a resident opens in the love house, and what its entries do.
class CHousePlayerMenu final : public CUiComponent {
public:
    CHousePlayerMenu(CUiScope& screen, CLoveHouseResidents& residents) : CUiComponent(screen), m_residents(residents) {}

private:
    CLoveHouseResidents& m_residents;
};

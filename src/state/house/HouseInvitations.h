#pragma once

#include "2DControl/dialog/UiScope.h"

class CLoveHouseResidents;

/// What one resident asks of the other in the love house: interaction motions and their playing, couple applications,
/// ring changes and the photo booth.
class CHouseInvitations final : public CUiComponent {
public:
    CHouseInvitations(CUiScope& screen, CLoveHouseResidents& residents)
        : CUiComponent(screen), m_residents(residents) {}

private:
    CLoveHouseResidents& m_residents;
};

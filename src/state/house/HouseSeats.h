#pragma once

#include "2DControl/dialog/UiScope.h"

class CLoveHouseResidents;
class CStageScene;

/// Walking in the love house and its furniture: the arrows walk the own figure and tell the housemate, the
/// housemate's steps are played back, and the bed and the sofa seat the residents. The scene's objects light up under
/// the pointer and open what they stand for.
class CHouseSeats final : public CUiComponent {
public:
    CHouseSeats(CUiScope& screen, CLoveHouseResidents& residents);

    /// Once the scene stands.
    void Attach(CStageScene& scene);

private:
    CLoveHouseResidents& m_residents;
    CStageScene* m_pScene = nullptr;
};

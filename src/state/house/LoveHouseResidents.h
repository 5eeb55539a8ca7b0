#pragma once

#include "2DControl/dialog/UiScope.h"

class CSceneActor;
class CStageScene;

/// The two residents of the love house, by resident number: each one's figure with its pet, baby and elf, and the card
/// over its head. They follow the love-house data as the housemate comes, goes, re-dresses and changes badges.
class CLoveHouseResidents final : public CUiComponent {
public:
    explicit CLoveHouseResidents(CUiScope& screen);
    ~CLoveHouseResidents() override;

    /// Once the scene stands; without a scene no figure is built.
    void Build(CStageScene& scene);
    /// The figure of a resident number; null for one that is not in the house.
    CSceneActor* Actor(uint8_t resident) const;
};

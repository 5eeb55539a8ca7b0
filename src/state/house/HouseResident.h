#pragma once

#include "2DControl/dialog/UiScope.h"

class CSceneActor;
class CStageScene;

/// The own figure of a house screen: the walking actor with its pet, baby and aura, and the card over its head (name,
/// level, title or badges, honours, family, plant marks, item packs). It keeps both current as the own record, the
/// pets, the worn items and the title change. The love house holds one for each resident.
class CHouseResident final : public CUiComponent {
public:
    explicit CHouseResident(CUiScope& screen);
    ~CHouseResident() override;

    /// Once the scene stands: the card's widgets, then the avatar, at the place where the last one stood.
    void Build(CStageScene& scene);
    /// From the screen's full-screen catcher: the arrow keys walk the figure.
    void OnWalkKey(int key, bool down);
    /// Null until the own record has come.
    CSceneActor* Actor() const;

private:
    void Update() override;
};

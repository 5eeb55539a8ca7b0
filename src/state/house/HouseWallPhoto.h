#pragma once

#include "2DControl/dialog/UiScope.h"

class CStageScene;

/// The couple's photo on the love house's wall, drawn from the photo that the house keeps.
class CHouseWallPhoto final : public CUiComponent {
public:
    explicit CHouseWallPhoto(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the scene stands.
    void Attach(CStageScene& scene) { m_pScene = &scene; }

private:
    CStageScene* m_pScene = nullptr;
};

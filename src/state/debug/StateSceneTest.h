#pragma once

#include <memory>

#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "system/render/FreeCamera.h"

/// A developer's screen for looking at effects on a stage. Entering it reloads them all, and E plays the preview.
class CStateSceneTest final : public IState {
private:
    void Initialize() override;
    void MainStep() override;
    void RenderScene() override;
    void Leave() override;

    std::unique_ptr<CStageScene> m_pStage;
    std::unique_ptr<CFreeCamera> m_pCamera;
    uint32_t m_nEffectStamp = 0;
};

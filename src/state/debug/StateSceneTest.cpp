/*
 * Puts one stage under a free camera, steps the effects on a timer and turns held keys into a
 * preview effect and sounds. The camera manager is handed a raw pointer while m_pCamera keeps
 * ownership, so leaving clears the manager before the stage goes.
 */
#include "state/debug/StateSceneTest.h"

#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/effect/Effect3DMgr.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"

namespace {

constexpr int32_t kScene = 1;
constexpr uint32_t kEffectStepMs = 10;

struct KeySound {
    uint8_t key;
    int sound;
};
constexpr KeySound kKeySounds[] = {{kKeyUp, 0}, {kKeyDown, 0}, {kKeyLeft, 1}, {kKeyRight, 2}};

}  // namespace

void CStateSceneTest::Initialize() {
    CEffect3DMgr::Get().LoadAll();
    m_pStage = std::make_unique<CStageScene>(kScene);
    CSceneMgr::Get().GetRoot().AddChild(m_pStage->GetNode());
    m_pCamera = std::make_unique<CFreeCamera>();
    CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    m_nEffectStamp = LocalTime().Now();
}

void CStateSceneTest::MainStep() {
    m_pStage->Update();
    // At most one effect step runs per call, however much time has passed since the stamp.
    if (LocalTime().CheckElapsed(m_nEffectStamp, kEffectStepMs, true)) CEffect3DMgr::Get().Update();

    const CInputMgrDInput& input = CInputMgrDInput::Get();
    const auto isDown = [&input](uint8_t key) { return input.IsKeyDown(key) || input.WasKeyDown(key); };
    if (isDown(kKeyE)) CEffect3DMgr::Get().PlayPreview();
    // Rows are tested independently, so keys held together each play their sound.
    for (const KeySound& row : kKeySounds) {
        if (isDown(row.key)) PlaySE(row.sound);
    }
}

void CStateSceneTest::RenderScene() {
    CEffect3DMgr::Get().Render(EffectPass::AfterScene);
}

void CStateSceneTest::Leave() {
    CCameraMgr::Get().ClearCamera();
    m_pStage.reset();
}

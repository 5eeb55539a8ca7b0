#pragma once

#include <memory>

#include "2DControl/dialog/UiScope.h"
#include "system/effect/EffectHandle.h"
#include "system/render/Camera.h"

class CPlayCast;
class CReplayHearts;

/// The partner mode's closing photo, as a replay shows it: each couple poses alone in the middle of the stage before
/// the photo cameras, the partners step and turn to each other, and a frame is laid over the picture. The other modes
/// share its fixed camera, to which every recorded action turns. Main thread.
class CReplayPhotoScene {
public:
    /// The frame dialogs open in `screen`'s host.
    explicit CReplayPhotoScene(CUiScope& screen) : m_screen(screen) {}
    ~CReplayPhotoScene();

    void LoadCameras();

    /// A couple poses: everyone else leaves the stage, and the two stand side by side facing the front. A number that
    /// is no couple of the hearts only clears the stage.
    void Pose(size_t couple, CPlayCast& cast, const CReplayHearts& hearts);
    /// The photo camera takes over.
    void StartPhotoCamera();
    /// `frame` 0 to 2, over the stage until the scene changes.
    void ShowFrame(int frame);
    /// A recorded action of a slot's dancer: the fixed camera again, no frame, and a partner's step of the pose.
    void OnAction(uint8_t slot, uint8_t action, uint8_t index, CPlayCast& cast, const CReplayHearts& hearts);

    const CEffectHandle* GetHeartEffect() const { return m_pHeartEffect.get(); }

private:
    void UseCamera(CCamera& camera);
    void CloseFrame();
    void PlayHeartEffect();

    CUiScope& m_screen;
    std::unique_ptr<CCamera> m_pFixed, m_pTakePhoto, m_pSide;
    /// The couple's last pose is seen from the side.
    bool m_bSideView = false;
    std::unique_ptr<CEffectHandle> m_pHeartEffect;
};

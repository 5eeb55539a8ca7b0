/*
 * Stages the photo of one couple at a time by moving the dancers, switching cameras and opening a
 * photo frame. Pose clears the stage and puts the couple at its starting places, which OnAction
 * then adjusts from a table as each partner's action arrives. The hearts serve only to translate
 * between player slots and couple positions. The side-view flag links the calls: OnAction sets it,
 * and StartPhotoCamera and the next Pose choose their camera by it.
 */
#include "state/play/ReplayPhotoScene.h"

#include <optional>

#include "dialog/house/PhotoFrameDlg.h"
#include "state/play/PlayCast.h"
#include "state/play/ReplayHearts.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/CameraSets.h"

namespace {

constexpr Vec3 kFixedEye{-2, 67, -161}, kFixedTarget{-2, 38, 21};
constexpr std::string_view kTakePhotoCamera = "Couple\\TakePhoto.cv", kSideCamera = "Couple\\lovertest.cv";
// Below the stage and, at z -500, behind the fixed camera, whose eye is at z -161 and looks
// towards positive z.
constexpr Vec3 kOffStage{0, -500, -500};
/// Where the partners of a posing couple stand, by gender.
constexpr float kMaleX = 20, kFemaleX = -20;
constexpr int kHeartEffect = 19;
constexpr EffectPlacement kHeartEffectPlace{.position = {0, 45, 10}, .scale = {30, 30, 30}};

/// A partner's step in a couple's pose: a shift along x, or a place and a facing.
struct PoseStep {
    uint8_t action;
    std::optional<uint8_t> index;  ///< None for any.
    size_t partner;                ///< 0 the first, 1 the second.
    float shift = 0;
    std::optional<Vec3> place = {};  ///< x and z; y stays.
    float facing = 0;
    bool heartEffect = false;
    bool sideView = false;
};

// No two rows share action, index and partner, so an action applies at most one. A combination
// without a row, such as action 14 with index 1 for the first partner, leaves the dancer in place.
constexpr PoseStep kPoseSteps[] = {
    {.action = 14, .index = 0, .partner = 0, .shift = -15},
    {.action = 14, .index = 0, .partner = 1, .shift = -15},
    {.action = 14, .index = 1, .partner = 1, .shift = -40},
    {.action = 15, .index = 0, .partner = 0, .shift = 3.5f},
    {.action = 15, .index = 0, .partner = 1, .shift = -3.5f},
    {.action = 15, .index = 1, .partner = 1, .shift = -40},
    {.action = 16, .index = 0, .partner = 0, .shift = 5, .heartEffect = true},
    {.action = 16, .index = 1, .partner = 0, .shift = 5, .heartEffect = true},
    {.action = 16, .index = 1, .partner = 1, .shift = -35},
    {.action = 38, .index = {}, .partner = 0, .place = Vec3{-29.958f, 0, -20}, .facing = -90},
    {.action = 38, .index = {}, .partner = 1, .place = Vec3{4.5f, 0, -20}, .facing = 90},
    {.action = 39, .index = {}, .partner = 0, .place = Vec3{-28.406f, 0, 30}, .facing = -90, .sideView = true},
    {.action = 39, .index = {}, .partner = 1, .place = Vec3{12.196f, 0, 30}, .facing = 90, .sideView = true},
    {.action = 40, .index = {}, .partner = 0, .place = Vec3{-23.87f, 0, -10}, .facing = -90},
    {.action = 40, .index = {}, .partner = 1, .place = Vec3{10.663f, 0, -10}, .facing = 90},
};

}  // namespace

CReplayPhotoScene::~CReplayPhotoScene() = default;

void CReplayPhotoScene::LoadCameras() {
    m_pFixed = std::make_unique<CCamera>(kFixedEye, kFixedTarget);
    const CPackScope pack(kCameraPack);
    m_pTakePhoto = std::make_unique<CCamera>(kTakePhotoCamera);
    m_pSide = std::make_unique<CCamera>(kSideCamera);
}

// The same camera objects serve photo after photo, so each starts over before it takes the view.
// This class keeps ownership.
void CReplayPhotoScene::UseCamera(CCamera& camera) {
    camera.Restart();
    CCameraMgr::Get().ChangeCamera(&camera);
}

void CReplayPhotoScene::CloseFrame() {
    m_screen.Dialogs().Dismiss<CPhotoFrameDlg>();
}

void CReplayPhotoScene::Pose(size_t couple, CPlayCast& cast, const CReplayHearts& hearts) {
    if (CCamera* camera = m_bSideView ? m_pSide.get() : m_pFixed.get()) UseCamera(*camera);
    CloseFrame();
    m_pHeartEffect.reset();
    // Names go with their dancers, which would otherwise be drawn where those off the stage are seen from behind.
    for (size_t i = 0; i < cast.Count(); ++i) {
        cast.Dancer(i).m_vBasePos = kOffStage;
        cast.Dancer(i).m_pNameWindow.SetVisible(false);
    }
    // Checked only after the stage is cleared, so a couple out of range leaves it empty.
    if (couple >= CReplayHearts::kCouples) return;
    for (size_t partner = 0; partner < 2; ++partner) {
        CStageDancer* dancer = cast.DancerOfSlot(hearts.SlotAt(couple, partner));
        if (!dancer) continue;
        dancer->m_vBasePos = {dancer->m_bMale ? kMaleX : kFemaleX, 0, 0};
        // An earlier action may have left the dancer turned by 90 degrees.
        dancer->m_fFacing = 0;
        dancer->m_pNameWindow.SetVisible(true);
    }
}

void CReplayPhotoScene::StartPhotoCamera() {
    if (CCamera* camera = m_bSideView ? m_pSide.get() : m_pTakePhoto.get()) UseCamera(*camera);
}

void CReplayPhotoScene::ShowFrame(int frame) {
    m_screen.Open<CPhotoFrameDlg>(frame);
}

void CReplayPhotoScene::PlayHeartEffect() {
    m_pHeartEffect = std::make_unique<CEffectHandle>();
    m_pHeartEffect->PlayAt(kHeartEffect, kHeartEffectPlace, EffectClass::Always);
}

void CReplayPhotoScene::OnAction(uint8_t slot, uint8_t action, uint8_t index, CPlayCast& cast,
                                 const CReplayHearts& hearts) {
    // The latest action alone decides the side view. Even a side-view pose is first seen through
    // the fixed camera.
    m_bSideView = false;
    if (m_pFixed) UseCamera(*m_pFixed);
    CloseFrame();
    const std::optional<CReplayHearts::Partner> partner = hearts.FindPartner(slot);
    CStageDancer* dancer = cast.DancerOfSlot(slot);
    if (!partner || !dancer) return;
    for (const PoseStep& step : kPoseSteps) {
        if (step.action != action || step.partner != partner->partner || (step.index && *step.index != index)) continue;
        // A place can be applied twice with the same result, but shifts add up, so they count on
        // Pose having reset x: a male first partner at 20 goes to 5 with action 14, index 0. Since
        // y is kept, a dancer that Pose left off the stage stays below it.
        if (step.place) {
            dancer->m_vBasePos.x = step.place->x;
            dancer->m_vBasePos.z = step.place->z;
            dancer->m_fFacing = step.facing;
        } else {
            dancer->m_vBasePos.x += step.shift;
        }
        if (step.heartEffect) PlayHeartEffect();
        if (step.sideView) m_bSideView = true;
    }
}

#include "state/play/VQStage.h"

#include "data/room/RoomData.h"
#include "note/keyseq/VQRules.h"
#include "state/play/StateGamePlayVQ.h"
#include "system/render/CameraMgr.h"

namespace {

constexpr int32_t kMaxDancers = 6, kSmallGroup = 3;
/// The families' duel has a set of its own; the looping list follows every set, by the stage's formation.
constexpr int kFamilyCameraSet = 3, kLoopingCameraSet = 76;

}  // namespace

int VQCameraSetOf(int32_t scene, int32_t players) {
    if (players > kMaxDancers) return 0;
    const int large = players > kSmallGroup ? 1 : 0;
    if (scene >= 3 && scene <= 10) return 2 * scene + 4 + large;
    if (scene == 12 || scene == 13) return 26 + large;
    if (scene >= 14 && scene <= 31) return 2 * scene + large;
    if (scene == 32 || scene == 33) return 64 + large;
    if (scene == 34) return 68 + large;
    if (scene == 256) return 70 + large;
    if (scene == 257) return 72 + large;
    if (large) return 0;
    return players == 1 ? 6 : 1;
}

bool HasPetIntroCameras(int32_t scene, int32_t players) {
    return players <= kMaxDancers && (scene < 31 || scene > 34);
}

void CStateGamePlay_VQ::LoadStage() {
    const CRoomData& room = CRoomData::Get();
    const auto players = static_cast<int32_t>(m_pCast ? m_pCast->Count() : 0);
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.ClearCameras();
    const int set = VQCameraSetOf(room.m_nScene, players);
    if (m_nVariant == 9) cameras.LoadCameraSet(kFamilyCameraSet);
    else if (IsPetVariant(m_nVariant) && HasPetIntroCameras(room.m_nScene, players)) cameras.LoadPetIntroCameras(set);
    else cameras.LoadCameraSet(set);
    cameras.LoadCameraSet(kLoopingCameraSet + room.m_nFormation);
    cameras.StartStageCameras();
}

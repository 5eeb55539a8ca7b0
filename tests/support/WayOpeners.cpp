/*
 * Opens dialogs on the screen that stands, with made-up data where they need it, in place of the
 * message or timer that would bring them. An opener that calls Open on the current state needs a
 * state to be current by then. Some first fill shared data, such as the grow log, the security
 * password or the friend queue, and do not put it back afterwards. The last function opens nothing
 * and saves a replay file instead.
 */
#include "support/WayOpeners.h"

#include <cstdint>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/QelUIMgr.h"
#include "data/house/GrowLog.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/security/SecurityPassword.h"
#include "dialog/boss/TheBossDlg.h"
#include "dialog/chat/SuperCallDlg.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "dialog/lobby/FriendDlgs.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/plant/GetPlantDlg.h"
#include "dialog/plant/LingquDlg.h"
#include "dialog/star/ManufactureDlg.h"
#include "dialog/virus/VirusDlg.h"
#include "dialog/wedding/CertificateDlg.h"
#include "dialog/wedding/IntimateFriendDlg.h"
#include "net/msg/RoomTypes.h"
#include "sample/music/Catalogue.h"
#include "state/ReplayTestFiles.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/PlayRecorder.h"
#include "state/star/StateSuperStar.h"
#include "system/render/UIPicMgr.h"

void OpenPetOutingResult() {
    constexpr int32_t kCloth = 101133, kCookie = 1090000;
    CStateMgr::Get().GetCurrentState()->Open<CRiskResultDlg>(std::vector<int32_t>{kCloth, kCookie});
}

void OpenPlayTimeNotice() {
    CQelUIMgr::Get().ShowPlayTimeNotice("您累计在线时间已满3小时，请您下线休息，做适当身体活动。");
}

namespace {

/// What the single house opens once its plant has ripened: it works on its own plant, whose pictures it has.
template <class Dialog, class... Args>
void OpenOwnPlantDialog(Args... args) {
    // The log and the pictures are set before the dialog opens, since the dialog works on the
    // plant that the log holds. The log is shared, so the plant is still there for whatever runs
    // next.
    CGrowLog& log = CGrowLog::Get();
    log.m_bOwnHouse = true;
    log.m_plant = {.kind = 20, .stage = 2, .growth = 60, .conditions = {0, 1, 0, 1}};
    CUIPicMgr::Get().LoadPics("MyHousePlant\\");
    CStateMgr::Get().GetCurrentState()->Open<Dialog>(args...);
}

}  // namespace

void OpenBossNotice() {
    CStateMgr::Get().GetCurrentState()->Open<CTheBossDlg>();
}

void OpenCohabitTasks() {
    CStateMgr::Get().GetCurrentState()->Open<CCohabitTaskDlg>();
}

void OpenManufacture() {
    // On any other state the cast gives null and nothing opens.
    if (auto* agency = dynamic_cast<CStateSuperStar*>(CStateMgr::Get().GetCurrentState())) {
        agency->OpenAgencyDialog<CManufactureDlg>();
    }
}

void OpenHarvest() {
    OpenOwnPlantDialog<CGetPlantDlg>(202094, uint8_t{20}, uint8_t{0});
}

void OpenDraw() {
    OpenOwnPlantDialog<CLingquDlg>(120);
}

void OpenVirusScan() {
    CStateMgr::Get().GetCurrentState()->Open<CVirusDlg>();
}

void OpenIntimateFriends() {
    CStateMgr::Get().GetCurrentState()->Open<CIntimateFriendDlg>();
}

void OpenCertificate() {
    CStateMgr::Get().GetCurrentState()->Open<CCertificateDlg>();
}

void OpenSecurityPassword() {
    CSecurityPassword& gate = CSecurityPassword::Get();
    gate.OnLoggedIn(true);
    gate.SwitchOn();
    // The gate is switched on before the button's handler runs, so that the purchase meets it. The
    // handler is invoked straight, without mouse input; with no control named `ok` nothing
    // happens.
    if (Ctl2D::CCtlBase* ok = CQelUIMgr::Get().FindControl("ok")) ok->OnClick.Invoke(1, ok, 0);
}

void OpenFriendNotice() {
    // The notice is queued first, because Open passes the dialog no name.
    CFriendAddedQueue::Get().OnNetMsg(AddedAsFriendNotice{"小月"});
    CStateMgr::Get().GetCurrentState()->Open<CFriendNoticeDlg>();
}

void OpenSuperCall() {
    CStateMgr::Get().GetCurrentState()->Open<CSuperCallDlg>(
        CallCard{.from = "小月", .to = "tester", .picture = 1, .text = "快来跳舞"}, true);
}

// The header goes in first, then the music and the players; recording starts after them, and the
// events follow in time order at 1500, 1600, 1700 and 1800. `playerCount` has to agree with the
// two players that the loop adds.
void KeepPartnerReplay() {
    const SampleSong& song = kSampleSongs[0];
    CPlayRecorder recorder;
    recorder.ResetHeader();
    recorder.SetHeader({.playerCount = 2,
                        .songId = 1,
                        .ownSlot = 0,
                        .songSeconds = song.Seconds(),
                        .roomKind = static_cast<uint8_t>(RoomMode::Partner),
                        .dateTime = {8, 12, 24, 19, 30, 5},
                        .beatMs = 60000 / song.bpm});
    recorder.AddMusic(0, 1);
    for (size_t slot = 0; slot < 2; ++slot) {
        recorder.AddPlayer(ReplayTestPlayer(slot), slot, nullptr);
        recorder.SetCoupleSlot(slot, static_cast<uint8_t>(slot));
    }
    recorder.EditHeader().heartModes = {0, 255, 255};
    recorder.StartRecording();
    constexpr int32_t kPhotoAt = 1500;
    recorder.SetStartOffset(1000);
    recorder.AddEvent(kPhotoAt, -1, 14);
    recorder.AddEvent(kPhotoAt + 100, 0, 15);
    recorder.AddEvent(kPhotoAt + 200, -1, 16);
    recorder.AddEvent(kPhotoAt + 300, -1, 17, 0, 0, 0, 0);
    // The file name spells the header's `dateTime`: {8, 12, 24, 19, 30, 5} becomes 081224193005.
    // Change the two together.
    SaveReplayFile(recorder, "081224193005.rec");
}

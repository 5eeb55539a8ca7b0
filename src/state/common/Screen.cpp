#include "state/common/Screen.h"

#include "2DControl/QelUIMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "state/common/BGSceneMgr.h"
#include "system/files/Pack.h"

void CScreen::LoadLayout(std::string_view path) {
    SelectPack(kUiPack);
    CQelUIMgr::Get().LoadScreenLayout(path);
}

void CScreen::EnterLobby() {
    CRoomData::Get().ResetRoom();
    CPlayerInfoMgr::Get().ClearPlayers();
    CPlayerInfoMgr::Get().LoadTables();
    CQelUIMgr::Get().FadeBack();
}

void CScreen::LeaveTo(StateId next, Departure departure) {
    if (std::exchange(m_bLeaving, true)) return;
    if (departure.waitText) ShowWaiting(*departure.waitText);
    if (departure.fadeMs > 0) CQelUIMgr::Get().FadeOut(departure.fadeMs);
    RequestWhenReady(next, departure);
}

void CScreen::RequestWhenReady(StateId next, const Departure& departure) {
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const bool fading = departure.fadeMs > 0 && ui.IsFading() && !ui.IsFadeDone();
    if (fading || !departure.exitEffect.HasEnded()) {
        return After(0, [this, next, departure] { RequestWhenReady(next, departure); });
    }
    if (departure.lastStep) departure.lastStep();
    if (departure.changeBackground) RequestScreen(next);
    else IScreens::Get().RequestState(next);
}

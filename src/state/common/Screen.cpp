/*
 * Takes a screen from its first request to leave up to the request for the next one. LeaveTo opens
 * the waiting box, starts the fade and hands over to RequestWhenReady, which puts itself off until
 * the fade and the exit effect are over. Each departure carries a serial number, and a step whose
 * serial is no longer the current one does nothing.
 */
#include "state/common/Screen.h"

#include "2DControl/QelUIMgr.h"
#include "base/Log.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "state/common/BGSceneMgr.h"
#include "system/config/ClientConfig.h"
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
    if (m_bLeaving) return;
    // A request for an id that has no screen would leave the client with none, so it is refused.
    if (!IScreens::Get().HasScreen(next)) {
        return LogWarning("CScreen::LeaveTo", "screen %d does not exist; staying", static_cast<int>(next));
    }
    m_bLeaving = true;
    const uint32_t serial = ++m_nDeparture;
    if (departure.waitText) WaitForServer(*departure.waitText, [this, serial] { CancelDeparture(serial); });
    if (departure.fadeMs > 0) CQelUIMgr::Get().FadeOut(departure.fadeMs);
    RequestWhenReady(next, departure, serial);
}

// Runs when the waiting box gives up. Raising the serial makes the pending RequestWhenReady return
// without asking for a screen, and clearing m_bLeaving lets LeaveTo start anew.
void CScreen::CancelDeparture(uint32_t serial) {
    // Once the next screen has been asked for, it comes and closes whatever box is open.
    if (!m_bLeaving || serial != m_nDeparture) return;
    m_bLeaving = false;
    ++m_nDeparture;
    CQelUIMgr::Get().FadeBack();
}

void CScreen::OpenWebPage(uint8_t kind, std::string query, Departure departure) {
    SessionValues& session = CClientConfig::Get().Session();
    session.webPageKind = kind;
    session.webQuery = std::move(query);
    LeaveTo(StateId::Web, std::move(departure));
}

void CScreen::EnterStarAgency() {
    LeaveTo(StateId::SuperStar, {.fadeMs = 1000});
}

void CScreen::EnterJoinedRoom(Departure departure) {
    LeaveTo(StateId::Room, std::move(departure));
}

void CScreen::RequestWhenReady(StateId next, const Departure& departure, uint32_t serial) {
    if (serial != m_nDeparture) return;
    const CQelUIMgr& ui = CQelUIMgr::Get();
    // A fade that is not running counts as over, so it cannot hold up the departure for good.
    const bool fading = departure.fadeMs > 0 && ui.IsFading() && !ui.IsFadeDone();
    if (fading || !departure.exitEffect.HasEnded()) {
        // The departure is captured by value, because the caller's object may be gone when the
        // delayed call runs.
        return After(0, [this, next, departure, serial] { RequestWhenReady(next, departure, serial); });
    }
    // Shuts out the box before the last step runs: a departure with serial 1 finds 2 here, so a
    // late CancelDeparture(1) returns at once. m_bLeaving stays set, and further calls of LeaveTo
    // are ignored.
    ++m_nDeparture;
    if (departure.lastStep) departure.lastStep();
    if (departure.changeBackground) RequestScreen(next);
    else IScreens::Get().RequestState(next);
}

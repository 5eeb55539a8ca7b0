/*
 * Runs the ordinary game room on top of CRoomScreen. BindPanel ties the buttons and the rainbow
 * answer to their handlers and shows the settings a first time. RefreshButtons and
 * ShowRoomSettings keep no copy of the room: each call reads CRoomData again and writes the result
 * into the controls. The one thing remembered between rooms is the lobby that the player goes back
 * to.
 */
#include "state/room/StateRoom.h"

#include "2DControl/controls/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/invite/InviteDlg.h"
#include "dialog/rainbow/RainbowDlg.h"
#include "dialog/room/MusicSelDlg.h"
#include "net/msg/Hall.h"
#include "sound/SoundEffectMgr.h"
#include "state/room/RoomItemUse.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kDifficultyNames[] = {"简单", "普通", "困难"};

/// The game room goes back to where the player came from, also after a game.
StateId s_lobby = StateId::Lobby;

// The static changes only when the previous screen is one of the two lobbies. Coming from
// CommunityHall stores it; after a game the previous screen is neither, so the stored
// CommunityHall is returned again.
StateId LobbyToReturnTo() {
    const StateId previous = IScreens::Get().GetPreviousId();
    if (previous == StateId::Lobby || previous == StateId::CommunityHall) s_lobby = previous;
    return s_lobby;
}

// The title is looked up only among the songs of the current mode; an id that is not among them
// reads as "随机" (random).
std::string SongTitle(const CRoomData& room) {
    const RoomModeChoice& mode = RoomModeChoices()[CurrentModeChoice()];
    const int32_t id = RoomSongOf(mode, room);
    for (const SongChoice& song : SongsOfMode(mode)) {
        if (song.id == id) return song.title;
    }
    return "随机";
}

}  // namespace

CStateRoom::CStateRoom() : CRoomScreen({.layout = "Room\\QelRoom.xml", .lobby = LobbyToReturnTo()}) {}

void CStateRoom::BindPanel() {
    OnClick("ready", [this] { OnReadyButton(); });
    OnClick("start", [this] { OnStartButtonClick(); });
    OnClick("songselect", [this] { OnSongSelectButton(); });
    OnClick("invite", [this] { Open<CInviteDlg>(); });
    OnClick("roomangel", [this] { Open<CCarnieDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Hub); }); });
    OnClick("roomitem", [this] { UseRoomItem(*this); });
    OnMessage<RainbowTasksAck>([this](const RainbowTasksAck& ack) {
        // Only result 0 stores the tasks and opens the dialog, and the state is set before the
        // dialog opens. Codes other than 0 and -1 pass without a word.
        if (ack.result == 0) {
            CPlayerInfoMgr::Get().Rainbow().SetState(ack.bytes, ack.values, LocalTime().Now());
            Open<CRainbowDlg>();
        } else if (ack.result == -1) {
            Notice("数据库错误");
        }
    });
    ShowRoomSettings();
}

void CStateRoom::OnSongSelectButton() {
    if (!CRoomData::Get().IsMaster()) return;
    // The pause and the resume are a pair: the callback of the closed dialog is what starts the
    // music again, so nothing may return between these two steps.
    CSoundEffectMgr::Get().PauseBgm(true);
    Open<CMusicSelDlg>().Then([] { CSoundEffectMgr::Get().PauseBgm(false); });
}

void CStateRoom::RefreshButtons() {
    const CRoomData& room = CRoomData::Get();
    const bool master = room.IsMaster();
    const bool seated = !room.IsSpectator();
    // There may be no player in the own place, so the pointer is tested before the ready flag is
    // read.
    const CPlayerInfo* own = room.GetPlayerInOwnPlace();
    Find<CCtlButton>("start").SetActive(master);
    const bool ready = own && own->m_byReady;
    // Master and guest see different buttons: the master START, a seated guest READY, and a
    // spectator who is not the master neither.
    Find<CCtlButton>("ready").SetActive(seated && !master).SetChecked(ready);
    // A guest who is ready stays for the start: Leave looks as it acts until READY is taken back.
    EnableCtrl("leaveroom", master || !ready);
    EnableCtrl("songselect", master);
    for (const char* team : {"teamA", "teamB", "teamC", "teamFreedom"}) EnableCtrl(team, seated);
}

void CStateRoom::ShowRoomSettings() {
    const CRoomData& room = CRoomData::Get();
    Find<CCtlLabel>("songname").SetText(SongTitle(room));
    Find<CCtlLabel>("modename").SetText(RoomModeChoices()[CurrentModeChoice()].name);
    // Sky Dance shows its key sequence level in the difficulty label; other modes show one of
    // three names. The index is capped at 2, so a byte of 5 reads as "困难" and does not run past
    // the array.
    const bool keySeq = room.m_specialMode == RoomSpecialMode::SkyDance;
    Find<CCtlLabel>("difficulty")
        .SetText(keySeq ? KeySequenceLevelText(room.m_byKeySeqKind)
                        : std::string(kDifficultyNames[std::min<size_t>(room.m_byDifficulty, 2)]));
    Find<CCtlLabel>("scenename").SetText(SceneLabel(room.m_nScene));
}

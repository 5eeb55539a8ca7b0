#include "state/play/StateGameplay.h"

#include "data/room/RoomData.h"
#include "note/NewNote.h"
#include "note/NotesShow.h"
#include "note/field/NoteSprite.h"
#include "system/InstanceMgr.h"
#include "system/input/InputMgrDInput.h"

namespace {

/// How far the dancers stand to the right of their usual spots when the note board sits at the screen's left edge, as
/// the monster hunt's always does: the one in front then stands between the board and the standings, with the name
/// over its head clear of the board.
constexpr float kBesideLeftBoard = 35;

bool BoardAtLeftEdge(const NoteSetup& setup) {
    // The drum's board lies along the foot of the screen.
    return setup.BoardX() == 0 && setup.playMode != PlayMode::Drum && !setup.IsTilted();
}

}  // namespace

void CStateGameplay::Load2DInterface() {
    LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormal.xml");
    m_loadError = LoadGameSong(CRoomData::Get().m_aGameSong[0]);
    if (m_loadError) return;
    const bool atLeft = Board() && BoardAtLeftEdge(Board()->Engine().Play().setup);
    BuildCast(false, false, atLeft ? MovedSpots({}, kBesideLeftBoard) : StageSpots{});
}

void CStateGameplay::Initialize() {
    ShowScreen();
    OnMessage<GameResultsNotice>([this](const GameResultsNotice& notice) { OnResults(notice, StateId::Room); });
}

void CStateGameplay::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        if (!m_loadError) {
            const int32_t song = CRoomData::Get().m_aGameSong[0].songId;
            if (m_pCast) m_recording.Begin(DescribeGame(song), *m_pCast, song);
            return SendReady();
        }
        return FailLoading(StateId::Room);
    }
    StepCapMarkKeys();
    StepLeanKeys();
    StepPlay();
}

void CStateGameplay::StepCapMarkKeys() {
    // F4 and F3 make the marks at the ends of a Kelpo long note taller or flatter.
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    if (input.IsKeyDown(kKeyF4)) StepCapMarkLevel(true);
    if (input.IsKeyDown(kKeyF3)) StepCapMarkLevel(false);
}

void CStateGameplay::StepLeanKeys() {
    // Only while the notes run, as the board moves only then.
    CNotesShow* board = Board();
    if (!board || !board->Engine().Play().setup.IsLean() || board->Engine().GetState() != NotePlayState::Playing)
        return;
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    for (const ScanCode key : {kKeyLeftShift, kKeyRightShift}) {
        if (input.IsKeyDown(key)) board->OnLeanKey(key);
    }
}

void CStateGameplay::OnChartStarting(CNewNote& engine) {
    // A gem-battle room's gem game starts with one gem in every row.
    if (m_roomKind == RoomMode::GemBattle) engine.Gems().InitGemRows();
}

void CStateGameplay::OnSongEnd() {
    Send(SongEndReq{});
}

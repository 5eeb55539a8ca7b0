#include "state/play/MatchPlayScreen.h"

#include "base/Error.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint8_t kKeyboardVariant = 1;

}  // namespace

CMatchPlayScreen::CMatchPlayScreen(MatchKind kind) : m_kind(kind) {
    CRoomData& room = CRoomData::Get();
    m_nStartCount = static_cast<size_t>(room.CountPlayers());
    // Outside the three modes that keep their own board, a match is played on the normal one.
    if (room.m_playMode != PlayMode::Reverse && room.m_playMode != PlayMode::MoveUp &&
        room.m_playMode != PlayMode::Drum)
        room.m_playMode = PlayMode::Normal;
}

void CMatchPlayScreen::ListenForSongs() {
    OnMessage(this, &CMatchPlayScreen::OnRoundSong);
}

bool CMatchPlayScreen::StepFetching() {
    if (m_phase == PlayPhase::Loading) {
        m_phase = PlayPhase::Fetching;
        Send(RoundSongReq{0});
        return true;
    }
    if (m_phase != PlayPhase::Fetching) return false;
    if (m_byRecvRound == kMatchRoundCount && !std::exchange(m_bReadyForMatch, true)) OnAllSongsIn();
    return true;
}

void CMatchPlayScreen::OnAllSongsIn() {
    Send(MatchReadyReq{});
}

void CMatchPlayScreen::OnRoundSong(const RoundSongAck& ack) {
    const uint8_t round = m_byRecvRound;
    // Answers beyond the five rounds, or after a failure, have no round to fill.
    if (round >= kMatchRoundCount || m_bFailed) return;
    if (ack.result != 0) ThrowError(m_kind.fatalSite, "Fatal error during query music data!! ROUND=%d", round);
    if (ack.level >= kDifficultyCount) return Fail(Format("第%d轮的难度不对", round + 1));

    if (std::optional<std::string> error = ReadRound(round, ack)) return Fail(std::move(*error));
    const bool keyboard = CRoomData::Get().m_byDevice == InputDeviceMode::Keyboard;
    SongBoard board = LoadSongBoard(ack.ListCode(), ack.level, ack.keys[keyboard ? kKeyboardVariant : 0]);
    if (board.error) return Fail(*board.error);
    OnRoundLoaded(round, board);
    m_rounds[round] = std::move(board);
    m_anSongCode[round] = ack.ListCode();
    if (round == 0) {
        // The first song is shown while the others come.
        m_strTitle = m_rounds[0].title;
        m_nLevel = m_rounds[0].level;
        m_nSongSeconds = m_rounds[0].seconds;
        ShowSongTitle();
    }
    ++m_byRecvRound;
    if (m_byRecvRound < kMatchRoundCount) Send(RoundSongReq{m_byRecvRound});
}

bool CMatchPlayScreen::TakeFirstRound() {
    // A repeated start would build a second stage.
    if (m_bFailed || m_byRecvRound < kMatchRoundCount || std::exchange(m_bStarted, true)) return false;
    UseSongBoard(TakeRound(0));
    ShowSongTitle();
    return true;
}

void CMatchPlayScreen::Fail(std::string text) {
    m_bFailed = true;
    Notice(text, [this] { LeaveTo(m_kind.failedTo); });
}

#include "state/play/StateGameplayMatch.h"

#include "base/Error.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint8_t kKeyboardVariant = 1;

}  // namespace

CStateGameplayMatch::CStateGameplayMatch() {
    CRoomData& room = CRoomData::Get();
    m_nStartCount = static_cast<size_t>(room.CountPlayers());
    m_bGameOver = false;
    // Outside the three modes that keep their own board, a match is played on the normal one.
    if (room.m_playMode != PlayMode::Reverse && room.m_playMode != PlayMode::MoveUp &&
        room.m_playMode != PlayMode::Drum)
        room.m_playMode = PlayMode::Normal;
}

void CStateGameplayMatch::Load2DInterface() {
    LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormalMatch.xml");
}

void CStateGameplayMatch::Initialize() {
    ShowScreen();
    const CRoomData& room = CRoomData::Get();
    if (room.m_roomKind == RoomMode::Battle) NotBuiltYet("item battle");
    else if (room.m_bShowTime) NotBuiltYet("ShowTime");
    OnMessage(this, &CStateGameplayMatch::OnRoundSong);
    OnMessage<MatchStartNotice>([this] { OnMatchStart(); });
    OnMessage(this, &CStateGameplayMatch::OnNextRound);
    OnMessage<GameResultsNotice>([this](const GameResultsNotice& notice) { OnResults(notice, StateId::MatchRoom); });
    OnMessage<ComboNotice>([this](const ComboNotice& combo) {
        CStageDancer* dancer = m_pCast && combo.slot != m_nOwnSlot ? m_pCast->DancerOfSlot(combo.slot) : nullptr;
        constexpr uint16_t kHighestLevel = 4;
        if (dancer && combo.value <= kHighestLevel) dancer->ShowComboEffect(combo.value);
    });
    OnMessage<ExpressionNotice>([this](const ExpressionNotice& shown) {
        if (m_pCast && shown.slot != m_nOwnSlot) m_pCast->ShowExpression(shown.slot, shown.value);
    });
}

void CStateGameplayMatch::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        m_phase = PlayPhase::Fetching;
        return Send(RoundSongReq{0});
    }
    if (m_phase == PlayPhase::Fetching) {
        if (m_byRecvRound == kMatchRoundCount && !std::exchange(m_bReadyForMatch, true)) Send(MatchReadyReq{});
        return;
    }
    StepPlay();
    UpdateKnockOut();
}

void CStateGameplayMatch::OnRoundSong(const RoundSongAck& ack) {
    const uint8_t round = m_byRecvRound;
    // Answers beyond the five rounds, or after a failure, have no round to fill.
    if (round >= kMatchRoundCount || m_bFailed) return;
    if (ack.result != 0)
        ThrowError("CStateGameplayMatch::OnXGBATCHNMusicDataAck", "Fatal error during query music data!! ROUND=%d",
                   round);
    if (ack.level >= kDifficultyCount) return Fail(Format("第%d轮的难度不对", round + 1));

    const CRoomData& room = CRoomData::Get();
    const bool keyboard = room.m_byDevice == InputDeviceMode::Keyboard;
    SongBoard board = LoadSongBoard(ack.ListCode(), ack.level, ack.keys[keyboard ? kKeyboardVariant : 0]);
    if (board.error) return Fail(*board.error);
    m_rounds[round] = std::move(board);
    ++m_byRecvRound;
    if (m_byRecvRound < kMatchRoundCount) Send(RoundSongReq{m_byRecvRound});
}

void CStateGameplayMatch::OnMatchStart() {
    // A repeated start would build a second stage.
    if (m_bFailed || m_byRecvRound < kMatchRoundCount || std::exchange(m_bStarted, true)) return;
    UseSongBoard(std::move(m_rounds[0]));
    ShowSongTitle();
    BuildCast(false);
    SendReady();
}

void CStateGameplayMatch::OnNextRound(const NextRoundNotice& next) {
    if (!m_bStarted || m_bEndOfMatch || m_byCurRound + 1u >= kMatchRoundCount) return;
    m_bRoundEndSent = false;
    NextRound(std::move(m_rounds[++m_byCurRound]), next.startTime);
}

void CStateGameplayMatch::OnSongEnd() {
    if (m_bEndOfMatch || m_byCurRound + 1u >= kMatchRoundCount) return EndOfMatch();
    if (!std::exchange(m_bRoundEndSent, true)) Send(SongEndReq{});
}

void CStateGameplayMatch::OnComboBurst(int level) {
    Send(ComboReq{static_cast<uint16_t>(level)});
}

void CStateGameplayMatch::OnExpression(uint16_t code) {
    Send(ExpressionReq{code});
}

void CStateGameplayMatch::UpdateKnockOut() {
    if (m_bEndOfMatch || !m_pCast || m_phase < PlayPhase::Started) return;
    size_t out = 0;
    for (size_t i = 0; i < m_pCast->Count(); ++i) out += m_pCast->Dancer(i).m_nLife <= DancerGauges::kLifeFloor;
    CStageDancer* own = OwnDancer();
    if (own && !IsSpectating() && own->m_nLife <= DancerGauges::kLifeFloor && !std::exchange(m_bKnockedOut, true)) {
        ReportKnockOut();
        if (m_nStartCount == 1) return EndOfMatch();
    }
    if (m_pCast->Count() > 0 && out == m_pCast->Count()) EndOfMatch();
}

void CStateGameplayMatch::EndOfMatch() {
    if (std::exchange(m_bEndOfMatch, true)) return;
    m_bGameOver = true;
    if (CNotesShow* board = Board()) board->Engine().SetState(NotePlayState::Finished);
}

void CStateGameplayMatch::Fail(std::string text) {
    m_bFailed = true;
    Notice(text, [this] { LeaveTo(StateId::MatchRoom); });
}

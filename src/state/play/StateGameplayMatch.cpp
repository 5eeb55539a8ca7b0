#include "state/play/StateGameplayMatch.h"

#include "base/Error.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"

CStateGameplayMatch::CStateGameplayMatch()
    : CMatchPlayScreen({.fatalSite = "CStateGameplayMatch::OnXGBATCHNMusicDataAck", .failedTo = StateId::MatchRoom}) {
    m_bGameOver = false;
}

void CStateGameplayMatch::Load2DInterface() {
    LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormalMatch.xml");
}

void CStateGameplayMatch::Initialize() {
    ShowScreen();
    const CRoomData& room = CRoomData::Get();
    if (room.m_roomKind == RoomMode::Battle) NotBuiltYet("item battle");
    else if (room.m_bShowTime) NotBuiltYet("ShowTime");
    ListenForSongs();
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
    if (StepFetching()) return;
    StepPlay();
    UpdateKnockOut();
}

void CStateGameplayMatch::OnMatchStart() {
    if (!TakeFirstRound()) return;
    BuildCast(false);
    SendReady();
}

void CStateGameplayMatch::OnNextRound(const NextRoundNotice& next) {
    if (!HasStarted() || m_bEndOfMatch || m_byCurRound + 1u >= kMatchRoundCount) return;
    m_bRoundEndSent = false;
    NextRound(TakeRound(++m_byCurRound), next.startTime);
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

#include "state/play/StateGameplayMatch.h"

#include "2DControl/QelUIMgr.h"
#include "base/Error.h"
#include "data/room/RoomData.h"
#include "state/play/MatchLean.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"

namespace {

constexpr const char* kLeavingText = "退回大厅……";
constexpr uint32_t kLeavingFadeMs = 1000;
/// ShowTime's winners cheer this long after its last song has ended.
constexpr uint32_t kShowTimeCheersDelayMs = 1000;

}  // namespace

CStateGameplayMatch::CStateGameplayMatch()
    : CMatchPlayScreen({.fatalSite = "CStateGameplayMatch::OnXGBATCHNMusicDataAck", .failedTo = StateId::MatchRoom}) {
    m_bGameOver = false;
    // The own best grades count when the server passes the own report back, as everyone else's do.
    m_bestCount = BestCount::Reports;
    CRoomData::Get().m_aItemTable = {};
    // A match keeps its board in the middle wherever its mode allows.
    CClientConfig::Get().SetNotesPadLeft(false);
}

void CStateGameplayMatch::Load2DInterface() {
    m_gameOver.Load();
    const CRoomData& room = CRoomData::Get();
    if (room.m_roomKind == RoomMode::Battle) {
        CMatchItems::LoadPictures();
        LoadPlayLayout("gameplay\\PlayItem\\GamePlayItem.xml");
    } else if (room.m_bShowTime) {
        CMatchLean::LoadPictures();
        LoadPlayLayout("gameplay\\PlayShowTime\\GamePlayShowTime.xml");
    } else LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormalMatch.xml");
}

void CStateGameplayMatch::Initialize() {
    ShowScreen();
    const CRoomData& room = CRoomData::Get();
    if (room.m_roomKind == RoomMode::Battle) m_pItems = std::make_unique<CMatchItems>(*this, m_showEffects);
    else if (room.m_bShowTime) m_pShowTime = std::make_unique<CMatchShowTime>(*this, m_showEffects);
    if (m_pItems || m_pShowTime) m_pIntro = std::make_unique<CMatchIntro>(*this, m_pShowTime.get());
    ListenForSongs();
    OnMessage<MatchStartNotice>([this] { OnMatchStart(); });
    OnMessage(this, &CStateGameplayMatch::OnNextRound);
    OnMessage(this, &CStateGameplayMatch::OnResultsNotice);
    OnMessage(this, &CStateGameplayMatch::OnOthersCombo);
    OnMessage<ExpressionNotice>([this](const ExpressionNotice& shown) {
        if (m_pCast && shown.slot != m_nOwnSlot) m_pCast->ShowExpression(shown.slot, shown.value);
    });
    OnMessage(this, &CStateGameplayMatch::OnLeaveAnswer);
    // The kind of match is shown from the go until the results.
    HideCtrl("win2");
    FindOptional("KPM_RING").Hide();
    OnMessage<GameStartNotice>([this] { ShowMatchKind(); });
}

void CStateGameplayMatch::ShowMatchKind() {
    ShowCtrl("win2");
    constexpr RoomMode kAllAgainstAll[] = {RoomMode::Normal, RoomMode::Partner, RoomMode::Battle};
    if (m_roomKind == RoomMode::MaleFemalePK) HideCtrl("normalgame");
    else if (std::ranges::find(kAllAgainstAll, m_roomKind) != std::end(kAllAgainstAll)) HideCtrl("PKgame");
}

void CStateGameplayMatch::OnResultsNotice(const GameResultsNotice& notice) {
    // Results that come before the match's end are kept for the dialog that the end opens.
    if (m_phase != PlayPhase::Over) {
        m_heldResults = notice;
        return;
    }
    if (!FillResults(notice)) return;
    // The match dances again behind its results, for those who played it.
    if (!m_pPlayback && !IsSpectating() && m_pCast && m_recording.HasBegun())
        m_pPlayback = std::make_unique<CMatchPlayback>(*m_pCast, m_recording.Recorder(), m_roundDances);
}

void CStateGameplayMatch::OpenMatchResults() {
    if (m_phase == PlayPhase::Over) return;
    HideCtrl("win2");
    OpenResults(StateId::MatchRoom);
    if (std::optional<GameResultsNotice> held = std::exchange(m_heldResults, std::nullopt)) OnResultsNotice(*held);
}

void CStateGameplayMatch::StepGameOver() {
    if (m_gameOver.Step()) OpenMatchResults();
}

void CStateGameplayMatch::MainStep() {
    if (StepFetching()) return;
    StepPlay();
    StepGameOver();
    if (m_showTimeEndStamp && LocalTime().HasElapsed(*m_showTimeEndStamp, kShowTimeCheersDelayMs)) {
        m_showTimeEndStamp.reset();
        if (m_pCast) m_pCast->Celebrate(false);
    }
    // The winners' cheers end the match.
    if (m_bCheering && m_pCast && m_pCast->HasCelebrated()) OpenMatchResults();
    if (m_pPlayback) m_pPlayback->Update();
    // Whatever the own show had running goes with the results.
    if (m_phase == PlayPhase::Over) m_showEffects.Stop();
    // The item battle's winners are shown from the show cameras until the results.
    if (m_phase == PlayPhase::Over && std::exchange(m_bShowCameras, false)) CCameraMgr::Get().StopShowCameras();
    UpdateKnockOut();
    FollowDancer();
    StepActionKey();
    StepSpectatorLeave();
}

void CStateGameplayMatch::OnPlayerLeft(uint8_t slot) {
    // Until the stage has been set up there is nobody to take off it.
    if (m_phase < PlayPhase::Waiting) return;
    // Put out of the room: the own record goes with the others, and the client is sent on.
    if (slot == m_nOwnSlot) LeaveTo(StateId::Web);
    CPlayScreen::OnPlayerLeft(slot);
}

void CStateGameplayMatch::StepSpectatorLeave() {
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    if (!IsSpectating() || !input.IsKeyDown(kKeyQ) || !(input.GetFlags() & InputFlag::kCtrl)) return;
    Send(LeaveRoomReq{});
    ShowWaiting(kLeavingText);
}

void CStateGameplayMatch::OnLeaveAnswer(const LeaveRoomAck& ack) {
    if (ack.result != 0) return CQelUIMgr::Get().CloseMessageBox();
    LeaveTo(StateId::CommunityHall, {.waitText = std::nullopt, .fadeMs = kLeavingFadeMs});
}

void CStateGameplayMatch::OnOthersCombo(const ComboNotice& combo) {
    constexpr RoomMode kShownIn[] = {RoomMode::Normal, RoomMode::MaleFemalePK, RoomMode::Partner, RoomMode::Battle};
    if (!m_pCast || std::ranges::find(kShownIn, m_roomKind) == std::end(kShownIn) || combo.value > kHighestComboLevel)
        return;
    m_recording.OnCombo(combo.slot, combo.value);
    // The man-against-woman match numbers its dancers by seat.
    const bool bySeat = m_roomKind == RoomMode::MaleFemalePK;
    CStageDancer* dancer = nullptr;
    if (combo.slot != m_nOwnSlot && combo.slot < kSeatCount)
        dancer = bySeat ? (combo.slot < m_pCast->Count() ? &m_pCast->Dancer(combo.slot) : nullptr)
                        : m_pCast->DancerOfSlot(combo.slot);
    if (dancer) dancer->ShowComboEffect(combo.value);
}

void CStateGameplayMatch::StepActionKey() {
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    const bool mat = CRoomData::Get().m_byDevice != InputDeviceMode::Keyboard;
    if (m_chat.IsTyping() || !(input.IsKeyDown(kKeySpace) || (mat && input.IsKeyDown(kKeyEnter)))) return;
    if (m_pItems) m_pItems->UseAnyItem();
    else if (m_pShowTime) m_pShowTime->Start();
}

std::optional<std::string> CStateGameplayMatch::ReadRound(uint8_t round, const RoundSongAck& ack) {
    if (!m_pItems) return std::nullopt;
    // The chart is given an item note for each column of the round's table.
    std::optional<RoomItemTable> table = ReadItemTable(ack.itemTable);
    if (!table) return Format("第%d轮的道具表不对", round + 1);
    CRoomData& room = CRoomData::Get();
    room.m_noteEvents.battleItemNotes = table->rowLength;
    room.m_aItemTable[round] = std::move(*table);
    return std::nullopt;
}

void CStateGameplayMatch::OnRoundLoaded(uint8_t round, const SongBoard& board) {
    m_markerKeys[round] = ShowTime::MarkerKeysOf(board.show->Engine().GetNoteCount());
    const CNewNote& engine = board.show->Engine();
    m_roundDances[round] = {board.motions, BeatMsOf(engine.GetDuration(), engine.GetMeasureCount(), board.motions)};
}

void CStateGameplayMatch::OnMatchStart() {
    if (!TakeFirstRound()) return;
    BuildCast(false, true);
    BeginRecording();
    SendReady();
    if (m_pItems) m_pItems->OnStageSet();
    if (m_pItems && m_pShow) m_pItems->AttachBoard(*m_pShow, 0);
    if (m_pShowTime) m_pShowTime->StartRound(m_markerKeys[0]);
}

void CStateGameplayMatch::OnNextRound(const NextRoundNotice& next) {
    if (!HasStarted() || m_bEndOfMatch || m_byCurRound + 1u >= kMatchRoundCount) return;
    m_bRoundEndSent = false;
    // The ShowTime of the round that has ended ends on its own board.
    if (m_pShowTime) m_pShowTime->OnRoundChange(m_markerKeys[m_byCurRound + 1u]);
    if (m_pIntro) m_pIntro->OnRoundChange();
    m_recording.OnSongEnd();
    NextRound(TakeRound(++m_byCurRound), next.startTime);
    if (m_pItems) {
        m_pItems->OnRoundChange();
        if (m_pShow) m_pItems->AttachBoard(*m_pShow, m_byCurRound);
    }
}

void CStateGameplayMatch::OnSongEnd() {
    // A match that everyone is out of ends without cheers.
    if (m_bEndOfMatch) return;
    if (m_byCurRound + 1u >= kMatchRoundCount) {
        EndOfMatch();
        return OnMatchOver();
    }
    if (!std::exchange(m_bRoundEndSent, true)) Send(SongEndReq{});
}

void CStateGameplayMatch::ApplyGrade(CStageDancer& own, int grade, size_t tally) {
    const int32_t before = own.m_nLife;
    if (m_pShowTime) {
        m_pShowTime->OnJudge(own, tally);
    } else {
        if (m_pItems) m_pItems->OnJudge(tally <= 1);
        CPlayScreen::ApplyGrade(own, grade, tally);
    }
    WarnOfLowLife(before, own.m_nLife);
}

void CStateGameplayMatch::CompleteReport(StepReport& report) {
    if (m_pShowTime) m_pShowTime->CompleteReport(report);
}

void CStateGameplayMatch::OnProgress(const StepProgressNotice& progress) {
    if (!m_pShowTime) return CPlayScreen::OnProgress(progress);
    // Every report of a show-time match carries its bonus: asked for before the dancers see the report.
    const int32_t bonus = progress.Bonus();
    CPlayScreen::OnProgress(progress);
    m_pShowTime->OnProgress(progress, bonus);
}

bool CStateGameplayMatch::IsShowDancing(uint8_t slot) const {
    return m_pShowTime && m_pShowTime->IsDancing(slot);
}

bool CStateGameplayMatch::HoldsIntro(uint32_t elapsedMs) {
    return m_pIntro && m_pIntro->Step(elapsedMs);
}

bool CStateGameplayMatch::HoldsBanner() const {
    return m_pIntro ? m_pIntro->HoldsBanner() : CMatchPlayScreen::HoldsBanner();
}

void CStateGameplayMatch::UpdateKnockOut() {
    if (m_bEndOfMatch || !m_pCast || m_phase < PlayPhase::Started) return;
    // A dancer who is out stays out: the notes still hit no longer raise the life.
    const size_t standing = m_pCast->MarkFallen();
    CStageDancer* own = OwnDancer();
    if (own && !IsSpectating() && own->m_nResultStage != DancerGauges::kInSong && !std::exchange(m_bKnockedOut, true)) {
        ReportKnockOut();
        if (m_nStartCount == 1) {
            own->m_nResultStage = DancerGauges::kOut;
            EndOfMatch();
            return m_gameOver.Start();
        }
    }
    if (m_pCast->Count() > 0 && standing == 0) {
        EndOfMatch();
        return m_gameOver.Start();
    }
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        if (m_pCast->Dancer(i).m_nResultStage != DancerGauges::kInSong)
            m_pCast->Dancer(i).m_nResultStage = DancerGauges::kOut;
    }
}

void CStateGameplayMatch::EndOfMatch() {
    if (std::exchange(m_bEndOfMatch, true)) return;
    if (CNotesShow* board = Board()) board->Engine().SetState(NotePlayState::Finished);
}

void CStateGameplayMatch::OnMatchOver() {
    // Only the normal match and the item battle of several players end with the winners' cheers; the others show
    // their results at once.
    if (m_nStartCount <= 1 || (m_roomKind != RoomMode::Normal && m_roomKind != RoomMode::Battle) || !m_pCast)
        return OpenMatchResults();
    m_bCheering = true;
    // ShowTime's cheers wait a second; the others' begin as the song ends.
    if (m_pShowTime) {
        m_showTimeEndStamp = LocalTime().Now();
        m_pShowTime->OnMatchOver();
    } else {
        m_bGameOver = true;
    }
    if (m_pItems && !CClientConfig::Get().GetViewDefault()) {
        CCameraMgr::Get().StartShowCameras();
        m_bShowCameras = true;
    }
}

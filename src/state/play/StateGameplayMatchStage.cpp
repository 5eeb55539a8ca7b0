#include "state/play/StateGameplayMatchStage.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "base/Error.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "dialog/play/MatchStatisStage.h"
#include "net/msg/Play.h"
#include "net/msg/Room.h"
#include "net/msg/ServerList.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// The stage's computer dancer always sits here.
constexpr uint8_t kComputerSlot = 0;
constexpr int kEndSound = 24, kLostSound = 14, kWonSound = 13;

/// The camera sets of a stage with up to three dancers, of a larger one, and behind the results.
constexpr int kSmallStageCameras = 38, kLargeStageCameras = 39, kResultCameras = 74;
constexpr size_t kSmallStageDancers = 3;

/// Where dancers who are out stand aside, and how long they take to get there.
constexpr Vec3 kFallenPlaces[] = {{-145, 0, 145}, {-114, 0, 189}, {-36, 0, 225}, {35, 0, 227}, {160, 0, 130}};
constexpr uint32_t kFallMs = 1000;
constexpr float kFallStep = 0.1f;

/// Where a stage match goes when it is over: the contest's page of rankings.
constexpr StateId kAfterMatch = StateId::Web;

/// The life that the recording gives the computer dancer's steps.
constexpr int32_t kComputerRecordLife = 1500;

/// Windows of the layout that the screen does not use, hidden while it loads.
constexpr std::pair<const char*, int> kUnusedWindows[] = {
    {"stage_win%d", 10}, {"boom%d", 10}, {"item%d", 10}, {"BG_Stage%d", 5}, {"BG_Stage%d_bg", 5}};

}  // namespace

CStateGameplayMatchStage::CStateGameplayMatchStage()
    : CMatchPlayScreen({.fatalSite = "CStateGameplayMatch_Stage::OnXGBATCHNMusicDataAck", .failedTo = kAfterMatch}) {
    m_nComputerSlot = kComputerSlot;
    // Every way out of the match leads to the contest's page.
    CClientConfig::Get().Session().webPageKind = WebPage::kContestRanking;
    // The stage has poses of its own after every song.
    m_bGameOver = false;
    // The stage shows its standings by the own place and the stage's progress, never by rows of names.
    m_bFillsStandingRows = false;
    // Only the own judgements count the own grades; the others' reports count none.
    m_bestCount = BestCount::Judgements;
    // The stage shows no expressions over its dancers, not even the own: the counts are only told to the others.
    m_bShowsOwnExpressions = false;
}

void CStateGameplayMatchStage::Load2DInterface() {
    LoadPlayLayout("GamePlay\\PlayMatchStage\\QelGamePlayMatchStage.xml");
    CUIPicMgr::Get().LoadPics("MatchStatisStage\\");
    m_ownProgress = Find<CCtlProgressBar>("Stage_Me_Progress");
    m_npcProgress = Find<CCtlProgressBar>("Stage_NPC_Progress");
    m_progressCentre = Find("stageprogresscenter");
    for (const auto& [format, count] : kUnusedWindows) {
        for (int i = 1; i <= count; ++i) FindOptional(Format(format, i)).Hide();
    }
    FindOptional("WinMyEnergy").Hide();
    PictureFrames prizes;
    CUIPicMgr::Get().GetPic("GamePlay\\PlayMatchStage\\award.an", &prizes);
    for (size_t i = 0; i < prizes.size(); ++i) FindOptional(Format("item%d", i + 1)).SetBackgroundFrames({prizes[i]});
    m_gameOver.Load();
}

void CStateGameplayMatchStage::Initialize() {
    ShowScreen();
    HideCtrl("win2");
    const bool pk = m_roomKind == RoomMode::MaleFemalePK;
    ShowCtrl("PKgame", pk && !IsSpectating());
    ShowCtrl("normalgame", !pk && !IsSpectating());
    ShowCtrl("Stage");
    ListenForSongs();
    OnMessage<MatchStartNotice>([this](const MatchStartNotice& start) { OnStageStart(start.entries); });
    OnMessage<StageStartNotice>([this] { OnStageStart({}); });
    // After the screen's own start, which comes first.
    OnMessage<GameStartNotice>([this] { OnGo(); });
    OnMessage<NextRoundNotice>([this](const NextRoundNotice& next) { m_nNextStartTime = next.startTime; });
    OnMessage(this, &CStateGameplayMatchStage::OnVerdict);
    OnMessage(this, &CStateGameplayMatchStage::OnRows);
    OnMessage(this, &CStateGameplayMatchStage::OnStageResult);
    OnMessage<PlayerLeftNotice>([this](const PlayerLeftNotice& left) { OnLeft(left.place); });
    OnMessage<LeaveRoomAck>([](const LeaveRoomAck& ack) {
        if (ack.result != 0) CQelUIMgr::Get().CloseMessageBox();
    });
    OnMessage<ComboNotice>([this](const ComboNotice& combo) {
        if (m_roomKind != RoomMode::Normal && m_roomKind != RoomMode::MaleFemalePK && m_roomKind != RoomMode::Partner)
            return;
        CStageDancer* dancer = m_pCast && combo.slot != m_nOwnSlot ? m_pCast->DancerOfSlot(combo.slot) : nullptr;
        if (dancer && combo.value <= kHighestComboLevel) dancer->ShowComboEffect(combo.value);
    });
}

void CStateGameplayMatchStage::MainStep() {
    if (StepFetching()) return;
    LeaveOnKey();
    const PlayPhase before = m_phase;
    StepPlay();
    if (before == PlayPhase::Intro && m_phase == PlayPhase::Started) StartRound();
    RecordComputerStep();
    StepEndSequence();
    UpdateKnockOut();
    MoveFallenDancers();
    StepRound();
    FollowDancer();
}

void CStateGameplayMatchStage::Leave() {
    CQelUIMgr::Get().ShowScreenLayer(true);
    CPlayScreen::Leave();
    // The challenge ends the room for the player.
    CRoomData& room = CRoomData::Get();
    room.ResetRoom();
    room.m_byOwnSlot = kNoPlace;
}

void CStateGameplayMatchStage::OnStageStart(std::span<const MatchStartNotice::Entry> entries) {
    if (!TakeFirstRound()) return;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i == 0 || entries[i].round != MatchStartNotice::kNoRound) m_vecStartInfo.push_back(entries[i]);
    }
    BuildCast(false, true);
    ShowHeads();
    BeginRecording();
    // With n dancers n - 1 places aside can be needed; the first one is taken first.
    for (size_t place = std::min(m_pCast->Count(), std::size(kFallenPlaces) + 1); place-- > 1;)
        m_placePool.push_back(place - 1);
    SendReady();
}

void CStateGameplayMatchStage::OnGo() {
    if (m_phase != PlayPhase::Intro || std::exchange(m_bGone, true)) return;
    // The stage match films the stage from sets of its own, and its results from the show set.
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.ClearCameras();
    cameras.LoadCameraSet(m_nStartCount > kSmallStageDancers ? kLargeStageCameras : kSmallStageCameras);
    cameras.LoadCameraSet(kResultCameras);
    StartStageCameras();
    ShowCtrl("win2");
    if (m_roomKind != RoomMode::MaleFemalePK) HideCtrl("PKgame");
    else HideCtrl("normalgame");
}

void CStateGameplayMatchStage::ShowHeads() {
    PictureFrames heads;
    CUIPicMgr::Get().GetPic("GamePlay\\PlayMatchStage\\touxiang.an", &heads);
    const CRoomData& room = CRoomData::Get();
    const auto show = [&](const char* window, size_t frame) {
        if (frame < heads.size()) Find(window).SetBackgroundFrames({heads[frame]});
    };
    if (const CPlayerInfo* own = IsSpectating() ? nullptr : room.GetPlayerInOwnPlace()) show("touxiangL", own->m_bySex);
    const CPlayerInfo* computer = room.GetPlayer(kComputerSlot);
    if (const std::optional<size_t> head = computer ? StageDancerHead(computer->m_szName) : std::nullopt)
        show("touxiangR", *head);
    if (computer) {
        // The computer dancer's poses; the pack that the motions select is put back.
        const CPackScope pack(MotionPack::kPlayer);
        CMotionDb::Get().LoadMascotMotions(computer->m_szName);
    }
}

void CStateGameplayMatchStage::OnSongStarted() {
    CMatchPlayScreen::OnSongStarted();
    m_nRecordedMove = 0;
}

void CStateGameplayMatchStage::RecordComputerStep() {
    if (m_phase != PlayPhase::Playing) return;
    while (m_nRecordedMove < MoveIndex()) {
        const auto group = static_cast<size_t>(++m_nRecordedMove);
        const float length = group < Motions().GetGroupCount() ? Motions().GetGroupDuration(group) : 0;
        m_recording.OnOwnStep(kComputerSlot, m_nRecordedMove, length, kComputerRecordLife);
    }
}

void CStateGameplayMatchStage::StartRound() {
    // The tune that came back with the last song's poses is not heard over the next song.
    CSoundEffectMgr::Get().StopBgm();
    m_nEndStep = 0;
    m_tally = {};
    m_nJudgedCount = 0;
    m_nNoteCount = Board() ? static_cast<int32_t>(Board()->Engine().GetNoteCount()) : 0;
    // Even at the start, so that the marker stands at the middle.
    m_nStageScore = m_nTargetSoFar = 1;
    if (CStageDancer* own = OwnDancer(); own && !IsSpectating()) {
        own->m_nCombo = own->m_nMaxCombo = 0;
        own->m_nGradeTallies = {};
        own->m_nMisses = 0;
    }
    UpdateStageProgress();
}

void CStateGameplayMatchStage::StepRound() {
    if (m_phase != PlayPhase::Playing || m_vecStartInfo.empty() || !Board()) return;
    // A timed effect of the chart, once so little of its round's music is left.
    const MatchStartNotice::Entry& next = m_vecStartInfo.front();
    if (next.round != m_byCurRound || next.secondsLeft < CSoundEffectMgr::Get().GetGameMusicRemaining()) return;
    // The board shows the banner of that number, if it has one.
    Board()->Engine().ShowBanner(next.value);
    m_vecStartInfo.erase(m_vecStartInfo.begin());
}

int32_t CStateGameplayMatchStage::RoundTarget() const {
    return CRoomData::Get().m_nStageRoundValue[std::min<size_t>(m_byCurRound, kMatchSongCount - 1)];
}

void CStateGameplayMatchStage::ApplyGrade(CStageDancer& own, int grade, size_t tally) {
    const int32_t before = own.m_nLife;
    CMatchPlayScreen::ApplyGrade(own, grade, tally);
    WarnOfLowLife(before, own.m_nLife);
}

void CStateGameplayMatchStage::OnOwnJudge(size_t tally) {
    const CStageDancer* own = OwnDancer();
    if (!own) return;
    if (tally < m_tally.grades.size()) ++m_tally.grades[tally];
    else ++m_tally.misses;
    m_tally.maxCombo = own->m_nMaxCombo;
    ++m_nJudgedCount;
    m_nStageScore = StageScore(m_tally);
    m_nTargetSoFar = TargetSoFar(RoundTarget(), m_nJudgedCount, m_nNoteCount);
    UpdateStageProgress();
}

void CStateGameplayMatchStage::UpdateStageProgress() {
    CCtlProgressBar* own = m_ownProgress.Get();
    CCtlProgressBar* npc = m_npcProgress.Get();
    CCtlBase* centre = m_progressCentre.Get();
    if (!own || !npc || !centre) return;
    const CStageDancer* dancer = OwnDancer();
    const bool out = !dancer || dancer->m_nLife <= DancerGauges::kLifeFloor;
    const StageProgress progress = StageProgressOf(m_nStageScore, m_nTargetSoFar, RoundTarget(), m_nNoteCount, out);
    CCtlProgressBar& shown = progress.ahead ? *own : *npc;
    own->SetVisible(false);
    npc->SetVisible(false);
    shown.SetRange(0, progress.range);
    shown.SetPos(progress.position);
    shown.SetVisible(true);
    const float left = own->GetPosition().x - static_cast<float>(centre->GetWidth()) / 2;
    centre->SetPosition({left + static_cast<float>(progress.percent * own->GetWidth()) / 100, centre->GetPosition().y});
}

void CStateGameplayMatchStage::OnSongEnd() {
    if (m_bEndOfMatch || m_byCurRound + 1u >= kMatchRoundCount || m_bStageResultIn) return FinishChallenge();
    if (!std::exchange(m_bRoundEndSent, true)) {
        Send(SongEndReq{});
        m_nEndStep = 1;
    }
}

void CStateGameplayMatchStage::FinishChallenge() {
    if (m_bResultDlgMade) return;
    m_phase = PlayPhase::Over;
    // The end sequence that runs makes the dialog, and so does the knock-out's once its pictures have run.
    if (m_nEndStep != 0 || m_gameOver.IsRunning()) return;
    // With others on the stage the song ends with the poses first, and the dialog follows them. Otherwise the table
    // waits for the challenge's result and rows from the server, which create it.
    if (!m_gameOver.HasStarted()) {
        PlaySE(kEndSound);
        if (m_roomKind == RoomMode::Normal && m_nStartCount > 1) m_nEndStep = 1;
        return;
    }
    // The knock-out's pictures have run.
    m_bResultDlgMade = true;
    OpenResultDialog(true);
}

void CStateGameplayMatchStage::StepEndSequence() {
    if (m_nEndStep == 0 || (m_roomKind == RoomMode::Normal && m_nStartCount <= 1)) return;
    if (m_nEndStep == 1) {
        PlayEndPoses();
        m_nEndStep = 6;
        return;
    }
    // Everyone who strikes a pose ends it before the result comes.
    if (m_pCast) {
        for (const uint8_t slot : m_posing) {
            if (const CStageDancer* dancer = m_pCast->DancerOfSlot(slot); dancer && !dancer->IsMotionEnded()) return;
        }
        for (size_t i = 0; i < m_pCast->Count(); ++i) m_pCast->Dancer(i).PlayIdleIfEnded();
    }
    m_posing.clear();
    m_nEndStep = 0;
    if (m_bResultDlgMade || IsSpectating()) return;
    // Made here, the dialog is the one that the round's rows fill: they do not replace it.
    m_bResultDlgMade = true;
    OpenResultDialog(m_bEndOfMatch || m_byCurRound + 1u >= kMatchRoundCount || m_bStageResultIn);
}

void CStateGameplayMatchStage::PlayEndPoses() {
    if (!m_pCast) return;
    const int32_t target = RoundTarget();
    bool someoneWon = false;
    for (size_t i = 0; i < m_pCast->Count(); ++i)
        someoneWon |= m_pCast->SlotOf(i) != kComputerSlot && m_pCast->Dancer(i).m_nScore >= target;
    const CMotionDb& motions = CMotionDb::Get();
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        CStageDancer& dancer = m_pCast->Dancer(i);
        const uint8_t slot = m_pCast->SlotOf(i);
        const bool won = slot == kComputerSlot ? !someoneWon : dancer.m_nScore >= target;
        if (dancer.m_nLife <= DancerGauges::kLifeFloor) continue;
        dancer.ClearMotionEnded();
        // The computer dancer has a pose of its own for each round.
        const MotionPtr pose = slot != kComputerSlot
                                   ? motions.GetRandomMotion(won ? MotionList::kWin : MotionList::kLose, dancer.m_bMale)
                               : won ? motions.GetMascotEntranceMotion(m_byCurRound)
                                     : motions.GetMascotResultMotion(m_byCurRound);
        if (pose) {
            dancer.PlayOnce(pose);
            m_posing.push_back(slot);
        }
        m_recording.OnPose(slot, static_cast<uint8_t>(won ? MotionList::kWin : MotionList::kLose));
        if (won) dancer.ShowFinishEffect();
        if (slot == m_nOwnSlot) PlaySE(won ? kWonSound : kLostSound);
    }
    if (!IsSpectating()) CSoundEffectMgr::Get().PlayBgm(-1, true);
}

CMatchStatisStage& CStateGameplayMatchStage::OpenResultDialog(bool tableOnly) {
    if (m_pStageResultDlg) m_pStageResultDlg->Dismiss();
    if (!CClientConfig::Get().GetViewDefault()) CCameraMgr::Get().StartShowCameras();
    auto dialog = Open<CMatchStatisStage>(tableOnly);
    m_pStageResultDlg = dialog.operator->();
    dialog->SetStage(m_byCurRound);
    Listen(dialog->OnContinue, [this] { m_bRoundHold = false; });
    dialog.Then([this](CMatchStatisStage& closed) { OnResultClosed(closed); });
    // Loaded at once, so that the rows that follow have their controls.
    m_pStageResultDlg->Tick();
    if (tableOnly) CRoomData::Get().m_bGameEnded = false;
    HideCtrl("win2");
    return *m_pStageResultDlg;
}

void CStateGameplayMatchStage::OnResultClosed(const CMatchStatisStage& dialog) {
    m_pStageResultDlg = nullptr;
    // Who does not go on is out: the own dancer falls, which the next frame reports.
    if (CStageDancer* own = OwnDancer(); own && !dialog.WillContinue()) own->m_nLife = DancerGauges::kLifeFloor;
    if (dialog.IsRecordSaved() && !IsSpectating()) m_recording.Save();
    if (dialog.WantsToQuit() || dialog.WantsToLeave()) {
        if (dialog.WantsToQuit()) Send(LeaveRoomReq{});
        CCameraMgr::Get().ClearCamera();
        return LeaveTo(kAfterMatch, {.lastStep = [this] { Send(LeaveChannelReq{}); }});
    }
    ShowCtrl("win2");
    m_bRoundHold = false;
}

void CStateGameplayMatchStage::BecomeSpectator() {
    if (std::exchange(m_bOutOfGame, true)) return;
    HideCtrl("normalgame");
    HideCtrl("PKgame");
    ShowCtrl("AudiLabel");
}

void CStateGameplayMatchStage::OnVerdict(const StageVerdictNotice& verdict) {
    if (!HasStarted()) return;
    for (const StageVerdictNotice::Entry& entry : verdict.entries) {
        if (entry.slot >= kSeatCount || entry.passed != 0) continue;
        if (CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(entry.slot) : nullptr)
            dancer->m_nLife = DancerGauges::kLifeFloor;
        if (entry.slot == m_nOwnSlot) BecomeSpectator();
    }
    // A player who is still in waits for their own choice before the next round.
    const CStageDancer* own = OwnDancer();
    if (m_bRoundHold && !IsSpectating() && own && own->m_nLife > DancerGauges::kLifeFloor) return;
    m_bRoundHold = true;
    NextStageRound();
}

void CStateGameplayMatchStage::NextStageRound() {
    if (m_byCurRound + 1u >= kMatchRoundCount) {
        m_bEndOfMatch = true;
        return;
    }
    m_bRoundEndSent = false;
    m_bResultDlgMade = false;
    m_nEndStep = 0;
    ++m_byCurRound;
    if (CStageDancer* computer = m_pCast ? m_pCast->DancerOfSlot(kComputerSlot) : nullptr) computer->m_nScore = 0;
    // The score on show is the round's, as the stage judges it.
    ShowOwnScore(0);
    if (!CClientConfig::Get().GetViewDefault()) CCameraMgr::Get().StopShowCameras();
    m_recording.OnSongEnd();
    NextRound(TakeRound(m_byCurRound), m_nNextStartTime);
}

void CStateGameplayMatchStage::OnRows(const StageRowsNotice& rows) {
    if (!m_bResultDlgMade && !IsSpectating()) {
        m_bResultDlgMade = true;
        OpenResultDialog(m_bEndOfMatch);
    }
    CRoomData::Get().m_bGameEnded = false;
    if (!m_pStageResultDlg) return;
    m_pStageResultDlg->SetRevealCount(static_cast<int>(rows.entries.size()));
    bool passed = false;
    for (const StageRowsNotice::Entry& entry : rows.entries) {
        if (entry.slot == m_nOwnSlot) passed = entry.passed == 1;
    }
    m_pStageResultDlg->SetStagePassed(passed);
}

void CStateGameplayMatchStage::OnStageResult(const StageResultNotice& result) {
    m_recording.OnEnd();
    if (!m_pStageResultDlg) OpenResultDialog(true);
    // The dialog that shows the challenge's end is kept: the end of the song does not replace it.
    m_bResultDlgMade = true;
    CMatchStatisStage& dialog = *m_pStageResultDlg;
    dialog.SetRevealCount(static_cast<int>(result.entries.size()));
    if (dialog.IsStopped() || IsSpectating()) dialog.ShowTable();
    CQelUIMgr::Get().CloseMessageBox();
    dialog.StartReveal();

    const CRoomData& room = CRoomData::Get();
    std::vector<const StageResultNotice::Entry*> entries;
    std::vector<uint8_t> ranks;
    for (const StageResultNotice::Entry& entry : result.entries) {
        CPlayerInfo* player = room.GetPlayer(entry.slot);
        if (entry.slot >= kSeatCount || !player) continue;
        player->m_byOnlineUnlimited = entry.noticeExempt;
        player->m_nOnlineMinutes = entry.onlineMinutes;
        entries.push_back(&entry);
        ranks.push_back(entry.rank);
    }
    const std::vector<uint8_t> rows = StageTableRows(ranks);
    for (size_t i = 0; i < entries.size(); ++i)
        dialog.AddRow(*room.GetPlayer(entries[i]->slot), rows[i], entries[i]->stagesPassed, entries[i]->value);
    m_bStageResultIn = true;
    // Only the dialog is left on the screen.
    CQelUIMgr::Get().ShowScreenLayer(false);
}

void CStateGameplayMatchStage::OnLeft(uint8_t slot) {
    if (!HasStarted()) return;
    // The screen has taken the dancer away; a player who is put out of the room leaves the game too.
    if (slot == m_nOwnSlot) LeaveTo(kAfterMatch, {.lastStep = [this] { Send(LeaveChannelReq{}); }});
}

void CStateGameplayMatchStage::UpdateKnockOut() {
    if (m_gameOver.Step()) FinishChallenge();
    if (!m_pCast || m_phase < PlayPhase::Started || m_bStageResultIn) return;
    // The own dancer's fall is reported however the life ran out, a failed round's included; a player in a
    // spectator's seat has no dancer.
    CStageDancer* own = m_nOwnSlot < kSeatCount ? OwnDancer() : nullptr;
    if (own && own->m_nLife <= DancerGauges::kLifeFloor && !std::exchange(m_bKnockedOut, true)) {
        ReportKnockOut();
        // The chart judges no more of the player's keys.
        m_bOutOfGame = true;
        if (m_nStartCount == 1) {
            own->m_nResultStage = DancerGauges::kOut;
            StartKnockOut();
        }
    }
    const size_t standing = m_pCast->MarkFallen();
    // At most one is left standing: the challenge is over.
    if (m_nStartCount > 1 && m_pCast->Count() > 0 && standing <= 1 && !m_gameOver.HasStarted()) StartKnockOut();
}

void CStateGameplayMatchStage::StartKnockOut() {
    m_bEndOfMatch = true;
    // The chart ends as the pictures start.
    if (CNotesShow* board = Board()) board->Engine().SetState(NotePlayState::Finished);
    m_gameOver.Start();
}

void CStateGameplayMatchStage::MoveFallenDancers() {
    if (!m_pCast) return;
    const uint32_t now = LocalTime().Now();
    const size_t standing = m_pCast->CountInSong();
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        CStageDancer& dancer = m_pCast->Dancer(i);
        // Some must be left dancing for the others to step aside; only the normal challenge has them walk.
        if (dancer.m_nResultStage == DancerGauges::kFallen && standing > 0) {
            if (m_roomKind != RoomMode::Normal || m_placePool.empty()) {
                dancer.m_nResultStage = DancerGauges::kOut;
                continue;
            }
            dancer.m_nResultStage = DancerGauges::kGoingAside;
            dancer.m_nResultTime = now;
            dancer.m_nResultPlace = static_cast<int32_t>(m_placePool.back());
            m_placePool.pop_back();
            m_recording.OnFall(m_pCast->SlotOf(i), kFallenPlaces[dancer.m_nResultPlace]);
        } else if (dancer.m_nResultStage == DancerGauges::kGoingAside) {
            const Vec3& place = kFallenPlaces[dancer.m_nResultPlace];
            const bool arrived = now - dancer.m_nResultTime >= kFallMs;
            dancer.m_vBasePos = arrived ? place : dancer.m_vBasePos * (1 - kFallStep) + place * kFallStep;
            if (arrived) dancer.m_nResultStage = DancerGauges::kOut;
        }
    }
}

void CStateGameplayMatchStage::LeaveOnKey() {
    // Ctrl and Q take a player who only watches out of the game; one who still dances cannot leave it.
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    const bool ctrl = input.WasKeyDown(kKeyLeftCtrl) || input.WasKeyDown(kKeyRightCtrl);
    if (!IsSpectating() || !ctrl || !input.IsKeyDown(kKeyQ) || IsLeaving()) return;
    Send(LeaveRoomReq{});
    CCameraMgr::Get().ClearCamera();
    LeaveTo(kAfterMatch, {.lastStep = [this] { Send(LeaveChannelReq{}); }});
}

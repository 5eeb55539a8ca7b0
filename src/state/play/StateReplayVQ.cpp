#include "state/play/StateReplayVQ.h"

#include <algorithm>
#include <bit>

#include "2DControl/QelUIMgr.h"
#include "avatar/motion/MotionLists.h"
#include "base/Format.h"
#include "note/keyseq/StepPicker.h"
#include "note/keyseq/VQRules.h"
#include "platform/Clock.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/VQStage.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

using namespace PlayEventKind;

constexpr int kFreeMode = 1, kPetMode = 7;
/// Board events: whether rows are shown, the generator's two switches, the finishing move's banner and the free
/// style's, the Crazy gauge spent, the crazy steps, and the end of the Crazy time.
constexpr uint8_t kRowsShown = 0, kSwitchA = 1, kSwitchB = 2, kFinishBanner = 3, kFreeStyleBanner = 4,
                  kCrazyGaugeUse = 5, kCrazyReady = 6, kCrazyStepsOver = 9, kCrazyTimeEnd = 10;
/// The award motions, and the sounds that the own player's make.
constexpr uint8_t kRandomMotion = 255;
constexpr int kWinSound = 13, kLoseSound = 14;
constexpr std::string_view kArrowPictures = "arrow\\";
/// A bonus entry is told from a bar by these values in the bar's fields.
constexpr float kBonusWeight = 255.0f;
constexpr int32_t kBonusBar = 255;
/// A pet mode's bar whose last byte is above this was a finishing move.
constexpr uint8_t kPetFinishMark = 20;
/// The end of a recording that has none: the winner's show and the results take no longer than this after the song.
constexpr uint32_t kEndGraceMs = 10000;

}  // namespace

bool CStateReplay_VQ::IsLoading() const {
    return CStateGamePlay_VQ::IsLoading() || m_bPlayLoading || m_phase == PlayPhase::Loading;
}

void CStateReplay_VQ::AbandonLoading() {
    CStateGamePlay_VQ::AbandonLoading();
    m_playLoader.Abandon();
    m_bPlayLoading = false;
}

void CStateReplay_VQ::Initialize() {
    DrawLoadingPicture(0);
    CSceneMgr::Get().Clear();
    CQelUIMgr::Get().StopFade();
    m_bPlayLoading = true;
    m_playLoader.Start([this] {
        const CSceneMgr::Hold hold;
        LoadPlayData();
    });
}

void CStateReplay_VQ::LoadPlayData() {
    const std::string name = CClientConfig::Get().Session().replayFile;
    // The header first, which names the mode and so the controller; the controller takes the recorded rows that
    // the rest of the file holds.
    const ReplayHeaderLoad head = ReadReplayHeader(name);
    if (head.header) {
        m_recorder.ResetHeader();
        m_recorder.SetHeader(head.header->description);
        m_recorder.SetVersionTag(head.versionTag);
    }
    // A file whose header cannot be read describes a game of the first mode, with nobody, which is not played.
    const GameDescription d = head.header ? head.header->description : GameDescription{};
    m_nVariant = VQVariantOf(d.roomKind);
    m_nOwnSlot = d.ownSlot;
    m_bInRoom = false;
    CreateController(CStepPicker::ForGame(d.songId, d.roomSeed, d.roomKind).GetPicked(), d.songId, true);
    // What the controller would tell the server goes nowhere.
    m_pPlay->m_send = [](const CMsg&) {};

    m_load = head.header ? LoadReplayFile(name, ReplayReader::KeySequence) : ReplayLoad{.error = head.error};
    if (m_load.game && m_load.game->header.description.recordKind != GameDescription::kKeySequence)
        m_load = {.error = Format("录像文件 %s 不是键位序列模式的录像", name)};
    if (!m_load.game) return LoadReplayLayout();
    const ReplayGame& game = *m_load.game;
    RefillKeySequenceRecorder(m_recorder, game);
    m_pPlay->m_recordedGroups = game.sequenceGroups;
    m_pPlay->m_recordedSingles = game.sequenceSingles;
    m_familySides = {game.header.description.familySideA, game.header.description.familySideB};

    LoadReplayLayout();
    CreateStage();
    LoadMotions();
    CSoundEffectMgr::Get().PreloadPlayEffects();
    StartController(game.header.description.roomSeed);
    // The family game replays on the Normal controller, which starts at its own first level; the game's board showed
    // the family's until its first bar.
    if (IsFamilyVariant(m_nVariant)) m_pPlay->ShowRecordedLevel(VQStartingLevel(m_nVariant), false, false, 0);
}

bool CStateReplay_VQ::WaitLoading() {
    constexpr std::chrono::milliseconds kPause{100};
    if (!m_playLoader.IsRunning()) return false;
    try {
        if (!m_playLoader.TryFinish("CStateReplay_VQ::WaitLoading", kPause)) return true;
    } catch (const CQelException&) {
        m_bPlayLoading = false;
        throw;
    }
    m_bPlayLoading = false;
    return false;
}

void CStateReplay_VQ::LoadReplayLayout() {
    CUIPicMgr& pictures = CUIPicMgr::Get();
    pictures.LoadPics(VariantFolder());
    // The recording player's marker. The folder stays loaded after the replay, as the house screens keep it.
    pictures.LoadPics(kArrowPictures);
    pictures.LoadPics(kExpressionPictures);
    LoadHudLayout(VQLayoutOf(m_nVariant));
}

std::vector<std::string> CStateReplay_VQ::ModePictureFolders() const {
    return {VariantFolder(), std::string(kExpressionPictures)};
}

void CStateReplay_VQ::CreateStage() {
    m_pStage = std::make_unique<CStageScene>(m_load.game->header.description.scene);
    CCameraMgr::Get().ClearCameras();
    LoadStageCameras();
}

void CStateReplay_VQ::CreateDancers() {
    const ReplayGame& game = *m_load.game;
    BuildRecordedCast(game, std::move(m_pStage));
    m_pCast->SetOverheadOrder(CPlayCast::OverheadOrder::BySeat);
    RestBetweenMoves();
    if (IsFamilyVariant(m_nVariant)) m_pCast->Face(FamilyFacingsOf(m_familySides));
}

void CStateReplay_VQ::SetUp() {
    ShowScreen();
    ShowPlayHud();
    // Nobody chats in a replay, and nobody watches it from a seat; nor has it the own pet's view.
    for (const char* name : {"winchat", "AudiLabel", "PetShow"}) HideCtrl(name);
    OnClick("ReplayExit", [this] { LeaveReplay(); });
    if (!m_load.game) {
        m_phase = PlayPhase::Over;
        return Notice(m_load.error, [this] { LeaveReplay(); });
    }
    // A replay's controller judges nothing, so of its events only the end of the song comes.
    BindController();
    CreateDancers();
    SendReady(false);
    AddCompanions();
    CreateSlotBanners();
    m_setupStamp = LocalTime().Now();
    // The stage's cameras run from the set-up, before the recorded start.
    CCameraMgr::Get().StartStageCameras();
}

void CStateReplay_VQ::Leave() {
    // Whatever the loader may still be building goes with the rest.
    AbandonLoading();
    m_pStage.reset();
    CStateGamePlay_VQ::Leave();
}

CPlayerInfo* CStateReplay_VQ::PlayerOfSlot(size_t slot) const {
    return m_load.game && slot < kSeatCount ? m_load.game->players[slot].get() : nullptr;
}

void CStateReplay_VQ::LoadStageCameras() {
    if (!m_load.game) return;
    const GameDescription& d = m_load.game->header.description;
    const VQReplayCameras cameras = VQReplayCamerasOf(d.scene, d.playerCount, IsPetVariant(m_nVariant));
    if (cameras.petIntro) CCameraMgr::Get().LoadPetIntroCameras(cameras.set);
    else CCameraMgr::Get().LoadCameraSet(cameras.set);
}

void CStateReplay_VQ::OnPlayEnd(uint8_t value) {
    if (!m_songOverStamp) m_songOverStamp = LocalTime().Now();
    CStateGamePlay_VQ::OnPlayEnd(value);
}

void CStateReplay_VQ::MainStep() {
    if (WaitLoading()) return DrawLoadingPicture(0);
    if (m_phase == PlayPhase::Over) return;
    if (m_phase == PlayPhase::Loading) return SetUp();
    if (m_pCast) m_pCast->Update(m_roomKind);
    StepWatchCamera();
    ApplyDueEvents();
    FeedDueSequences();
    const std::array<bool, kSeatCount> arrived = m_moves.Step(m_pCast.get());
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        // In the free and pet modes a dancer who has arrived settles into its own offset.
        if (arrived[slot] && (m_nVariant == kFreeMode || m_nVariant == kPetMode))
            m_pCast->DancerOfSlot(slot)->StartOffsetBlend();
    }
    if (m_phase == PlayPhase::Started) m_phase = PlayPhase::Playing;
    ShowMusicTime();
    StepShownGame();
    // The win and lose motions come from the recording; the pets that left the stage as the song started stay away.
    if (m_songOverStamp && LocalTime().HasElapsed(*m_songOverStamp, kEndGraceMs)) LeaveReplay();
}

void CStateReplay_VQ::ApplyDueEvents() {
    m_recorder.ReleaseDueVQEvents(m_setupStamp, m_pPlay->m_dwMusicPos);
    while (const std::optional<PlayEvent> event = m_recorder.PopReadyVQEvent()) ApplyEvent(*event);
}

void CStateReplay_VQ::ApplyEvent(const PlayEvent& e) {
    const auto [byte1, byte2, byte3] = e.byte;
    switch (e.kind) {
    case kLeft:
        m_recorder.FinishSlotEvents(e.slot);
        if (e.slot != m_nOwnSlot) OnPlayerLeave(e.slot);
        break;
    case kMove:
        m_moves.Start(e.slot, {std::bit_cast<float>(e.value[0]), std::bit_cast<float>(e.value[1]),
                               std::bit_cast<float>(e.value[2])});
        break;
    case kEnd: LeaveReplay(); break;
    case kAction: ApplyMotionList(e); break;
    case kStartBanner:
        // The server's go as the game heard it; the banner goes again with the second half of the event.
        if (byte1 != 0) OnGameStart(NormalTimer().Now());
        else HideCtrl("WinStartMusic");
        break;
    case kCountdown:
        if (byte1 != 0) ShowCtrl("WinCountdown");
        else BeginPlay();
        break;
    case kBoard: ApplyBoardEvent(byte1, byte2); break;
    case kBar: ApplyBarEvent(e); break;
    case kOwnJudgement: OnBarJudged(e.value[3], byte1, static_cast<uint16_t>(byte2 << 8 | byte3)); break;
    case kOwnPetJudgement: OnBarJudgedAlt(e.value[3], byte1, static_cast<uint16_t>(byte2 << 8 | byte3)); break;
    case kLevel:
        m_pPlay->ShowRecordedLevel(byte1, byte2 != 0, byte3 != 0, std::bit_cast<float>(e.value[0]));
        if (IsPetVariant(m_nVariant)) m_pPlay->ShowRecordedPetTurn(byte1, false);
        break;
    case kPetTurn: m_pPlay->ShowRecordedPetTurn(byte1, byte2 != 0); break;
    case kPetBar:
        OnPetJudgeResult({.slot = e.slot,
                          .danceIndex = static_cast<int16_t>(e.value[3]),
                          .grade = byte1,
                          .halfBar = static_cast<uint16_t>(e.value6),
                          .combo = byte2,
                          .score = e.value5,
                          .weight = std::bit_cast<float>(e.value[0])});
        break;
    default: break;
    }
}

void CStateReplay_VQ::ApplyBoardEvent(uint8_t subKind, uint8_t value) {
    switch (subKind) {
    case kRowsShown: m_pPlay->m_bRowsShown = value != 0; break;
    case kSwitchA: m_pPlay->Sequence().SetSwitchA(static_cast<VQSwitch>(value)); break;
    case kSwitchB: m_pPlay->Sequence().SetSwitchB(static_cast<VQSwitch>(value)); break;
    case kFinishBanner: ShowFinish(value); break;
    case kFreeStyleBanner: OnFreeStyle(value); break;
    case kCrazyGaugeUse: OnCrazyGaugeUse(0, value); break;
    case kCrazyTimeEnd: OnCrazyTimeEnd(value); break;
    default:
        if (subKind >= kCrazyReady && subKind <= kCrazyStepsOver)
            m_pPlay->ShowRecordedCrazyStep(subKind - kCrazyReady + 1);
        break;
    }
}

void CStateReplay_VQ::ApplyBarEvent(const PlayEvent& e) {
    const auto [byte1, byte2, byte3] = e.byte;
    const float weight = std::bit_cast<float>(e.value[0]);
    if (weight == kBonusWeight && e.value6 == kBonusBar) {
        VQBonusNotice bonus;
        bonus.entries.push_back(
            {.slot = e.slot, .bonus = e.value[3], .ring = static_cast<uint8_t>(e.value5), .expression = byte1});
        return OnBonusEventAck(bonus);
    }
    // The pet modes keep the level before the bar in the last byte, and mark a finishing move above it.
    const bool finishing = IsPetVariant(m_nVariant) ? byte3 > kPetFinishMark : byte3 != 0;
    OnJudgeResult(VQBarFields{.slot = e.slot,
                              .finishPending = static_cast<uint8_t>(finishing),
                              .danceIndex = static_cast<int16_t>(e.value[3]),
                              .score = e.value5,
                              .grade = byte1,
                              .halfBar = static_cast<uint16_t>(e.value6),
                              .combo = byte2,
                              .weight = weight});
}

void CStateReplay_VQ::ApplyMotionList(const PlayEvent& e) {
    CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(e.slot) : nullptr;
    if (!dancer) return;
    const uint8_t list = e.byte[1], index = e.byte[2];
    const bool own = e.slot == m_nOwnSlot;
    if (list == MotionList::kWin) {
        dancer->PlayListMotion(MotionList::kWin, kRandomMotion, 0, 0);
        dancer->ShowFinishEffect();
        if (own) CSoundEffectMgr::Get().PlaySE(kWinSound);
        return;
    }
    dancer->PlayListMotion(list, index, 0, 0);
    if (list == MotionList::kLose && own) CSoundEffectMgr::Get().PlaySE(kLoseSound);
}

void CStateReplay_VQ::FeedDueSequences() {
    if (m_recorder.GetState() != CPlayRecorder::kPlayback) return;
    const uint32_t clock = m_pPlay->m_dwMusicPos;
    const auto due = [clock](const VQKeyRowSnapshot& row) { return row.musicPos <= clock; };
    std::vector<std::vector<VQKeyRowSnapshot>>& groups = m_pPlay->m_recordedGroups;
    if (const auto group =
            std::ranges::find_if(groups, [&](const auto& rows) { return std::ranges::any_of(rows, due); });
        group != groups.end()) {
        std::vector<VQKeyRow> rows;
        for (const VQKeyRowSnapshot& snapshot : *group) rows.push_back(snapshot.row);
        m_pPlay->SetShownRows(std::move(rows));
        groups.erase(group);
    }
    std::vector<VQKeyRowSnapshot>& singles = m_pPlay->m_recordedSingles;
    if (const auto typed = std::ranges::find_if(singles, due); typed != singles.end()) {
        m_pPlay->SetTypedRow(typed->row);
        singles.erase(typed);
    }
}

void CStateReplay_VQ::BeginPlay() {
    // Playback first: the song's start records nothing once the recorder plays back.
    m_recorder.StartPlayback();
    StartSong();
}

/*
 * Runs a key-sequence game on screen, from loading to the results and the gift ceremony. The
 * controller m_pPlay steps and judges the own board, while the server's notices bring the bars of
 * the slots; both are turned into scores, queued dances, banners and recorded events. MainStep
 * advances by m_phase, and m_nFinishStep leads from the song's end through the award to the
 * results. Load2DInterface makes the controller before Initialize binds it. Board events are
 * recorded by song position, and the server's by time since the recording began.
 */
#include "state/play/StateGamePlayVQ.h"

#include <bit>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "base/Error.h"
#include "base/Math.h"
#include "base/Random.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/play/StatisticDlgVQ.h"
#include "net/msg/Play.h"
#include "net/msg/Room.h"
#include "note/keyseq/StepPicker.h"
#include "note/keyseq/VQBoardPainter.h"
#include "note/keyseq/VQPlayModes.h"
#include "note/keyseq/VQRules.h"
#include "platform/Clock.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "state/play/VQStage.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/config/SongInfo.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/input/KeyMapper.h"
#include "system/input/UIEvent.h"
#include "system/render/ResourceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// The key-sequence game's loading picture is chosen by bits 17 to 20 of the shared draw.
constexpr unsigned kKeySequenceLoadingPictureBits = 17;
/// After the server's start time: the countdown, then the song.
constexpr uint32_t kSongDelayMs = 5000, kPetSongDelayMs = 1000;
constexpr uint32_t kBannerMs = 4000;
// The tempo at which a motion plays at its normal speed; Tempo scales by it.
constexpr float kTempoOfMotions = 120.0f;
constexpr int32_t kNoValue = 255;
/// The own dancer's sound at the award; those who have none hear the tune after the game.
constexpr int kOwnWinSound = 13, kOwnLoseSound = 14;
/// The award show lasts at least this long, and at most this long if a motion never ends.
constexpr uint32_t kAwardMinMs = 1500, kAwardMaxMs = 6000;
/// The rings of a bonus, and how soon the team ring comes back after the second.
constexpr int kBonusRing = 73, kTeamBonusRing = 75;
constexpr uint32_t kRingRefreshMs = 350;
/// The board events that a replay shows again: the generator's switches, the finishing move, the free style, the
/// Crazy gauge spent, the Crazy steps, and the end of the Crazy time.
constexpr uint8_t kSwitchAEvent = 1, kSwitchBEvent = 2, kFinishBoardEvent = 3, kFreeStyleBoardEvent = 4,
                  kCrazyUseEvent = 5, kCrazyStepEvents[] = {6, 7, 8, 9}, kCrazyEndEvent = 10;
/// The crazy games' gauge fills at these levels.
constexpr int32_t kCrazyLevels[] = {10, 11};
constexpr const char* kLeavingText = "退回大厅……";
constexpr std::string_view kChatFolder = "GamePlay_VQ\\ChatSysMgr\\", kFestivalFolder = "GamePlay_VQ\\Hongbao\\";

}  // namespace

CStateGamePlay_VQ::CStateGamePlay_VQ()
    : CPlayScreen(kKeySequenceLoadingPictureBits), m_nVariant(VQVariantOf(CRoomData::Get().m_byKeySeqKind)) {
    m_bDrawsStageProps = true;
    // Each game is agreed to afresh: back in the room nobody is ready until the room says so.
    CRoomData& room = CRoomData::Get();
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        if (CPlayerInfo* player = room.GetPlayer(seat)) player->m_byReady = false;
    }
}

// The room's turn order is cleared only if this game worked it out itself. An order that was
// already in the room stays for whoever set it.
CStateGamePlay_VQ::~CStateGamePlay_VQ() {
    if (m_bOwnFamilyTurns) CRoomData::Get().m_aFamilyTurnSlots = FamilyTurnSlotsOf({});
}

// Fills in the families' turn order from the seats' teams when the room has none. Empty seats are
// passed as nobody. The order made from an empty argument stands for no turns, both in this test
// and when the destructor clears it.
void CStateGamePlay_VQ::TakeFamilyTurns() {
    CRoomData& room = CRoomData::Get();
    const auto noTurns = FamilyTurnSlotsOf({});
    if (!IsFamilyVariant(m_nVariant) || room.m_aFamilyTurnSlots != noTurns) return;
    std::array<uint8_t, kSeatCount> teams;
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        const CPlayerInfo* player = room.GetPlayer(seat);
        teams[seat] = player ? static_cast<uint8_t>(player->m_byTeam) : RosterEntry::kNobody;
    }
    room.m_aFamilyTurnSlots = FamilyTurnSlotsOf(teams);
    m_bOwnFamilyTurns = true;
}

void CStateGamePlay_VQ::Load2DInterface() {
    // Comes first, because the copy in m_familySides below and the header written by
    // StartRecording both read the turn order from the room.
    TakeFamilyTurns();
    const CRoomData& room = CRoomData::Get();
    m_familySides = room.m_aFamilyTurnSlots;
    LoadModeLayout();
    CreateController(CStepPicker::ForRoom().GetPicked(), room.m_nKeySeqSongId, false);
    LoadMotions();
    // The bar's sounds come from memory, so that a press reads no file.
    CSoundEffectMgr::Get().PreloadPlayEffects();
    // A failure here, such as an unknown song, is kept as text and no dancers are made. MainStep
    // sees m_loadError in the loading phase and goes back to the room, so the rest of the class
    // has to cope with a null m_pCast.
    try {
        StartController(room.m_nRoomSeed);
    } catch (const CQelException& error) {
        m_loadError = error.what();
        return;
    }
    CreateDancers();
}

void CStateGamePlay_VQ::LoadModeLayout() {
    LoadModePictures();
    LoadPlayLayout(VQLayoutOf(m_nVariant));
}

void CStateGamePlay_VQ::CreateController(std::vector<StepInfoRow> picked, int32_t songId, bool replay) {
    // The rows are stored before the controller is made from them. StepMotion later reads the same
    // list by the step number that the server sends, so its order must not change during the game.
    m_picked = std::move(picked);
    m_nSongId = songId;
    auto board = std::make_unique<CVQBoard>(std::make_unique<CVQBoardPainter>());
    m_pPlay = replay ? CreateVQReplayPlay(m_nVariant, m_picked, std::move(board))
                     : CreateVQPlay(m_nVariant, m_picked, std::move(board));
    m_pPlay->m_bReplay = replay;
}

void CStateGamePlay_VQ::StartController(uint32_t seed) {
    m_pPlay->Setup(m_nVariant, seed);
    // The song is looked up now, so that a missing one fails the loading instead of the start of
    // the song.
    if (!FindVQSong(m_nSongId)) throw CQelException(Format("没有找到歌曲 %d", m_nSongId));
}

// Everything up to and including the last backslash of the layout's path. For a path without one,
// rfind gives npos, adding 1 makes it 0, and the folder is empty.
std::string CStateGamePlay_VQ::VariantFolder() const {
    const std::string layout = VQLayoutOf(m_nVariant);
    return layout.substr(0, layout.rfind('\\') + 1);
}

// Loading and unloading both ask here for the list. The variant and the session's event kind
// therefore have to be the same at both times, or a folder would stay loaded or be unloaded
// without having been loaded.
std::vector<std::string> CStateGamePlay_VQ::ModePictureFolders() const {
    std::vector<std::string> folders = {VariantFolder(), std::string(kChatFolder),
                                        std::string(VQResultFolderOf(m_nVariant))};
    if (VQFestivalOf(CClientConfig::Get().Session().eventKind) != VQFestivalKind::None)
        folders.emplace_back(kFestivalFolder);
    return folders;
}

void CStateGamePlay_VQ::LoadModePictures() const {
    for (const std::string& folder : ModePictureFolders()) CUIPicMgr::Get().LoadPics(folder);
}

void CStateGamePlay_VQ::UnloadModePictures() const {
    for (const std::string& folder : ModePictureFolders()) CUIPicMgr::Get().UnloadPics(folder);
}

void CStateGamePlay_VQ::Initialize() {
    ShowScreen();
    // The arrow keys type as the number pad does, and Ctrl strikes as Space does.
    CClientConfig::Get().ApplyArrowBinding();
    MapKeySequenceKeys(CKeyMapper::Get());
    // Has to run before BindController, because it creates the banners, which ShowJudged uses
    // without a check.
    ShowPlayHud();
    m_petShow.emplace(*this, CRoomData::Get().GetPlayerInOwnPlace());
    HideCtrl("ReplayExit");
    BindController();
    OnMessage<GameStartNotice>([this](const GameStartNotice& go) { OnGameStart(go.startTime); });
    OnMessage<VQBarNotice>([this](const VQBarNotice& bar) { OnJudgeResult(bar); });
    OnMessage<VQPetBarNotice>([this](const VQPetBarNotice& bar) { OnPetJudgeResult(bar); });
    OnMessage<VQBonusNotice>([this](const VQBonusNotice& bonuses) { OnBonusEventAck(bonuses); });
    OnMessage(this, &CStateGamePlay_VQ::OnActivityPrizeAck);
    OnMessage<LeaveRoomAck>([this](const LeaveRoomAck& ack) {
        // On a refusal the player stays, and the waiting box that OnShortCutKey opened is closed.
        if (ack.result != 0) return CQelUIMgr::Get().CloseMessageBox();
        LeaveTo(StateId::CommunityHall, {.waitText = std::string(kLeavingText)});
    });
    OnMessage<PlayerLeftNotice>([this](const PlayerLeftNotice& left) { OnPlayerLeave(left.place); });
    OnMessage<VQResultsNotice>([this](const VQResultsNotice& notice) { OnGameResult(notice); });
    // Both lists of gifts lead to the same ceremony.
    const auto onGiftList = [this](const auto& list) {
        // ReadGifts throws on a malformed list. The list is then logged and dropped, and the game
        // goes on.
        try {
            OnGifts(list.ReadGifts());
        } catch (const CBadInput& error) {
            LogWarning("CStateGamePlay_VQ::OnGifts", "%s", error.what());
        }
    };
    OnMessage<GiftListNotice>(onGiftList);
    OnMessage<GiftAmountListNotice>(onGiftList);
}

void CStateGamePlay_VQ::ShowPlayHud() {
    for (const char* name : {"myhp_progress", "MyFullHp"}) HideCtrl(name);
    m_banners.emplace(*this);
    // The gauge tells the server through the controller, whose reports a replay drops.
    if (IsCrazyVariant(m_nVariant)) {
        // The callback reaches the controller through m_pPlay at the time of the call, so the
        // gauge must not be used after Leave has released the controller.
        m_crazyGauge.emplace(*this, [this](uint32_t points) { m_pPlay->m_send(CrazyGaugeUseReq{.points = points}); });
    }
    ShowSongPanels();
    HideCtrl("WinCountdown");
    HideCtrl("WinGift");
    HideCtrl("WinLogo");
    ShowCtrl(VQLogoOf(m_nVariant));
    // A spectator has no score or place of their own.
    ShowCtrl("WinMyHp", !IsSpectating());
    if (IsFamilyVariant(m_nVariant)) HideFamilyPanels();
    // Lets the label roll to a new value, as OnPetJudgeResult asks of it with RollTo.
    if (IsPetVariant(m_nVariant)) Find<CCtlNumLabel>("mypetscore").Call(&CCtlNumLabel::EnableRolling, true);
}

void CStateGamePlay_VQ::ShowSongPanels() {
    HideCtrl("WinStartMusic");
    const CMusicInfo* song = FindMusicInfo(m_nSongId, CServerConfig::Get().GetMusic().listed);
    // For a song missing from the list the labels keep what the layout gave them.
    if (!song) return;
    const int bpm = static_cast<int>(song->bpm);
    // The base has given them their shadow and hidden them; here they show with the panel.
    for (const char* name : {"s_musicname", "s_musicbpm"}) ShowCtrl(name);
    // Each text goes into a pair of labels, the shadow and the one over it, which have to stay
    // equal. The tempo is cut to a whole number, so 127.6 shows as 127.
    for (const char* name : {"s_musicname", "musicname"}) Find<CCtlLabel>(name).SetText(song->title);
    for (const char* name : {"s_musicbpm", "musiclev"}) Find<CCtlLabel>(name).SetNumber(bpm);
}

// Without a cast there are no banners over the dancers, and ShowGradeOver then does nothing.
void CStateGamePlay_VQ::CreateSlotBanners() {
    if (m_pCast) m_slotBanners.emplace(m_nVariant, *m_pCast);
}

void CStateGamePlay_VQ::MainStep() {
    // Until the server's go the loading picture stays: it is presented at once, as a frame of its own.
    if (m_phase <= PlayPhase::Waiting) DrawLoading();
    if (m_phase == PlayPhase::Loading) {
        // A love house's room whose players have all gone meanwhile has no game to wait for.
        if (const CRoomData& room = CRoomData::Get(); room.m_house.present && room.CountPlayers() == 0) {
            // Marks the game as over before leaving, so that the loading branch does not run again
            // while the state changes.
            m_phase = PlayPhase::Over;
            return LeaveTo(StateId::CommunityHall);
        }
        if (!m_loadError) {
            // The recording opens before the server hears that this player is ready, so the header
            // and the players are written before any event of the game.
            StartRecording();
            SendReady();
            AddCompanions();
            CreateSlotBanners();
            if (m_pCast) m_festival.emplace(VQFestivalOf(CClientConfig::Get().Session().eventKind), *m_pCast);
            return;
        }
        return FailLoading(StateId::Room);
    }
    // Once there is a ceremony it has the frame to itself: the finish steps, the dance queue and
    // the shortcuts no longer run. Only the cast is still updated, and the festival follows it
    // afterwards to use this frame's positions.
    if (m_ceremony) {
        if (m_ceremony->Step() && m_ceremony->GetStep() == -1) LeaveTo(StateId::Room);
        if (m_pCast) m_pCast->Update(m_roomKind);
        if (m_pCast && m_festival) m_festival->FollowDancers(*m_pCast);
        return;
    }
    if (m_pCast) m_pCast->Update(m_roomKind);
    OnShortCutKey();
    ShowMusicTime();
    UpdateStartBanner();
    if (m_phase == PlayPhase::Intro && m_bStartKnown) {
        const uint32_t now = NormalTimer().Now();
        if (!Clock::HasPassed(now, m_nStartTime)) return;
        // The exchange lets the countdown be shown and recorded a single time, though this branch
        // runs in every frame until the song starts.
        if (!std::exchange(m_bCountdownShown, true)) {
            ShowCtrl("WinCountdown");
            m_recorder.AddByteEvent(GetPlayTime(), m_nOwnSlot, PlayEventKind::kCountdown, 1);
        }
        // Both waits count from the server's start time. With a start at 20000 the countdown shows
        // from 20000 and the song begins at 25000, or at 21000 in a pet game.
        const uint32_t delay = IsPetVariant(m_nVariant) ? kPetSongDelayMs : kSongDelayMs;
        if (Clock::HasPassed(now, m_nStartTime + delay)) StartSong();
        return;
    }
    // StartSong leaves the phase at Started, so playing begins with the frame after it.
    if (m_phase == PlayPhase::Started) m_phase = PlayPhase::Playing;
    // Only a change of the rows' visibility is recorded, as board event 0, and not its state in
    // each frame.
    if (m_phase == PlayPhase::Playing && m_pPlay->m_bRowsShown != m_bRowsShownReported) {
        m_bRowsShownReported = m_pPlay->m_bRowsShown;
        m_recorder.AddVQBoardEvent(static_cast<int32_t>(m_pPlay->m_dwMusicPos), m_nOwnSlot, 0, m_bRowsShownReported);
    }
    StepShownGame();
    UpdateFinish();
}

void CStateGamePlay_VQ::StepShownGame() {
    if (m_phase == PlayPhase::Playing) {
        UpdateDanceQueue();
        // The families step forward by turns; elsewhere the leader goes in front. A replay repeats the recorded
        // steps instead.
        if (!m_pPlay->m_bReplay) {
            if (IsFamilyVariant(m_nVariant)) UpdatePlacement();
            else if (m_pCast) m_pCast->UpdateLeader();
        }
    }
}

void CStateGamePlay_VQ::ShowMusicTime() {
    const CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    // With no music running both times are passed as missing. Otherwise the length is turned from
    // milliseconds into whole seconds.
    if (!sounds.IsGameMusicRunning()) return ShowSongTimes(std::nullopt, std::nullopt);
    ShowSongTimes(sounds.GetGameMusicRemaining(), static_cast<int>(sounds.GetGameMusicLength() / 1000));
}

void CStateGamePlay_VQ::OnShortCutKey() {
    StepWatchCamera();
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    // A spectator may leave for the hall with Ctrl+Q; the box stays until the server answers.
    if (IsSpectating() && input.IsKeyDown(kKeyQ) && (input.GetFlags() & InputFlag::kCtrl)) {
        Send(LeaveRoomReq{});
        ShowWaiting(kLeavingText);
    }
}

void CStateGamePlay_VQ::ShowGradeOver(uint8_t slot, uint8_t grade, uint8_t combo) {
    if (m_slotBanners) m_slotBanners->Show(slot, grade, combo);
}

void CStateGamePlay_VQ::OnGameStart(uint32_t startTime) {
    // The start comes once; another 4028 would start the stage and the families' opening again.
    if (m_bStartKnown) return;
    // A replay's stage has had its cameras since it was set up.
    const bool replay = m_pPlay->m_bReplay;
    // A replay passes false here and skips LoadStage below, so the stage that it has set up is not
    // loaded over.
    StartAt(startTime, !replay);
    if (!replay) LoadStage();
    // The key-sequence mode has no life.
    for (const char* name : {"myhp_progress", "MyFullHp"}) HideCtrl(name);
    m_nStartTime = startTime;
    // MainStep's intro branch waits for this flag as well as for the phase. Without it the start
    // time would be read before the server had sent one.
    m_bStartKnown = true;
    ShowCtrl("WinStartMusic");
    m_bannerShownAt = LocalTime().Now();
    m_recorder.AddByteEvent(GetPlayTime(), m_nOwnSlot, PlayEventKind::kStartBanner, 1);
    if (IsFamilyVariant(m_nVariant)) PlayFamilyStart();
    if (IsPetVariant(m_nVariant)) PlayPetStart();
}

void CStateGamePlay_VQ::UpdateStartBanner() {
    // The stamp is reset when the banner goes, so it is hidden and its end recorded once.
    if (m_bannerShownAt && LocalTime().HasElapsed(*m_bannerShownAt, kBannerMs)) {
        HideCtrl("WinStartMusic");
        m_bannerShownAt.reset();
        m_recorder.AddByteEvent(GetPlayTime(), m_nOwnSlot, PlayEventKind::kStartBanner, 0);
    }
}

void CStateGamePlay_VQ::StartSong() {
    HideCtrl("WinCountdown");
    m_recorder.AddByteEvent(GetPlayTime(), m_nOwnSlot, PlayEventKind::kCountdown, 0);
    if (!m_pPlay->StartSong(m_nSongId)) {
        // The phase moves on before the notice is shown; otherwise MainStep would try to start the
        // missing song again in the next frame.
        m_phase = PlayPhase::Over;
        return Notice(Format("没有找到歌曲 %d", m_nSongId), [this] { LeaveTo(StateId::Room); });
    }
    // Set after the song has started, so a spectator's controller has its song but is stopped.
    m_pPlay->m_bStopped = IsSpectating();
    if (const CMusicInfo* song = FindMusicInfo(m_nSongId, CServerConfig::Get().GetMusic().listed); song) {
        m_strTitle = song->title;
    }
    m_bSongStarted = true;
    m_phase = PlayPhase::Started;
    MoveCompanions(false);
    // Board events are stamped by song position and others by play time, and this offset relates
    // the two. A recording begun at 1000 whose song starts at 9000 stores 8000.
    m_recorder.SetStartOffset(LocalTime().Now() - m_nPlayStart);
}

void CStateGamePlay_VQ::RenderScene() {
    CPlayScreen::RenderScene();
    // The controller draws the board and the arrows as it steps, over the stage and under the interface.
    if (m_pPlay && m_bSongStarted && m_nFinishStep < 6 && !m_ceremony) m_pPlay->Update();
}

float CStateGamePlay_VQ::Tempo() const {
    // A song of 150 beats a minute gives 1.25. Before the controller knows a tempo the motions
    // play at their normal speed.
    return m_pPlay && m_pPlay->GetBpm() > 0 ? m_pPlay->GetBpm() / kTempoOfMotions : 1.0f;
}

// Connects the controller's events to this screen. They are bound with Lifetime(), which ties the
// subscriptions to this object, so the handlers can capture this.
void CStateGamePlay_VQ::BindController() {
    CVQPlay& play = *m_pPlay;
    play.m_evJudged.Add(Lifetime(),
                        [this](int32_t grade, uint8_t combo, uint16_t rows) { OnBarJudged(grade, combo, rows); });
    play.m_evFreeStyle.Add(Lifetime(), [this](uint8_t kind) { OnFreeStyle(kind); });
    play.m_evFinishDone.Add(Lifetime(), [this](uint8_t value) { ShowFinish(value); });
    play.m_evPlayEnd.Add(Lifetime(), [this](uint8_t value) { OnPlayEnd(value); });
    play.m_evCrazyJudged.Add(Lifetime(), [this](uint8_t flag, int32_t grade) { OnCrazyGaugeUse(flag, grade); });
    CDelegateList<uint8_t>* steps[] = {&play.m_evCrazyStep1, &play.m_evCrazyStep2, &play.m_evCrazyStep3,
                                       &play.m_evCrazyStep4};
    // The four step events share one handler. The kind is copied into each lambda, because the
    // loop variable is gone by the time they are called.
    for (size_t i = 0; i < std::size(steps); ++i)
        steps[i]->Add(Lifetime(), [this, kind = kCrazyStepEvents[i]](uint8_t value) { RecordBoardEvent(kind, value); });
    play.m_evCrazyMissEnd.Add(Lifetime(), [this](uint8_t value) { OnCrazyTimeEnd(value); });
    play.Sequence().m_listSwitchA.Add(
        Lifetime(), [this](VQSwitch state) { RecordBoardEvent(kSwitchAEvent, static_cast<uint8_t>(state)); });
    play.Sequence().m_listSwitchB.Add(
        Lifetime(), [this](VQSwitch state) { RecordBoardEvent(kSwitchBEvent, static_cast<uint8_t>(state)); });
    play.m_evLevelShown.Add(
        Lifetime(), [this](uint8_t level, uint16_t packed, float value) { RecordLevelEvent(level, packed, value); });
    play.m_evPetTurn.Add(Lifetime(), [this](uint8_t first, uint8_t second) { RecordBoardPairEvent(first, second); });
    play.m_evPetJudged.Add(Lifetime(),
                           [this](int32_t grade, uint8_t combo, uint16_t rows) { OnBarJudgedAlt(grade, combo, rows); });
}

int32_t CStateGamePlay_VQ::SongPosition() const {
    return static_cast<int32_t>(m_pPlay->m_dwMusicPos);
}

// Shows the own judgement as soon as the board gives it, without waiting for the server; the score
// and the dance follow in OnJudgeResult. The two row numbers come packed in one value, so 0x0305
// is split into 3 and 5.
void CStateGamePlay_VQ::OnBarJudged(int32_t grade, uint8_t combo, uint16_t rows) {
    if (IsSpectating()) return;
    m_recorder.AddJudgementEvent(SongPosition(), m_nOwnSlot, grade, combo, static_cast<uint8_t>(rows >> 8),
                                 static_cast<uint8_t>(rows));
    // In the pet games the pets dance on the stage instead.
    if (m_petShow && !IsPetVariant(m_nVariant)) m_petShow->React(grade, combo);
    ShowJudged(grade, combo, rows);
    // The cast is null in any but the crazy games. There the gauge grows at levels 10 and 11, and
    // only until the level 11 finish has been made.
    const auto* crazy = dynamic_cast<const CVQPlayCrazy*>(m_pPlay.get());
    if (m_crazyGauge && crazy && std::ranges::find(kCrazyLevels, crazy->GetLevel()) != std::end(kCrazyLevels) &&
        !crazy->HasLevel11Finish())
        m_crazyGauge->AddBar(grade);
}

// The counterpart of OnBarJudged for the pet's judgements. They are recorded as a different event,
// and neither the pet show nor the crazy gauge reacts to them.
void CStateGamePlay_VQ::OnBarJudgedAlt(int32_t grade, uint8_t combo, uint16_t rows) {
    if (IsSpectating()) return;
    m_recorder.AddCrazyJudgementEvent(SongPosition(), m_nOwnSlot, grade, combo, static_cast<uint8_t>(rows >> 8),
                                      static_cast<uint8_t>(rows));
    ShowJudged(grade, combo, rows);
}

void CStateGamePlay_VQ::ShowJudged(int32_t grade, uint8_t combo, uint16_t rows) {
    m_banners->ShowGrade(grade, combo);
    m_banners->PlayBursts(grade, static_cast<uint8_t>(rows >> 8), static_cast<uint8_t>(rows));
}

void CStateGamePlay_VQ::OnCrazyGaugeUse(uint8_t /*flag*/, int32_t grade) {
    m_recorder.AddVQBoardEvent(SongPosition(), m_nOwnSlot, kCrazyUseEvent, static_cast<uint8_t>(grade));
    if (m_crazyGauge) m_crazyGauge->Use(grade);
}

void CStateGamePlay_VQ::OnCrazyTimeEnd(uint8_t value) {
    m_recorder.AddVQBoardEvent(SongPosition(), m_nOwnSlot, kCrazyEndEvent, value);
    if (m_crazyGauge) m_crazyGauge->Reset();
}

void CStateGamePlay_VQ::OnPlayEnd(uint8_t) {
    // Starts the finish once. A second end event during the award, or one that comes while the
    // results are open, changes nothing.
    if (m_nFinishStep == 0 && !m_pResultDlg) m_nFinishStep = 1;
}

void CStateGamePlay_VQ::RecordBoardEvent(uint8_t subKind, uint8_t value) {
    m_recorder.AddVQBoardEvent(SongPosition(), m_nOwnSlot, subKind, value);
}

// The float is stored by its bit pattern, so a reader gets the exact value back from the integer
// field. The packed number goes in as its high byte and then its low byte.
void CStateGamePlay_VQ::RecordLevelEvent(uint8_t level, uint16_t packed, float value) {
    m_recorder.AddEvent31(SongPosition(), m_nOwnSlot, level, static_cast<uint8_t>(packed >> 8),
                          static_cast<uint8_t>(packed), std::bit_cast<int32_t>(value));
}

void CStateGamePlay_VQ::RecordBoardPairEvent(uint8_t first, uint8_t second) {
    m_recorder.AddEvent32(SongPosition(), m_nOwnSlot, first, second);
}

void CStateGamePlay_VQ::ShowFinish(uint8_t value) {
    m_banners->ShowFinish();
    RecordBoardEvent(kFinishBoardEvent, value);
}

void CStateGamePlay_VQ::OnFreeStyle(uint8_t kind) {
    // Only kinds 1 and 2 have a label and a banner. Any other kind is recorded but shows nothing.
    if (kind == 1 || kind == 2) {
        ShowCtrl("LabelFreeStyle1", kind == 1);
        ShowCtrl("LabelFreeStyle2", kind == 2);
        m_banners->ShowFreeStyle();
    }
    RecordBoardEvent(kFreeStyleBoardEvent, kind);
}

// Turns a gain into a full progress report, since OnProgress takes the new total: a dancer at 900
// who gains 120 is reported with 1020. The life is passed on unchanged, the step is -1, and the
// sum stops at the type's limit instead of wrapping.
void CStateGamePlay_VQ::AddScore(uint8_t slot, int32_t score) {
    CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(slot) : nullptr;
    if (!dancer) return;
    OnProgress({.place = slot,
                .step = -1,
                .score = SaturatingAdd(dancer->m_nScore, score),
                .life = dancer->m_nLife,
                .tallies = GradeTallies{}});
}

// Handles the server's verdict on one bar of any slot: record it, add the score, then play a miss
// at once or queue the dance for its place in the music. The recording comes first, so a bar of a
// slot without a dancer is still kept.
void CStateGamePlay_VQ::OnJudgeResult(const VQBarFields& bar) {
    // A pet game packs two values into the last byte: the level alone, or the level plus 20 plus
    // the finish value. Level 5 with finish 1 gives 26, and without a finish 5.
    const uint8_t last = IsPetVariant(m_nVariant)
                             ? static_cast<uint8_t>(bar.levelBefore + (bar.finishPending ? bar.finishPending + 20 : 0))
                             : bar.finishPending;
    m_recorder.AddScoreEvent(GetPlayTime(), bar.slot, bar.danceIndex, bar.score, bar.grade, bar.combo, bar.halfBar,
                             std::bit_cast<int32_t>(bar.weight), last);
    // The three lists grow together, so the same index stands for one bar in each of them. Misses
    // are left out.
    if (IsFamilyVariant(m_nVariant) && bar.grade < CVQPlay::kMissGrade) {
        m_vecDuelGrade.push_back(bar.grade);
        m_vecDuelBar.push_back(static_cast<int16_t>(bar.halfBar));
        m_vecDuelSlot.push_back(bar.slot);
    }
    CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(bar.slot) : nullptr;
    if (!dancer) return UpdateRanking();
    const CPlayerInfo* player = PlayerOfSlot(bar.slot);
    if (IsPetVariant(m_nVariant) && player) {
        // The pet's skill shows for a perfect finishing move.
        dancer->HidePetSkillEffect(*player);
        if (bar.finishPending && bar.grade == 0) dancer->ShowPetSkillEffect(*player);
    }
    // Ends the turn that OnPetJudgeResult began, as the owner's bar follows the pet's.
    if (IsPetVariant(m_nVariant)) dancer->EndPetTurn();
    // In the sync and crazy modes of the free layout the score comes in another way.
    const bool scored = !(m_nVariant >= 2 && m_nVariant <= 6 && m_pCast->GetLayout() == TeamLayout::Free);
    if (IsFamilyVariant(m_nVariant)) AddFamilyScore(bar.slot, bar.score);
    else if (scored) AddScore(bar.slot, bar.score);
    constexpr uint8_t kPetLevelsEnd = 6;
    if (bar.grade >= CVQPlay::kMissGrade) {
        if (IsPetVariant(m_nVariant) && player && bar.levelBefore < kPetLevelsEnd)
            dancer->PlayPetVQMissMotion(*player, Tempo());
        if (IsFamilyVariant(m_nVariant)) PlayFamilyMiss(bar.slot, bar.finishPending != 0);
        dancer->PlayVQMissMotion(Tempo());
    } else {
        // Below level 6, and in a finishing move, the pet dances with its owner.
        const bool both = bar.finishPending || bar.levelBefore < kPetLevelsEnd;
        // The move waits in the queue because the verdict may come before its place in the song.
        // UpdateDanceQueue starts it when the controller reaches that half bar.
        m_vecDanceQueue.push_back({.slot = bar.slot,
                                   .step = bar.danceIndex,
                                   .halfBar = bar.halfBar,
                                   .weight = bar.weight,
                                   .finishing = bar.finishPending != 0,
                                   .target = both ? kDancerAndPet : kDancerOnly});
    }
    // The own grade was already shown by OnBarJudged, so only the other slots get one over the
    // dancer.
    if (bar.slot != m_nOwnSlot) ShowGradeOver(bar.slot, bar.grade, bar.combo);
    UpdateRanking();
}

void CStateGamePlay_VQ::OnPetJudgeResult(const VQPetBarNotice& bar) {
    m_recorder.AddEvent33(GetPlayTime(), bar.slot, bar.danceIndex, bar.score, bar.grade, bar.combo, bar.halfBar,
                          std::bit_cast<int32_t>(bar.weight));
    CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(bar.slot) : nullptr;
    if (!dancer) return UpdateRanking();
    const CPlayerInfo* player = PlayerOfSlot(bar.slot);
    dancer->StartPetTurn();
    // Only the best grade earns points for a pet's bar. The score of any other grade is recorded
    // but not added.
    if (bar.grade == 0) {
        if (player) dancer->ShowPetSkillEffect(*player);
        AddScore(bar.slot, bar.score);
        if (bar.slot == m_nOwnSlot) {
            // Kept apart from the dancer's score, which AddScore has already raised: the panel
            // shows the pet's own share of it.
            m_nOwnPetScore = SaturatingAdd(m_nOwnPetScore, bar.score);
            Find<CCtlNumLabel>("mypetscore").With([this](CCtlNumLabel& label) { label.RollTo(m_nOwnPetScore); });
        }
    }
    if (bar.grade >= CVQPlay::kMissGrade) {
        if (player) dancer->PlayPetVQMissMotion(*player, Tempo());
    } else {
        m_vecDanceQueue.push_back({.slot = bar.slot,
                                   .step = bar.danceIndex,
                                   .halfBar = bar.halfBar,
                                   .weight = bar.weight,
                                   .target = kPetOnly});
    }
    if (bar.slot != m_nOwnSlot) ShowGradeOver(bar.slot, bar.grade, bar.combo);
    UpdateRanking();
}

void CStateGamePlay_VQ::OnBonusEventAck(const VQBonusNotice& bonuses) {
    // Slots still waiting from an earlier bonus are dropped, since the new notice starts its own
    // wait.
    m_vecRingRefresh.clear();
    for (const VQBonusNotice::Entry& entry : bonuses.entries) {
        constexpr uint8_t kNone = 255;
        // A bonus is stored in the same event as a bar. The bonus stands in the place of the dance
        // step, the ring in that of the score and the expression in that of the grade; 255 fills
        // the rest. A reader has to tell the two apart by these fillers.
        m_recorder.AddScoreEvent(GetPlayTime(), entry.slot, entry.bonus, entry.ring, entry.expression, kNone, kNone,
                                 std::bit_cast<int32_t>(255.0f), kNone);
        CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(entry.slot) : nullptr;
        if (!dancer) continue;
        // Hidden before it is shown, so that a ring still on from an earlier bonus starts again.
        dancer->HideTeamRing();
        dancer->ShowTeamRing();
        AddScore(entry.slot, entry.bonus);
        if (entry.ring == 1) {
            dancer->ShowRing(kBonusRing);
        } else if (entry.ring == 2) {
            dancer->ShowRing(kTeamBonusRing);
            m_vecRingRefresh.push_back(entry.slot);
            // All slots of one notice share this stamp, so their rings come back together, 350 ms
            // after the last of them was set.
            m_nRingRefreshStamp = LocalTime().Now();
        }
        m_pCast->ShowBonusExpression(entry.slot, entry.expression);
    }
    UpdateRanking();
}

void CStateGamePlay_VQ::OnActivityPrizeAck(const ActPrizeNotice& prize) {
    if (IsCrazyVariant(m_nVariant)) HideCtrl("WinCrazyMoveMain");
    KeepPrizeNote(CActAddPrizeMgr::Get().m_prizeNotes, prize);
}

void CStateGamePlay_VQ::UpdateDanceQueue() {
    if (!m_vecRingRefresh.empty() && LocalTime().HasElapsed(m_nRingRefreshStamp, kRingRefreshMs)) {
        for (const uint8_t slot : m_vecRingRefresh) {
            if (CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(slot) : nullptr) {
                dancer->HideTeamRing();
                dancer->ShowTeamRing();
            }
        }
        m_vecRingRefresh.clear();
    }
    if (!m_pPlay) return;
    const bool secondHalf = m_pPlay->GetHalfBar() == m_pPlay->GetBar();
    for (DanceMoveRecord& move : m_vecDanceQueue) {
        // A move whose half bar has already passed is still taken, so a verdict that comes late is
        // not lost at this point.
        if (move.started || m_pPlay->GetHalfBar() < move.halfBar) continue;
        const std::optional<uint32_t> offset =
            DanceMoveStart(m_pPlay->GetCurrentPhase(), secondHalf, move.weight, m_pPlay->GetBarMs());
        // Without an offset it is not yet time for the move. It stays in the queue and is asked
        // about again in the next frame.
        if (!offset) continue;
        // Marked before anything is played, so a move that finds no dancer or no motion also
        // leaves the queue instead of being tried in each frame.
        move.started = true;
        const uint8_t dancer = m_pCast ? m_pCast->GetDancerIndex(move.slot) : CPlayCast::kNoDancer;
        if (IsPetVariant(m_nVariant)) PlayStepMotion(dancer, move.step, move.finishing, *offset, move.target);
        else if (IsFamilyVariant(m_nVariant)) PlayFamilyStep(move, *offset);
        else PlayStepMotion(dancer, move.step, move.finishing, *offset, kDancerOnly);
    }
    // Removed after the loop, because erasing inside it would invalidate the reference and the
    // iteration.
    std::erase_if(m_vecDanceQueue, [](const DanceMoveRecord& move) { return move.started; });
}

// Plays one queued move on the dancer, the pet or both. The step number has two meanings: in a
// finishing move it is an index into the finishing motions, otherwise into the picked rows. A
// number outside its list plays nothing.
void CStateGamePlay_VQ::PlayStepMotion(uint8_t dancerIndex, int16_t step, bool finishing, uint32_t startMs,
                                       uint8_t target) {
    if (!m_pCast || dancerIndex >= m_pCast->Count()) return;
    CStageDancer& dancer = m_pCast->Dancer(dancerIndex);
    const CPlayerInfo* player = PlayerOfSlot(FindSlotOfDancer(dancerIndex));
    if (!player) return;
    const float tempo = Tempo();
    if (finishing) {
        const std::vector<MotionPtr>& moves = m_stepMotions.HumanFinish();
        if (step < 0 || static_cast<size_t>(step) >= moves.size()) return;
        // In a finishing move the target is not looked at: a pet game gives the pet its own
        // finishing motion whenever there is one.
        if (IsPetVariant(m_nVariant)) {
            if (const MotionPtr motion = GetPetFinishMotion(*player, step))
                dancer.PlayPetVQMotion(*player, motion, startMs, tempo);
        }
        if (moves[static_cast<size_t>(step)]) dancer.PlayVQMotion(moves[static_cast<size_t>(step)], startMs, tempo);
        return;
    }
    const MotionPtr motion = StepMotion(step);
    if (!motion) return;
    const auto playPet = [&] {
        if (const MotionPtr petMotion = GetPetStepMotion(*player, step))
            dancer.PlayPetVQMotion(*player, petMotion, startMs, tempo);
    };
    // In the pet's turn the owner's motion is left as it is. The pet still moves only if the step
    // has a motion for the dancer, as that was checked above.
    if (target == kPetOnly) return playPet();
    dancer.PlayVQMotion(motion, startMs, tempo);
    if (target == kDancerAndPet) playPet();
}

// Null for a step outside the picked rows and for a row without a motion name, so callers have to
// test the result.
MotionPtr CStateGamePlay_VQ::StepMotion(int16_t step) {
    if (step < 0 || static_cast<size_t>(step) >= m_picked.size()) return nullptr;
    const std::string& name = m_picked[static_cast<size_t>(step)].motionName;
    return name.empty() ? nullptr : m_stepMotions.Get(name + ".mot");
}

CPlayerInfo* CStateGamePlay_VQ::PlayerOfSlot(size_t slot) const {
    return CRoomData::Get().GetPlayer(slot);
}

uint8_t CStateGamePlay_VQ::FindSlotOfDancer(uint8_t dancer) const {
    return m_pCast && dancer < m_pCast->Count() ? m_pCast->SlotOf(dancer) : CPlayCast::kNoDancer;
}

void CStateGamePlay_VQ::RecordDancerEvent(int32_t time, uint8_t dancer, int32_t first, int32_t second) {
    const uint8_t slot = FindSlotOfDancer(dancer);
    if (slot == CPlayCast::kNoDancer || !m_bRecording) return;
    // The two values are stored as single bytes, so they must lie between 0 and 255. kNoValue is
    // the largest that fits.
    m_recorder.PushEvent(time, slot, PlayEventKind::kAction, static_cast<uint8_t>(first), static_cast<uint8_t>(second));
}

void CStateGamePlay_VQ::UpdateRanking() {
    UpdateStandings();
    if (IsFamilyVariant(m_nVariant)) UpdateFamilyStandings();
}

void CStateGamePlay_VQ::ShowOwnPlace(const Places& places, uint8_t own, const std::array<int, 3>& leaders) {
    if (!IsFamilyVariant(m_nVariant)) return CPlayScreen::ShowOwnPlace(places, own, leaders);
    // The families' own panel ranks them; here every dancer counts on their own.
    Find<CCtlNumLabel>("PlayerCount").With([&](CCtlNumLabel& label) {
        label.ShowValue(static_cast<uint32_t>(m_pCast->Count()));
    });
    // Places are counted from 0 and shown from 1, so the first of the ranking reads 1.
    Find<CCtlNumLabel>("MyCurRank").SetNumber(places.place[own] + 1);
}

// The target's coordinates go into the integer fields by their bit pattern, so that no precision
// is lost. The last field is -1, as this move has no partner.
void CStateGamePlay_VQ::RecordMove(uint8_t slot, const Vec3& target) {
    constexpr int32_t kNoPartner = -1;
    if (!m_bRecording) return;
    m_recorder.AddEvent(GetPlayTime(), slot, PlayEventKind::kMove, std::bit_cast<int32_t>(target.x),
                        std::bit_cast<int32_t>(target.y), std::bit_cast<int32_t>(target.z), kNoPartner);
}

// Runs the end of the game as a chain of steps: 1 starts the award, 4 waits for the pair finale's
// walk, 5 waits for the award to end, 6 opens the results and 7 is the rest. Step 0 means that the
// song is not over. RenderScene compares against these numbers too, so their order matters.
void CStateGamePlay_VQ::UpdateFinish() {
    switch (m_nFinishStep) {
    case 1: {
        // The winner, or the winning team, celebrates; everybody else takes the loss.
        m_nFinishStep = 5;
        m_nFinishStamp = LocalTime().Now();
        if (IsSpectating()) CSoundEffectMgr::Get().PlayBgm(BgmKind::kDefault, true);
        if (!m_pCast || m_pCast->Count() == 0) break;
        if (IsFamilyVariant(m_nVariant)) {
            StartFamilyFinish();
            PlayFamilyAward();
            break;
        }
        if (StartPairFinale()) {
            // Takes back the step 5 set above: the award is not played until the partner has
            // arrived.
            m_nFinishStep = 4;
            break;
        }
        PlayAward();
        break;
    }
    case 4:
        // The pair finale's partner walks up beside the winner first.
        if (!StepPairFinale()) break;
        m_nFinishStep = 5;
        // The wait is counted from here again, since the walk has used up some of the time since
        // the first stamp.
        m_nFinishStamp = LocalTime().Now();
        PlayAward();
        break;
    case 5: {
        const ILocalTime& clock = LocalTime();
        bool ended = true;
        for (size_t i = 0; m_pCast && i < m_pCast->Count(); ++i) ended = ended && m_pCast->Dancer(i).IsMotionEnded();
        // Motions that end after 900 ms still wait until 1500. One that never ends is cut off at
        // 6000, so the results cannot be held up for good.
        if (clock.HasElapsed(m_nFinishStamp, kAwardMaxMs) || (ended && clock.HasElapsed(m_nFinishStamp, kAwardMinMs)))
            m_nFinishStep = 6;
        break;
    }
    case 6:
        // Moved on before the dialog opens, so the results open once.
        m_nFinishStep = 7;
        EndPairFinale();
        OpenResults();
        break;
    default: break;
    }
}

// Gathers the scores by dancer and each team's leader, and leaves the choice to AwardWinnerOf. A
// lead slot below 0 means that the team has no leader. Slots are translated to dancer numbers,
// because the scores are listed by dancer. If no winner is found, dancer 0 is taken.
size_t CStateGamePlay_VQ::FindWinner() {
    std::vector<int32_t> scores;
    for (size_t i = 0; i < m_pCast->Count(); ++i) scores.push_back(m_pCast->Dancer(i).m_nScore);
    std::array<std::optional<size_t>, 3> leaders;
    const std::array<int, 3> leadSlots = m_pCast->GetLeadSlots();
    for (size_t team = 0; team < leaders.size(); ++team) {
        const uint8_t dancer =
            leadSlots[team] < 0 ? CPlayCast::kNoDancer : m_pCast->GetDancerIndex(static_cast<size_t>(leadSlots[team]));
        if (dancer != CPlayCast::kNoDancer) leaders[team] = dancer;
    }
    return AwardWinnerOf(m_pCast->GetLayout() != TeamLayout::Free, leaders, scores).value_or(0);
}

void CStateGamePlay_VQ::PlayAward() {
    const size_t winner = FindWinner();
    const Team winningTeam = m_pCast->TeamOf(winner);
    bool ownSound = false;
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        CStageDancer& dancer = m_pCast->Dancer(i);
        // In a team layout the winner's whole team wins. In the free layout all dancers have
        // Team::Free, so the team test is left out there, or everybody would win.
        const bool won = i == winner || (winningTeam != Team::Free && m_pCast->TeamOf(i) == winningTeam);
        // In the pair finale the winner and the partner dance together.
        int list = won ? MotionList::kWin : MotionList::kLose;
        if (m_pairPartner && i == winner) list = MotionList::kPairWinner;
        else if (m_pairPartner && i == *m_pairPartner) list = MotionList::kPairPartner;
        // Clears the mark left by an earlier motion. Step 5 of the finish waits for these marks
        // and would otherwise take the award as already over.
        dancer.ClearMotionEnded();
        // A motion that belongs to this dancer's player goes before the random one from the list.
        MotionPtr motion = OwnerAwardMotion(i, won);
        if (!motion) motion = CMotionDb::Get().GetRandomMotion(list, dancer.m_bMale);
        if (motion) dancer.PlayOnce(motion);
        if (won) dancer.ShowFinishEffect();
        // The recording keeps only whether the dancer won or lost. The pair lists and the chosen
        // motion are not in it.
        RecordDancerEvent(GetPlayTime(), static_cast<uint8_t>(i), won ? MotionList::kWin : MotionList::kLose, kNoValue);
        OnPetAward(i, won);
        if (m_pCast->SlotOf(i) == m_nOwnSlot && !IsSpectating()) {
            CSoundEffectMgr::Get().PlaySE(won ? kOwnWinSound : kOwnLoseSound);
            ownSound = true;
        }
    }
    MoveCompanions(true);
    // A player without a dancer hears the tune after the game instead.
    if (!ownSound && !IsSpectating()) CSoundEffectMgr::Get().PlayBgm(BgmKind::kDefault, true);
    PlayPetApplause();
}

void CStateGamePlay_VQ::OpenResults() {
    m_phase = PlayPhase::Over;
    CSoundEffectMgr::Get().StopGameMusic();
    HideCtrl("WinGameMain");
    const CRoomData& room = CRoomData::Get();
    const size_t dancers = m_pCast ? m_pCast->Count() : 0;
    std::set<Team> teams;
    // A set keeps each team once, so its size is the number of teams on the stage: dancers in
    // teams 1, 1 and 2 give 2.
    for (size_t i = 0; i < dancers; ++i) teams.insert(m_pCast->TeamOf(i));
    const CPlayerInfo* own = room.GetPlayerInOwnPlace();
    // A player without a dancer, or at a level with a task, has one pending.
    const bool ordinary = OwnDancer() && own && IsOrdinaryLevel(own->m_wLevel);
    const VQResultSetup setup{.variant = m_nVariant,
                              .freeLayout = room.m_teamLayout == TeamLayout::Free,
                              .spectator = IsSpectating(),
                              .taskFree = static_cast<uint8_t>(ordinary),
                              .players = static_cast<int>(dancers),
                              .teams = static_cast<int>(teams.size()),
                              .ownLevel = own ? own->m_wLevel : 0};
    if (IsFamilyVariant(m_nVariant)) ShowFamilyVerdict();
    auto dialog = IsFamilyVariant(m_nVariant)
                      ? Open<CStatisticDlg_VQ>(setup, FamilyWinSideOf(m_nFamilyScoreA, m_nFamilyScoreB),
                                               FamilyEmblemSideOf(m_nFamilyScoreA, m_nFamilyScoreB))
                      : Open<CStatisticDlg_VQ>(setup);
    // A plain pointer to a dialog that is owned elsewhere. The closing handler below sets it to
    // null, and the rest of the class takes null to mean that no results are open.
    m_pResultDlg = dialog.operator->();
    dialog.Then([this](CStatisticDlg_VQ& closed) {
        m_pResultDlg = nullptr;
        // A ceremony that has begun decides for itself when to go back to the room, and OnGifts
        // has already saved the replay before closing the dialog.
        if (m_ceremony) return;
        if (closed.WantsReplaySaved()) SaveReplay();
        LeaveTo(closed.GetNextState());
    });
}

void CStateGamePlay_VQ::OnGameResult(const VQResultsNotice& notice) {
    // The rows are written into the dialog, so results that come while it is not open are dropped.
    if (!m_pResultDlg) return;
    CRoomData& room = CRoomData::Get();
    room.m_bGameEnded = false;
    VQResultsNotice::Read read;
    try {
        // A malformed notice is logged and leaves the dialog without rows. The levels of the
        // players are not touched in that case.
        read = notice.ReadRows(IsPetVariant(m_nVariant));
    } catch (const CBadInput& error) {
        return LogWarning("CStateGamePlay_VQ::OnGameResult", "%s", error.what());
    }
    // The team that the seat had at the start, or that its player has; a seat with neither is not shown.
    std::array<uint8_t, kSeatCount> teamOf{};
    std::vector<VQTeamRow> rows;
    for (VQResultRow& row : read.rows) {
        // Checked before the slot is used as an index into the roster and the team table below.
        if (row.slot >= kSeatCount) continue;
        uint8_t team = room.m_aRoster[row.slot].team;
        if (const CPlayerInfo* player = room.GetPlayer(row.slot); team == RosterEntry::kNobody && player)
            team = static_cast<uint8_t>(player->m_byTeam);
        if (team == RosterEntry::kNobody) continue;
        // The notice carries the levels gained, not the new level: a player at 12 with a gain of 1
        // becomes 13. Handling the same notice twice would count the gain twice.
        if (CPlayerInfo* player = room.GetPlayer(row.slot))
            player->m_wLevel = static_cast<uint16_t>(player->m_wLevel + row.levels);
        // Only the two low bits are kept, so the stored team lies between 0 and 3.
        teamOf[row.slot] = static_cast<uint8_t>(team & 3);
        rows.push_back({row, teamOf[row.slot]});
    }
    m_recorder.AddEvent(GetPlayTime(), -1, PlayEventKind::kEnd);
    // The reveal steps through every row that the server announced, also one of a seat that is not shown.
    m_pResultDlg->SetRowCount(static_cast<int>(std::min<uint32_t>(notice.count, CStatisticDlg_VQ::kRowCount)));
    m_pResultDlg->SetGrowKind(read.growKind);
    int index = 0;
    // Shown in the order that OrderVQResults gives, not as received. The index counts the dialog's
    // rows from 0.
    for (const VQResultRow& row : OrderVQResults(rows)) {
        const CPlayerInfo* player = room.GetPlayer(row.slot);
        // A player who has left is no longer in the room, so the name comes from the roster.
        const std::string name = player ? player->m_szName : room.m_aRoster[row.slot].name;
        m_pResultDlg->AddRow(row, index++, name, teamOf[row.slot], row.slot == m_nOwnSlot);
    }
}

void CStateGamePlay_VQ::OnGifts(std::vector<GiftEntry> gifts) {
    if (gifts.empty()) {
        // With the results gone, an empty list ends whatever follows them, the ceremony included.
        if (m_pResultDlg) m_pResultDlg->EnableOk();
        else LeaveTo(StateId::Room);
        return;
    }
    m_gifts.insert(m_gifts.end(), gifts.begin(), gifts.end());
    // The first list with gifts starts the ceremony, and a later one does not build a second.
    if (std::exchange(m_bCeremonyStarted, true)) return;
    std::vector<CGiftCeremony::Member> members;
    const CRoomData& room = CRoomData::Get();
    for (size_t i = 0; m_pCast && i < m_pCast->Count(); ++i) {
        const CPlayerInfo* player = room.GetPlayer(m_pCast->SlotOf(i));
        // A member holds a pointer to its dancer in the cast. OnPlayerLeave therefore has to take
        // a player out of the ceremony before the dancer goes.
        members.push_back({player ? player->m_szName : std::string(), &m_pCast->Dancer(i),
                           m_pCast->SlotOf(i) == m_nOwnSlot, m_pCast->SlotOf(i)});
    }
    // Has to happen here, because the dialog's closing handler returns early once there is a
    // ceremony.
    if (m_pResultDlg && m_pResultDlg->WantsReplaySaved()) SaveReplay();
    // The lovers' festival keeps the amounts to itself.
    const CGiftCeremony::Festival festival{
        m_festival ? &*m_festival : nullptr,
        VQFestivalOf(CClientConfig::Get().Session().eventKind) != VQFestivalKind::Lovers};
    m_ceremony.emplace(m_gifts, std::move(members), *this, festival);
    if (m_festival) m_festival->SetClosingShow(true);
    m_gifts.clear();
    // Closed last, after the ceremony exists. Its closing handler would otherwise leave the state
    // instead of letting the ceremony run.
    if (m_pResultDlg) m_pResultDlg->Close();
}

void CStateGamePlay_VQ::OnPlayerLeave(uint8_t slot) {
    if (slot == m_nOwnSlot) return LeaveTo(StateId::CommunityHall);
    // The player cache owns the record and the room data drops it; the cast is keyed by slot, so nothing shifts.
    if (m_bRecording) m_recorder.AddEvent(GetPlayTime(), slot, PlayEventKind::kLeft);
    // The festival and the ceremony let go of the player before OnPlayerLeft removes the dancer
    // that they follow.
    if (m_festival) m_festival->Remove(slot);
    if (m_ceremony) m_ceremony->Remove(slot);
    OnPlayerLeft(slot);
    // Moves still queued for this slot are thrown away, as nobody is left to dance them.
    std::erase_if(m_vecDanceQueue, [slot](const DanceMoveRecord& move) { return move.slot == slot; });
}

void CStateGamePlay_VQ::StartRecording() {
    const CRoomData& room = CRoomData::Get();
    const Clock::DateTime now = Clock::LocalDateTime();
    // The zero point of GetPlayTime. It has to be set before any event is stamped by play time.
    m_nPlayStart = LocalTime().Now();
    m_recorder.ResetHeader();
    // The header holds what the replay needs to build the same game again, such as the song, the
    // room's seed and the families' turn order. The key-sequence variant goes into the room kind,
    // and the year is cut to its last two digits.
    m_recorder.SetHeader({.randomValue = static_cast<int32_t>(SharedRandom()),
                          .scene = room.m_nScene,
                          .playerCount = static_cast<int32_t>(m_pCast ? m_pCast->Count() : 0),
                          .songId = room.m_nKeySeqSongId,
                          .ownSlot = m_nOwnSlot,
                          .roomKind = static_cast<uint8_t>(m_nVariant),
                          .teamLayout = static_cast<uint8_t>(room.m_teamLayout),
                          .dateTime = {now.year % 100, now.month, now.day, now.hour, now.minute, now.second},
                          .recordKind = GameDescription::kKeySequence,
                          .roomSeed = room.m_nRoomSeed,
                          .familySideA = room.m_aFamilyTurnSlots[0],
                          .familySideB = room.m_aFamilyTurnSlots[1]});
    m_recorder.StartRecording();
    m_bRecording = true;
    m_recorder.AddMusic(0, room.m_nKeySeqSongId);
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        const CPlayerInfo* player = room.GetPlayer(slot);
        if (!player) continue;
        m_recorder.AddPlayer(*player, slot, nullptr);
        // A seat can have a player but no dancer. That player is recorded without a position on
        // the stage.
        if (CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(slot) : nullptr)
            m_recorder.SetPlayerValues(slot, dancer->m_vBasePos.x, dancer->m_vBasePos.y, dancer->m_vBasePos.z);
    }
}

int32_t CStateGamePlay_VQ::GetPlayTime() const {
    return static_cast<int32_t>(LocalTime().Now() - m_nPlayStart);
}

void CStateGamePlay_VQ::SaveReplay() {
    // A spectator keeps no replay.
    if (IsSpectating() || !m_pPlay) return;
    // The rows and cursor moves come from the controller's histories, so the replay has to be
    // saved before Leave releases the controller.
    m_recorder.SaveFile(&m_pPlay->GetRowHistory(), &m_pPlay->GetCursorHistory());
}

void CStateGamePlay_VQ::Leave() {
    // The keys go back to the four lanes of the other games.
    CClientConfig::Get().ApplyFourKeyBinding();
    // The ceremony goes first because it holds a pointer to m_festival. The festival and the slot
    // banners were made from the cast, so they go before the base class leaves the stage.
    m_ceremony.reset();
    m_slotBanners.reset();
    m_festival.reset();
    CPlayScreen::Leave();
    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    sounds.StopSE(StopScope::All);
    sounds.FreeEffectBuffers();
    m_pPlay.reset();
    // The folders are unloaded last, after the screen and the controller that draw with their
    // pictures have gone.
    UnloadModePictures();
}

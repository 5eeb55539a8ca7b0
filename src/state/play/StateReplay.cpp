/*
 * Plays back the recording of a note-chart game: it loads the file, rebuilds the cast and dance
 * tables, and then drives the dancers from the recorded steps and events. The scene is built while
 * loading or, for a game that needs song keys, after the server has answered; both ways end in
 * OnSceneBuilt, which lets MainStep go on. In each frame the recorder releases the events that are
 * due, the dances take their next step when the last one has run out, and one event is applied.
 * m_sectionClock says whether the steps wait, are about to start, run or have ended, while
 * m_nSection picks the recorded steps and m_nSong the song and table of a game with several songs.
 */
#include "state/play/StateReplay.h"

#include <bit>

#include "2DControl/QelUIMgr.h"
#include "avatar/motion/MotionLists.h"
#include "base/Error.h"
#include "base/Log.h"
#include "base/Random.h"
#include "data/room/RoomData.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/PlaySongs.h"
#include "state/play/ReplayPets.h"
#include "state/play/ReplayRules.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kLayout = "replay\\replay.xml", kVideoLayout = "replay\\recordavi.xml";
/// The screen's own pictures, the arrow over the recording player, and the partner mode's hearts and photo frames.
constexpr std::string_view kPictureFolders[] = {"replay\\", "arrow\\", "Hearts\\", "PhotoFrameDlg\\"};
/// A recording without an end is over once its song has had this long after its length.
constexpr uint32_t kEndGraceMs = 3000;
/// The voice that calls a pair game's song.
constexpr std::string_view kPairVoice = "SE\\VOICE_0016.wav";
/// The couples' partners turn to each other, by couple position.
constexpr float kPartnerAngles[] = {-90, 90, -90, 90, -90, 90};
/// The camera looks this far below a couple's heart.
constexpr float kHeartAbove = 60;
/// Events whose slot numbers a couple or a team rather than a player.
constexpr uint8_t kFirstGroupSlot = 0xF0;

using namespace PlayEventKind;

/// Motion lists that end the dancing of everyone.
constexpr uint8_t kClosingActions[] = {10, 11};
/// Motion lists after which the music stops.
constexpr uint8_t kSilencingActions[] = {8, 9};
/// Motion lists with a part of their own: the couples' dance, the end of a round, whose pick the room's songs decide,
/// and the finish and the ending, which a stage match's computer dancer marks with motions of its own.
constexpr uint8_t kCoupleAction = 12, kRoundEndAction = 7, kFinishAction = 5, kEndingAction = 4;
/// How many motions the couples' dance has.
constexpr uint8_t kCoupleMotions = 3;
/// The window effects of the punishment, and of a family war's winning side.
constexpr std::string_view kPunishEffects[] = {"TransPunish1", "TransPunish2"};
// Must have as many entries as kPunishEffects, since Initialize fills both sets in one loop. Entry
// 0 is started by kPunishStart and entry 1 by kPunishEnd.
constexpr std::string_view kFamilyWinEffects[] = {"TransFamillywin1", "TransFamillywin2"};

// The recording keeps coordinates as the raw bits of floats in integer fields, so they are
// reinterpreted, not converted. The bits 0x3F800000 give 1.0, where a conversion would give
// 1065353216.
Vec3 PositionOf(int32_t x, int32_t y, int32_t z) {
    return {std::bit_cast<float>(x), std::bit_cast<float>(y), std::bit_cast<float>(z)};
}

}  // namespace

// m_pVideo stays null unless the session asks for a video, and the rest of the class takes a null
// one as plain viewing.
CStateReplay::CStateReplay() {
    m_bDrawsStageProps = true;
    if (CClientConfig::Get().Session().recordVideo) m_pVideo = CReplayVideo::Start();
}

CStateReplay::~CStateReplay() = default;

// Failures are only stored here, in m_load.error or m_loadError; Initialize shows them. The
// pictures loaded first are given back in Leave.
void CStateReplay::Load2DInterface() {
    for (const std::string_view folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
    LoadLayout(kLayout);
    // Drawn after the frame has gone to the video.
    if (m_pVideo) CQelUIMgr::Get().LoadRecordLayout(kVideoLayout);
    m_strFileName = CClientConfig::Get().Session().replayFile;
    m_load = LoadReplayFile(m_strFileName, ReplayReader::NoteChart);
    if (!m_load.game) return;
    // Only note-chart games are shown here; the key-sequence replay has its own screen.
    if (m_load.game->header.description.recordKind == GameDescription::kKeySequence) {
        // Assigning a whole new result also drops the loaded game, so Initialize takes the same
        // way as for a file that could not be read.
        m_load = {.error = Format("录像文件 %s 不是舞步模式的录像", m_strFileName)};
        return;
    }
    const GameDescription& d = m_load.game->header.description;
    m_nOwnSlot = d.ownSlot;
    m_roomKind = static_cast<RoomMode>(d.roomKind);
    m_bInRoom = false;
    // LoadScene takes a song's keys from the room's first game song, so a game that needs them is
    // built only in OnReplayKeysAck, once they are stored there.
    if (!m_load.game->NeedsKeys()) m_loadError = LoadScene();
}

// A failure returns early with a notice whose callback ends the replay. m_bLoaded then stays
// false, so MainStep neither plays nor draws on a scene that was not built.
void CStateReplay::Initialize() {
    CQelUIMgr& ui = CQelUIMgr::Get();
    ui.CloseMessageBox();
    ui.FadeBack();
    // A replay that is being recorded plays to its end; until its scene is there, the player may leave.
    ShowCtrl("Exit", true);
    OnClick("Exit", [this] { EndReplay(); });
    // Comes before the first use of the header below, since a failed load leaves no game to read
    // it from.
    if (!m_load.game) return Notice(m_load.error, [this] { EndReplay(); });
    CRoomData::Get().m_roomKind = m_roomKind;
    CCameraMgr::Get().SetLoweredView(false);
    if (m_loadError) return Notice(*m_loadError, [this] { EndReplay(); });
    m_photo.LoadCameras();
    for (size_t i = 0; i < std::size(kPunishEffects); ++i) {
        m_punishEffects[i] = FindOptionalEffect(kPunishEffects[i]);
        m_familyWinEffects[i] = FindOptionalEffect(kFamilyWinEffects[i]);
    }
    // Without keys to wait for, the scene already stands from Load2DInterface and playback can be
    // prepared at once.
    if (!m_load.game->NeedsKeys()) return OnSceneBuilt();
    // While the keys are awaited a recording has nothing to show, and the server may never answer.
    ReplayKeysReq request;
    // One id goes out for each section, in the order of the sections: a sectionCount of 3 sends
    // musicIds 0, 1 and 2.
    const ReplayGame& game = *m_load.game;
    for (int32_t section = 0; section < game.sectionCount; ++section)
        request.songs.push_back(SongIdToWire(game.header.musicIds[static_cast<size_t>(section)]));
    // The handler is in place before the request is sent, so the answer cannot arrive ahead of it.
    OnMessage(this, &CStateReplay::OnReplayKeysAck);
    Send(request);
}

// A repeated answer, or one that comes while the screen is being left, is ignored; otherwise the
// scene would be built a second time.
void CStateReplay::OnReplayKeysAck(const ReplayKeysAck& ack) {
    if (m_bLoaded || IsLeaving()) return;
    // Without the keys the song cannot be shown, so the player is not left waiting for ever.
    if (ack.result != 0) return Notice("无法取得录像歌曲的钥匙", [this] { EndReplay(); });
    CRoomData& room = CRoomData::Get();
    // Must be stored before LoadScene, which reads both keys from this entry when it loads the
    // song board.
    room.m_aGameSong[0] = {
        .chartKey = ack.chartKey, .bankKey = ack.bankKey, .songId = m_load.game->header.description.songId};
    if (const std::optional<std::string> error = LoadScene()) return Notice(*error, [this] { EndReplay(); });
    // Only this path links the cast itself; a scene built in Load2DInterface goes straight from
    // Initialize to OnSceneBuilt.
    LinkCast();
    OnSceneBuilt();
}

// The common end of both loading paths. m_bLoaded is set last, because from then on MainStep and
// DrawTrails use the scene.
void CStateReplay::OnSceneBuilt() {
    const GameDescription& d = m_load.game->header.description;
    CCameraMgr& cameras = CCameraMgr::Get();
    for (const int set : ReplayCameraSets(m_roomKind, IsFirstVersion(), d.scene, d.playerCount, d.teamLayout))
        cameras.LoadCameraSet(set);
    if (ReplayStartsStageCameras(m_roomKind, IsFirstVersion())) cameras.StartStageCameras();
    ShowCtrl("Exit", !m_pVideo);
    m_bLoaded = true;
}

// Returns the text of the error, or nothing on success. The order matters: the dance tables give
// the start delay, the cast is built from the players, and pets and pairs are then set on that
// cast.
std::optional<std::string> CStateReplay::LoadScene() {
    const ReplayGame& game = *m_load.game;
    const GameDescription& d = game.header.description;
    CRoomData& room = CRoomData::Get();
    m_nBeatMs = d.beatMs;
    if (d.recordKind == GameDescription::kKelpoCharts) {
        // The board plays the chart's own samples.
        room.m_playMode = PlayMode::Kelpo;
        room.m_byDevice = InputDeviceMode::Keyboard;
        const GameSong& keys = room.m_aGameSong[0];
        SongBoard board = LoadSongBoard(d.songId, d.difficulty, *keys.chartKey, keys.bankKey);
        if (board.error) return board.error;
        UseSongBoard(std::move(board));
    } else {
        // A match's songs are its sections'; the song of its room may be none.
        const CSongInfo* song =
            IsSectionMode(m_roomKind) ? SectionSong(0) : FindSongByCodeAndVariant(d.songId, d.songVariant);
        if (!song) return Format("没有找到歌曲 %d", IsSectionMode(m_roomKind) ? game.header.musicIds[0] : d.songId);
        m_motions = LoadDanceTable(*song);
        m_strTitle = song->header.title;
        // A difficulty past the last one takes the last level instead of reading beyond the array.
        m_nLevel = song->header.levels[std::min<size_t>(d.difficulty, kDifficultyCount - 1)];
        m_nSongSeconds = d.songSeconds;
        m_strMusic = MusicPathOf(*song);
        if (IsSectionMode(m_roomKind)) LoadSectionTables();
    }
    // The delay between the music and the first recorded step is the length of the table's opening
    // group: 8 beats of 500 ms give 4000 ms. A negative beat length counts as 0, because as an
    // unsigned factor it would become huge. In the modes of several songs the section tables must
    // be loaded by now.
    m_nStartDelay = DanceTable().GetGroupBeats(0) * static_cast<uint32_t>(std::max(m_nBeatMs, 0));

    // Held items are taken out of the players' own equipment before BuildRecordedCast, so the cast
    // is built without them. Empty seats have no player and are passed over.
    for (const std::unique_ptr<CPlayerInfo>& player : m_load.game->players) {
        if (player) player->m_anEquip = WithoutHeldItem(player->m_anEquip, player->m_anBasePart);
    }
    BuildRecordedCast(game);
    m_pCast->SetTagLook(CPlayCast::TagLook::Replay);
    if (m_roomKind == RoomMode::PetDance) BuildPetDance();
    BuildRoomPet();
    if (IsPairMode(m_roomKind)) {
        // Everyone turns to watch the pair of the first song.
        for (size_t slot = 0; slot < kSeatCount; ++slot) {
            if (CStageDancer* dancer = m_pCast->DancerOfSlot(slot))
                dancer->m_fFacing = ReplayWaitingAngle(slot, d.playerCount);
        }
        // m_pair holds the slots of the two who dance in the current section; IsInPair, ApplyStep
        // and ShowActivePair go by it.
        const auto [first, second] = ReplayActivePair(0, d.playerCount);
        m_pair = {first, second};
    }
    RefillRecorder();
    m_bMascot = std::ranges::any_of(game.players, [](const std::unique_ptr<CPlayerInfo>& player) {
        return player && std::ranges::find(kMascotNames, std::string_view(player->m_szName)) != std::end(kMascotNames);
    });
    // The motions are loaded for the name of the player in slot 0, whose dancer ApplyMotionAction
    // later uses as the mascot.
    if (m_bMascot) CMotionDb::Get().LoadMascotMotions(game.players[0] ? game.players[0]->m_szName : "");
    return std::nullopt;
}

// Copies the file's events into the recorder, which hands them out again by time. Each kind goes
// through the call that takes the fields it uses, bytes for walks and actions and whole values for
// the others, so a new kind with byte fields needs a case of its own.
void CStateReplay::RefillRecorder() {
    const ReplayGame& game = *m_load.game;
    // The recorder keeps the room's pet with its players.
    const CPetInfo roomPet{.m_nKind = game.roomPetCode, .m_byStage = game.roomPetForm};
    RefillRecorderPlayers(m_recorder, game, game.roomPetCode != kNoPet ? &roomPet : nullptr);
    m_recorder.StartRecording();
    for (const PlayEvent& e : game.events) {
        // 0xFF in the file means that the event belongs to no slot, which the recorder takes as
        // -1. The group slots from 0xF0 on pass unchanged.
        const int slot = e.slot == 0xFF ? -1 : e.slot;
        switch (e.kind) {
        case kWalk:
        case kWalkStep:
            m_recorder.PushPositionEvent(e.time, slot, e.kind, e.byte[0], e.value[0], e.value[1], e.value[2]);
            break;
        case kEntrance:
        case kAction: m_recorder.PushEvent(e.time, slot, e.kind, e.byte[1], e.byte[2]); break;
        case kShowTimeStart:
        case kShowTimeEnd:
            m_recorder.AddEventEx(e.time, slot, e.kind, e.byte[0], e.byte[1], e.value[3], 0, 0, 0);
            break;
        case kSeek: m_recorder.AddEvent24(e.time, slot, kSeek, e.value[3], e.value[0], e.value[1]); break;
        default: m_recorder.AddEvent(e.time, slot, e.kind, e.value[0], e.value[1], e.value[2], e.value[3]);
        }
    }
    m_recorder.SetStartOffset(game.header.startOffset);
    m_recorder.SetLoaded(true);
    // The latest event time keeps MainStep from ending a recording whose events run on past its
    // song. Times below 0 count as 0.
    for (const PlayEvent& e : game.events)
        m_nLastEventMs = std::max(m_nLastEventMs, static_cast<uint32_t>(std::max(e.time, 0)));
}

// Runs the frame in a fixed order: set-up, video capture, cast and pets, cameras, and then the
// playback. Nothing past the ready message happens before the scene is loaded.
void CStateReplay::MainStep() {
    // Links the stage and whatever has been loaded of it.
    if (m_phase == PlayPhase::Loading) SendReady(false);
    if (!m_bLoaded) return;
    // The exchange sets the flag as it reads it, so the hearts are built once, in the first frame
    // after loading.
    if (m_roomKind == RoomMode::Partner && !std::exchange(m_bPartnerBuilt, true)) BuildPartnerScene();
    if (m_pVideo && !m_pVideo->CaptureFrame()) EndReplay();
    // A pet room's players are shown, and its pet comes on stage, before the music.
    if (m_phase == PlayPhase::Waiting && StepRoomPetIntro()) StartMusic();
    // The dancers' motions go on as the room's kind of game has them.
    if (m_pCast) m_pCast->Update(m_roomKind);
    if (m_pRoomPet) m_pRoomPet->Update();
    if (IsPairMode(m_roomKind)) ShowActivePair();
    if (IsWatchCameraAllowed()) StepWatchCamera();
    const bool kelpo = m_pShow != nullptr;
    // The steps begin one opening group after the music, while a Kelpo game starts its engine at
    // once and leaves the lead-in to it. The flag lets this happen a single time.
    if (!m_bPlaybackStarted && m_phase == PlayPhase::Playing &&
        (kelpo || LocalTime().HasElapsed(m_nMusicStart, m_nStartDelay))) {
        if (kelpo) m_pShow->Engine().Start(0);
        else if (m_pRoomPet) m_pRoomPet->BeginDance();
        m_recorder.StartPlayback();
        m_bPlaybackStarted = true;
    }
    // Stands before the return below, so the camera is already aimed while the opening group still
    // runs.
    FocusCamera();
    if (!m_bPlaybackStarted) return;
    if (kelpo) m_pShow->Update(false);
    StepPlayback();
    // A recording that has no end leaves once its song and its last event are over.
    const uint32_t songMs = std::max(static_cast<uint32_t>(std::max(m_nSongSeconds, 0)) * 1000, m_nLastEventMs) +
                            m_nStartDelay + kEndGraceMs;
    // With a song of 120 s, a last event at 125000 ms, a delay of 4000 ms and the grace of 3000
    // ms, the replay leaves 132000 ms after the music start. After a kEnd event the clock is Ended
    // and this is skipped, as that event has already left.
    if (m_sectionClock != SectionClock::Ended && LocalTime().HasElapsed(m_nMusicStart, songMs)) EndReplay();
}

// m_nMusicStart is set even when the music does not start here, since the start delay, the partner
// mode's offset and the final time limit are measured from it. The other modes get their music
// from StepPartnerStart or StartNextSong.
void CStateReplay::StartMusic() {
    m_phase = PlayPhase::Playing;
    m_nMusicStart = LocalTime().Now();
    if (!MusicStartsWithPlayback(m_roomKind, IsFirstVersion())) return;
    PlaySongMusic();
    for (size_t i = 0; m_pCast && i < m_pCast->Count(); ++i) {
        CStageDancer& dancer = m_pCast->Dancer(i);
        // The opening group fills the time until the first recorded step, so that the dancers do
        // not stand still during the start delay.
        dancer.StartDancePattern(m_motions.GetGroup(0), m_motions.GetGroupDuration(0));
        // A pet or baby begins its own table with its player.
        const size_t slot = m_pCast->SlotOf(i);
        // The companion dances its own table's opening group but over the length of the player's,
        // so both finish it together.
        if (dancer.m_pCompanion && slot < m_petTables.size())
            dancer.StartPetDancePattern(m_petTables[slot].GetGroup(0), m_motions.GetGroupDuration(0));
    }
}

// A song without a music path starts neither music nor a sound segment. The segment is opened
// first, so the video has it when the music begins.
void CStateReplay::PlaySongMusic() {
    if (m_strMusic.empty()) return;
    StartSoundSegment();
    CSoundEffectMgr& sound = CSoundEffectMgr::Get();
    sound.LoadGameMusic(m_strMusic);
    sound.StartGameMusic();
}

void CStateReplay::StepPlayback() {
    // The partner mode starts after the recording's offset, and the modes of several songs with their songs' events.
    if (m_sectionClock == SectionClock::Waiting) {
        if (SectionStartsItself(m_roomKind, IsFirstVersion())) m_sectionClock = SectionClock::StartRequested;
        // A stamp of 0 marks the very first frame of playback, so the partner mode's two pending
        // flags are set once; StepPartnerStart clears them at their times.
        if (m_roomKind == RoomMode::Partner && m_nPlaybackStamp == 0)
            m_bPartnerMusicPending = m_bPartnerClockPending = true;
        m_nPlaybackStamp = LocalTime().Now();
    }
    PlayRecordedFrame();
}

// Steps come before events and events before moves, so a move started by this frame's event is
// already stepped in the same frame.
void CStateReplay::PlayRecordedFrame() {
    m_recorder.ReleaseDueEvents();
    // A request passes through FirstStepDue to Running within this one call, and StepDances then
    // applies step 0 at once. A request made at the end of the call waits for the next frame.
    if (m_sectionClock == SectionClock::StartRequested) m_sectionClock = SectionClock::FirstStepDue;
    const bool partner = m_roomKind == RoomMode::Partner;
    if (partner) m_hearts.Update();
    if (m_sectionClock == SectionClock::FirstStepDue) {
        SetDancing(true);
        m_nStepIndex = 0;
        m_stepPace = StepPace::First;
        m_sectionClock = SectionClock::Running;
        if (!IsSectionMode(m_roomKind) && m_roomKind != RoomMode::Partner) {
            // The events are released again after the rewind, because the release at the top of
            // this frame was made before it.
            m_recorder.RewindPlayback(true);
            m_recorder.ReleaseDueEvents();
        }
    }
    if (m_sectionClock == SectionClock::Running) StepDances();
    // At most one event is applied in a frame. When several are due together, the others follow in
    // the next frames.
    if (const std::optional<PlayEvent> event = m_recorder.PopReadyEvent()) ApplyEvent(*event);
    m_moves.Step(m_pCast.get());
    if (partner) m_hearts.StepMoves();
    if (partner && !IsFirstVersion()) StepPartnerStart();
    // A song of several starts its steps a dance move after its music.
    if (IsSectionMode(m_roomKind) && m_bSongMusicStarted && LocalTime().HasElapsed(m_nSongStart, m_nStartDelay)) {
        // Cleared so that each song asks for its steps once; StartNextSong sets it again.
        m_bSongMusicStarted = false;
        m_sectionClock = SectionClock::StartRequested;
    }
}

// The pace stays First until a step has moved somebody. If step 0 moves no dancer, the next frame
// tries step 1 without waiting, and only after a success do the steps wait for their period.
void CStateReplay::StepDances() {
    const ILocalTime& clock = LocalTime();
    // The room's pet dances its own table, beside the steps.
    if (m_pRoomPet && m_pRoomPet->IsOnStage()) m_pRoomPet->Dance();
    if (m_stepPace == StepPace::First) {
        if (ApplyStep(m_nStepIndex)) m_stepPace = StepPace::Following;
        ++m_nStepIndex;
        m_nStepStamp = clock.Now();
    } else if (m_stepPace == StepPace::Following && clock.HasElapsed(m_nStepStamp, m_nStepPeriod)) {
        // A step that moves someone also renews m_nStepPeriod, so the wait for the next one is the
        // length of the group just started. A step that moves nobody leaves the old period.
        ApplyStep(m_nStepIndex);
        ++m_nStepIndex;
        // A file may end the steps early; as the game writes them it never does.
        if (!IsSectionMode(m_roomKind) && m_nStepIndex == m_load.game->header.stepLimit) m_stepPace = StepPace::Over;
        m_nStepStamp = clock.Now();
    }
}

// Gives each player the group recorded for this step, and returns whether anyone took it. Players
// without a dancer, who have left or whose steps have run out are passed over without stopping the
// others.
bool CStateReplay::ApplyStep(size_t index) {
    const ReplayGame& game = *m_load.game;
    bool stepped = false;
    const auto players = static_cast<size_t>(std::clamp(game.header.description.playerCount, 0, 6));
    for (size_t entry = 0; entry < players; ++entry) {
        // The player list is packed, so an entry's number is not its seat; slotList leads from the
        // one to the other.
        const auto slot = static_cast<size_t>(game.header.slotList[entry]);
        CStageDancer* dancer = slot < kSeatCount && m_pCast ? m_pCast->DancerOfSlot(slot) : nullptr;
        const int32_t phase = m_recorder.GetSlotPhase(slot);
        if (!dancer || phase == CPlayRecorder::kPlayerLeft || phase == CPlayRecorder::kMovedMarked) continue;
        // In a pair game only the pair of the song dances.
        if (IsPairMode(m_roomKind) && !IsInPair(slot)) continue;
        const std::vector<StepRecord>& steps = game.Steps(m_nSection, slot);
        if (index >= steps.size()) continue;
        const CMotionTable& table = DanceTable();
        const auto group = static_cast<uint32_t>(steps[index].step);
        // Also turns away a negative step, which as an unsigned number becomes huge (-1 is
        // 4294967295), and every step of an empty table.
        if (group >= table.GetGroupCount()) continue;
        m_anCurrentGroup[slot] = static_cast<int32_t>(group);
        if (m_roomKind == RoomMode::PetDance)
            StepPet(slot, *dancer, group, std::bit_cast<float>(steps[index].values[0]), index == 0);
        // A dancer in show time keeps the show's own pattern, but the step still counts and sets
        // the period below.
        if (m_roomKind != RoomMode::ShowTime || !m_abShowTime[slot]) {
            dancer->StartDancePattern(table.GetGroup(group), std::bit_cast<float>(steps[index].values[0]));
        }
        // The period is shared by all dancers, so the last one stepped decides it: a group of 4
        // beats at 500 ms lasts 2000 ms.
        m_nStepPeriod = table.GetGroupBeats(group) * static_cast<uint32_t>(std::max(m_nBeatMs, 0));
        stepped = true;
    }
    return stepped;
}

// Carries out one recorded event. The dancer is null for an empty seat and for group slots, so
// cases that need one test it first. The partner mode sees the event before the switch, because
// its hearts follow departures and group moves too.
void CStateReplay::ApplyEvent(const PlayEvent& event) {
    CStageDancer* dancer = event.slot < kSeatCount && m_pCast ? m_pCast->DancerOfSlot(event.slot) : nullptr;
    const Vec3 position = PositionOf(event.value[0], event.value[1], event.value[2]);
    if (m_roomKind == RoomMode::Partner) ApplyPartnerEvent(event);
    switch (event.kind) {
    case kLeft:
        if (IsPairMode(m_roomKind)) LeavePair(event.slot);
        m_recorder.FinishSlotEvents(event.slot);
        if (m_pCast && dancer) m_pCast->Remove(event.slot);
        break;
    case kPunishStart:
    case kPunishEnd: {
        const auto& effects = m_roomKind == RoomMode::FamilyBadgeWar ? m_familyWinEffects : m_punishEffects;
        effects[event.kind == kPunishStart ? 0 : 1].Restart();
        break;
    }
    case kShowTimeStart:
    case kShowTimeEnd:
        if (dancer) ApplyShowTime(event, *dancer);
        break;
    case kMoveMarked:
    case kMove:
        // Couples and teams move only in the partner mode.
        if (event.slot >= kFirstGroupSlot || event.slot >= kSeatCount) break;
        m_moves.Start(event.slot, position);
        // Once the own dancer has made a marked move, FocusCamera no longer aims at that dancer's
        // place.
        if (event.kind == kMoveMarked) m_abMoved[event.slot] = true;
        break;
    case kEntrance:
    case kCombo:
        if (m_pCast) m_pCast->ReplayEffect(event);
        break;
    case kEnd:
        // Set before leaving, so the time limit in MainStep does not end the replay a second time.
        m_sectionClock = SectionClock::Ended;
        EndReplay();
        break;
    case kWalk:
        if (!dancer) break;
        dancer->m_vBasePos = position;
        // The mask keeps the direction within 0 to 3, whatever else the byte holds; 6 gives 2.
        dancer->StartWalk(static_cast<WalkDirection>(event.byte[0] & 3));
        break;
    case kWalkStep:
        if (!dancer) break;
        dancer->SetFacing(static_cast<WalkDirection>(event.byte[0] & 3));
        dancer->UpdateWalk(position);
        break;
    case kSongStart:
        if (IsSectionMode(m_roomKind)) StartNextSong();
        break;
    case kSongEnd:
        CSoundEffectMgr::Get().StopGameMusic();
        // Must come before NextSection, as the segment is closed under the number of the section
        // that is ending.
        EndSoundSegment();
        // Halts the recorded steps until the next song asks for its start, so the old song's steps
        // do not run on in the new section.
        m_sectionClock = SectionClock::Waiting;
        NextSection();
        break;
    case kAction:
        if (dancer) ApplyMotionAction(event, *dancer);
        break;
    case kPhotoStart:
        // Stops MainStep from stepping the watch camera, which would otherwise move while the
        // photo is taken.
        m_bWatchCameraEnabled = false;
        CCameraMgr::Get().ClearCamera();
        m_hearts.ReleaseHearts();
        break;
    case kPose:
        if (m_pCast) m_photo.Pose(event.slot, *m_pCast, m_hearts);
        break;
    case kPhotoCamera: m_photo.StartPhotoCamera(); break;
    case kPresetOutfit:
        if (dancer) DressPresetOutfit(event.slot, static_cast<uint8_t>(event.value[3] & 0xFF), *dancer);
        break;
    case kStageCameras: StartSongCameras(); break;
    case kPhotoFrame: m_photo.ShowFrame(event.value[3]); break;
    case kRoomPetFlash:
    case kRoomPetTrick:
    case kRoomPetStop:
        if (m_pRoomPet) m_pRoomPet->ApplyEvent(event.kind);
        break;
    case kSeek:
        // A negative group would become a huge index in the conversion below, so it is turned away
        // first.
        if (!dancer || event.value[3] < 0) break;
        dancer->JoinDancePattern(m_motions.GetGroup(static_cast<size_t>(event.value[3])),
                                 std::bit_cast<float>(event.value[1]), std::bit_cast<float>(event.value[0]));
        break;
    default: break;
    }
    // Keeps the section a valid index when a recording holds more song ends than there are
    // sections.
    if (m_nSection >= CPlayRecorder::kSections) m_nSection = CPlayRecorder::kSections - 1;
}

// Plays the dancer's motion for a recorded action, with side effects for some lists: closing ones
// stop everyone's dancing and trails, silencing ones end the music.
void CStateReplay::ApplyMotionAction(const PlayEvent& event, CStageDancer& dancer) {
    const uint8_t action = event.byte[1], index = event.byte[2];
    if (std::ranges::find(kClosingActions, action) != std::end(kClosingActions)) {
        SetDancing(false);
        m_bTrailsEnabled = false;
        dancer.HideTeamRing();
    }
    // Every pose is seen from the fixed camera, without a photo's frame; a couple's partners take their places.
    if (m_pCast) m_photo.OnAction(event.slot, action, index, *m_pCast, m_hearts);
    CStageDancer* mascot = m_bMascot && m_pCast ? m_pCast->DancerOfSlot(0) : nullptr;
    switch (action) {
    case kCoupleAction: PlayCoupleAction(event.slot, index); break;
    case kRoundEndAction: {
        const bool roundSong = event.slot < ReplaySongCount(m_roomKind, m_load.game->header.description.playerCount);
        // A recorded index is played as it stands. For a random one the slot decides: in a game of
        // three songs slots 0 to 2 play motion 0 and slot 3 plays motion 1.
        dancer.PlayListMotion(action, index != CStageDancer::kRandomMotion ? index : roundSong ? 0 : 1, 0, 0);
        break;
    }
    case kFinishAction: {
        if (mascot) mascot->PlayMascotEntrance(static_cast<uint8_t>(m_nSection));
        // In a pet dance the pet finishes with its player.
        const bool pet = m_roomKind == RoomMode::PetDance;
        // The pick is left random whatever index the event carries.
        dancer.PlayListMotion(action, CStageDancer::kRandomMotion, pet ? dancer.m_nCompanionCode : 0,
                              pet ? static_cast<uint8_t>(dancer.m_nCompanionLevel) : 0);
        dancer.ShowFinishEffect();
        break;
    }
    case kEndingAction:
        if (mascot) mascot->PlayMascotResult(static_cast<uint8_t>(m_nSection));
        dancer.PlayListMotion(action, index, 0, 0);
        break;
    default: dancer.PlayListMotion(action, index, 0, 0);
    }
    if (m_pRoomPet) m_pRoomPet->OnPlayerAction(action);
    if (std::ranges::find(kSilencingActions, action) != std::end(kSilencingActions)) {
        CSoundEffectMgr::Get().StopGameMusic();
        EndSoundSegment();
    }
}

void CStateReplay::SetDancing(bool dancing) {
    for (size_t i = 0; m_pCast && i < m_pCast->Count(); ++i) m_pCast->Dancer(i).m_abDancing = {dancing, dancing};
}

void CStateReplay::DressPresetOutfit(uint8_t slot, uint8_t outfit, CStageDancer& dancer) {
    if (outfit == CStageDancer::kNoStyle) return;
    // An outfit that has no skeleton of its own leaves the dancer as it is.
    if (!dancer.WearPresetOutfit(outfit)) return LogWarning("CStateReplay", "no preset outfit %d", outfit);
    // The style is written only after the outfit has been put on, so the player's data agree with
    // the dancer. The slot is a valid index here, because a dancer was found for it.
    if (CPlayerInfo* player = m_load.game->players[slot].get()) player->m_byMotionStyle = outfit;
}

// While m_abShowTime is set for a slot, ApplyStep leaves that dancer's pattern alone in a show
// time room; the end event gives the dancer back to the recorded steps.
void CStateReplay::ApplyShowTime(const PlayEvent& event, CStageDancer& dancer) {
    CCameraMgr& cameras = CCameraMgr::Get();
    if (event.kind == kShowTimeEnd) {
        dancer.HideBodyStars();
        m_abShowTime[event.slot] = false;
        cameras.StopShowCameras();
        return;
    }
    // The recorded length is in milliseconds and the pattern takes seconds: 2500 becomes 2.5. If
    // no table is found, the stars and the cameras still start.
    if (const CMotionTable* table = dancer.LoadDancePattern(event.byte[0], event.byte[1]))
        dancer.StartDancePattern(table->GetGroup(0), static_cast<float>(event.value[3]) / 1000.0f);
    dancer.ShowBodyStars();
    m_abShowTime[event.slot] = true;
    cameras.StartShowCameras();
}

void CStateReplay::FocusCamera() {
    // The pair modes keep the cameras' own aim.
    if (m_roomKind == RoomMode::MaleFemalePK || m_roomKind == RoomMode::FamilyBadgeWar) return;
    if (m_roomKind == RoomMode::Partner) {
        // At the own couple's heart.
        const auto own = m_hearts.FindPartner(m_nOwnSlot);
        const std::optional<Vec3> heart = own ? m_hearts.BigHeartPosition(own->couple) : std::nullopt;
        // A heart at height 100 gives an aim at height 40. Without a couple or a heart the offset
        // goes back to zero, so no old aim stays.
        CCameraMgr::Get().SetCameraOffset(heart ? *heart - Vec3{0, kHeartAbove, 0} : Vec3{});
        return;
    }
    const CStageDancer* own = m_pCast ? m_pCast->DancerOfSlot(m_nOwnSlot) : nullptr;
    // Without an own dancer, or after a marked move, the camera returns to a zero offset.
    const bool aimed = own && m_nOwnSlot < m_abMoved.size() && !m_abMoved[m_nOwnSlot];
    CCameraMgr::Get().SetCameraOffset(aimed ? own->m_vBasePos : Vec3{});
}

// Reached from the exit button, a failed load, a failed capture, the end event and the time limit.
// The sound segment is closed first, while the video is still there.
void CStateReplay::EndReplay() {
    EndSoundSegment();
    LeaveReplay();
}

void CStateReplay::RenderScene() {
    RenderStageProps();
    DrawTrails();
    RenderNoteField();
}

void CStateReplay::DrawTrails() const {
    // A pet dance shows no trails, and only the dancers who have begun to dance have them.
    if (!m_bLoaded || !m_bTrailsEnabled || !m_pCast || m_roomKind == RoomMode::PetDance) return;
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        const CStageDancer& dancer = m_pCast->Dancer(i);
        if (dancer.GetDancePattern().group && !dancer.m_bTrailsHidden) dancer.DrawHandTrails();
    }
}

// The screen's own pet, sounds, hearts and dialogs go before the base class leaves. The pictures
// go last, in balance with Load2DInterface.
void CStateReplay::Leave() {
    EndSoundSegment();
    m_pRoomPet.reset();
    CSoundEffectMgr::Get().StopSE(StopScope::All);
    m_hearts.ReleaseHearts();
    Dialogs().DismissAll();
    CPlayScreen::Leave();
    for (const std::string_view folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
}

void CStateReplay::BuildPartnerScene() {
    const CPlayRecorder::Header& header = m_load.game->header;
    // Each position holds the slot of a player, and positions 0 and 1, 2 and 3, and 4 and 5 are
    // turned to face each other. kPartnerAngles needs an entry for each position in the header.
    for (size_t position = 0; m_pCast && position < header.couplePositions.size(); ++position) {
        if (CStageDancer* dancer = m_pCast->DancerOfSlot(header.couplePositions[position]))
            dancer->m_fFacing = kPartnerAngles[position];
    }
    m_hearts.Build(header.couplePositions, header.heartModes, header.description.playerCount);
}

// The music leads the steps by the start delay: with an offset of 6000 ms and a delay of 4000 ms,
// the music starts at 2000 ms and the steps at 6000 ms. An offset shorter than the delay starts
// the music at once, as the unsigned difference would wrap.
void CStateReplay::StepPartnerStart() {
    const uint32_t offset = m_load.game->header.startOffset;
    const ILocalTime& clock = LocalTime();
    if (m_bPartnerMusicPending &&
        clock.HasElapsed(m_nMusicStart, offset > m_nStartDelay ? offset - m_nStartDelay : 0)) {
        m_bPartnerMusicPending = false;
        m_bPartnerMusicStarted = true;
        PlaySongMusic();
    }
    if (m_bPartnerClockPending && clock.HasElapsed(m_nMusicStart, offset)) {
        m_bPartnerClockPending = false;
        m_sectionClock = SectionClock::StartRequested;
    }
}

// Handles group moves only; a single player's move is left to ApplyEvent. The low four bits of the
// slot number the group, so 0xF2 moves group 2.
void CStateReplay::ApplyPartnerEvent(const PlayEvent& event) {
    switch (event.kind) {
    case kLeft: m_hearts.OnPlayerLeft(event.slot); break;
    case kMove:
        if (event.slot >= kFirstGroupSlot)
            m_hearts.MoveGroup(event.slot & 0x0F, PositionOf(event.value[0], event.value[1], event.value[2]));
        break;
    case kHeart: m_hearts.AddHeart(event.slot); break;
    default: break;
    }
}

void CStateReplay::PlayCoupleAction(uint8_t slot, uint8_t index) {
    const auto partner = m_hearts.FindPartner(slot);
    if (!partner || !m_pCast) return;
    // The motion is picked once for both partners, so they dance the same one. An index of 255
    // asks for a random pick from 0 to 2.
    const auto motion = static_cast<uint8_t>(index == 255 ? Rand() % kCoupleMotions : index);
    for (size_t i = 0; i < 2; ++i) {
        if (CStageDancer* dancer = m_pCast->DancerOfSlot(m_hearts.SlotAt(partner->couple, i)))
            dancer->PlayListMotion(kCoupleAction, motion, 0, 0);
    }
}

void CStateReplay::StartSongCameras() {
    // The oldest files have their songs' cameras from the start.
    const std::optional<int> set = ReplaySongCameraSet(m_roomKind, m_load.game->header.description.playerCount);
    if (IsFirstVersion() || !set) return;
    CCameraMgr& cameras = CCameraMgr::Get();
    // The old sets go first, so the cameras started below are those of the song's set alone.
    cameras.ClearCameras();
    cameras.LoadCameraSet(*set);
    cameras.StartStageCameras();
    if (IsPairMode(m_roomKind)) m_voice.Play(kPairVoice, {});
}

// The partner mode waits until StepPartnerStart has started the music, except in first-version
// files, for which that method is not run.
bool CStateReplay::IsWatchCameraAllowed() const {
    if (!m_bWatchCameraEnabled) return false;
    return m_roomKind != RoomMode::Partner || IsFirstVersion() || m_bPartnerMusicStarted;
}

// Tags the segment with the current section and music path, so m_strMusic must be set before
// PlaySongMusic is called.
void CStateReplay::StartSoundSegment() {
    if (m_pVideo) m_pVideo->StartSound(m_nSection, m_strMusic);
}

void CStateReplay::EndSoundSegment() {
    if (m_pVideo) m_pVideo->EndSound(m_nSection);
}

// Chooses by song, not by section. The clamp gives the first table while m_nSong is still below 0,
// and the last one if it runs past the end.
const CMotionTable& CStateReplay::DanceTable() const {
    if (!IsSectionMode(m_roomKind)) return m_motions;
    return m_sectionTables[static_cast<size_t>(std::clamp(m_nSong, 0, static_cast<int>(m_sectionTables.size()) - 1))];
}

// Returns null for a section beyond the list, for the id -1, which stands for no song, and for a
// song that is not found.
const CSongInfo* CStateReplay::SectionSong(size_t section) const {
    const ReplayGame& game = *m_load.game;
    const int32_t id = section < game.header.musicIds.size() ? game.header.musicIds[section] : -1;
    return id == -1 ? nullptr : FindSongByCodeAndVariant(id, game.header.description.songVariant);
}

void CStateReplay::LoadSectionTables() {
    const size_t songs =
        std::min(static_cast<size_t>(ReplaySongCount(m_roomKind, m_load.game->header.description.playerCount)),
                 m_sectionTables.size());
    for (size_t section = 0; section < songs; ++section) {
        // A song that has gone leaves its table empty, and its steps are passed over.
        const CSongInfo* song = SectionSong(section);
        if (song) m_sectionTables[section] = LoadDanceTable(*song);
    }
}

// The song number goes up even when the song cannot be found, so later songs keep their places;
// such a song just has no music and sets off no steps.
void CStateReplay::StartNextSong() {
    if (m_nSong + 1 >= static_cast<int>(CPlayRecorder::kSections)) return;
    ++m_nSong;
    const CSongInfo* song = SectionSong(static_cast<size_t>(m_nSong));
    if (!song) return;
    m_strMusic = MusicPathOf(*song);
    PlaySongMusic();
    m_bSongMusicStarted = true;
    m_nSongStart = LocalTime().Now();
    const CMotionTable& table = DanceTable();
    const size_t level = std::min<size_t>(m_load.game->header.description.difficulty, kDifficultyCount - 1);
    // Each song has its own beat length, which must be known before the start delay is worked out
    // from it. PlayRecordedFrame tests that delay against m_nSongStart later in the same frame.
    m_nBeatMs = BeatMsOf(song->header.durations[level], static_cast<int>(song->header.measureCounts[level]), table);
    m_nStartDelay = table.GetGroupBeats(0) * static_cast<uint32_t>(m_nBeatMs);
    for (size_t slot = 0; m_pCast && slot < kSeatCount; ++slot) {
        CStageDancer* dancer = m_pCast->DancerOfSlot(slot);
        if (!dancer || (IsPairMode(m_roomKind) && !IsInPair(slot))) continue;
        dancer->StartDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
    }
}

void CStateReplay::NextSection() {
    const size_t old = m_nSection++;
    // Brings the song number up when a section has ended without its song starting. With m_nSong
    // at 0, moving from section 1 to 2 sets it to 1, so the next start makes it 2 and matches the
    // section.
    if (static_cast<int>(m_nSection) > m_nSong + 1) m_nSong = static_cast<int>(old);
    if (!IsPairMode(m_roomKind)) return;
    const int players = m_load.game->header.description.playerCount;
    // After the last song there is no next pair, and the dancers keep their places and facing.
    if (m_nSection >= static_cast<size_t>(ReplaySongCount(m_roomKind, players))) return;
    // The pair that has danced turns to watch the next one, which faces each other. The watching angles are those
    // of the places of the next pair.
    const auto [first, second] = ReplayActivePair(m_nSection, players);
    const std::array<size_t, 2> places = {first, second};
    // m_pair still names the old pair here, so this loop must run before the new one is stored.
    for (size_t i = 0; i < m_pair.size(); ++i) {
        if (CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(m_pair[i]) : nullptr)
            dancer->m_fFacing = ReplayWaitingAngle(places[i], players);
    }
    m_pair = {first, second};
    constexpr std::array kFacing = {270.0f, 90.0f};
    for (size_t i = 0; i < m_pair.size(); ++i) {
        if (CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(m_pair[i]) : nullptr) dancer->m_fFacing = kFacing[i];
        // A player who left earlier may be named in a later pair, so the place is marked empty and
        // IsInPair does not match it.
        if (std::ranges::find(m_leftSlots, m_pair[i]) != m_leftSlots.end()) m_pair[i] = CPlayCast::kNoDancer;
    }
}

// The range check comes before the narrowing, so a slot of 257 is not taken for slot 1, nor
// kNoDancer for a seat.
bool CStateReplay::IsInPair(size_t slot) const {
    return slot < kSeatCount && std::ranges::find(m_pair, static_cast<uint8_t>(slot)) != m_pair.end();
}

void CStateReplay::LeavePair(uint8_t slot) {
    // Remembered for the rest of the replay, because NextSection may still choose this slot for a
    // coming pair.
    m_leftSlots.push_back(slot);
    for (uint8_t& active : m_pair) {
        if (active == slot) active = CPlayCast::kNoDancer;
    }
}

// Runs in every frame of a pair game, so rings and trails follow a change of m_pair without
// further calls. DrawTrails reads m_bTrailsHidden.
void CStateReplay::ShowActivePair() {
    for (size_t i = 0; m_pCast && i < m_pCast->Count(); ++i) {
        CStageDancer& dancer = m_pCast->Dancer(i);
        const bool active = IsInPair(m_pCast->SlotOf(i));
        if (active) dancer.ShowTeamRing();
        else dancer.HideTeamRing();
        // Only the pair's hands leave trails.
        dancer.m_bTrailsHidden = !active;
    }
}

/*
 * Carries one game from its loading picture to its results: it makes the song's board and the
 * dancers, waits for a start time, then each frame steps the notes, the dance and the HUD. Judged
 * notes come back as events of the note engine and gather in tallies; at the end of each dance
 * step these become a report, while the progress messages bring scores and the other dancers'
 * lives and moves, from which the standings are ranked. m_phase is the state that the parts share,
 * and steps, messages and drawing check it before they act. A HUD must be bound and the board and
 * cast made before SendReady moves the screen to Waiting, the one phase in which StartAt takes a
 * start time. A further round swaps the board and goes back to Intro, keeping the cast.
 */
#include "state/play/PlayScreen.h"

#include <bit>

#include "2DControl/QelUIMgr.h"
#include "avatar/motion/MotionDb.h"
#include "base/Error.h"
#include "base/Random.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/play/StatisticDlg.h"
#include "net/msg/Room.h"
#include "note/SkinChoice.h"
#include "note/field/NoteField.h"
#include "platform/Clock.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ReplayReader.h"
#include "state/play/PlaySongs.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/input/KeyMapper.h"
#include "system/render/CameraMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// The song banner's name, level and tempo.
constexpr const char* kBannerLabels[] = {"s_musicname", "s_musiclevel", "s_musicbpm"};

constexpr std::string_view kLoadingPack = "Datas\\Loading.bin";
// The files are numbered from 2 to 17: a random value of 35 after the shift gives 2 + 35 % 16 = 5,
// so Loading_5.png.
constexpr uint32_t kFirstLoadingPicture = 2, kLoadingPictureCount = 16;
/// Where the pictures of the results dialog and of the chat menus are.
constexpr std::string_view kResultPictures = "Statis\\", kChatPictures = "gameplay\\ChatSysMgr\\";

// Also the top of the life bar's range, so a dancer starts with the bar full.
constexpr int32_t kStartLife = 1000;
constexpr int kStageCameraSet = 75;
constexpr Color kOwnRowColor = 0xFFFEFF96, kOtherRowColor = 0xFFFFAE11, kRowShadowColor = 0xFFA61B00;
/// Eye and target of each fixed camera that the player can watch from.
constexpr std::pair<Vec3, Vec3> kWatchCameras[] = {{{-3, 46, -181}, {-2, 38, 21}},   {{-96, 85, -126}, {-11, 38, 66}},
                                                   {{147, 97, -85}, {-29, 38, 110}}, {{-3, 163, -154}, {-2, 38, 21}},
                                                   {{-1, 476, -60}, {-2, 38, 21}},   {{-4, 38, -346}, {-2, 38, 21}}};
/// How often the list of spectators is looked at again.
constexpr uint32_t kSpectatorListMs = 1000;
/// The tutorial's notes scroll at this speed, whatever the room's option.
constexpr unsigned kTeachingSpeedOption = 1;
/// The life bar's range, which the life cannot leave.
constexpr int kLifeBarMin = DancerGauges::kLifeFloor, kLifeBarMax = kStartLife;

}  // namespace

CPlayScreen::CPlayScreen(unsigned loadingPictureBits) {
    {
        const CPackScope pack(kLoadingPack);
        AddLoadingPicture(Format("Loading_%d.png",
                                 kFirstLoadingPicture + (SharedRandom() >> loadingPictureBits) % kLoadingPictureCount));
    }
    // The old screen's last frame gives way to it before anything of this one is built.
    DrawLoadingPicture(0);
    CRoomData& room = CRoomData::Get();
    m_nOwnSlot = room.m_byOwnSlot;
    m_roomKind = room.m_roomKind;
    // The room's difficulty byte is its life level, in the kinds of room that have one; the others play at the first.
    const bool levelled = m_roomKind == RoomMode::Normal || m_roomKind == RoomMode::MaleFemalePK ||
                          m_roomKind == RoomMode::Partner || m_roomKind == RoomMode::Battle;
    m_lifeDeltas = LifeDeltasOf(levelled ? room.m_byDifficulty : 0);
    room.m_bInGame = true;
    room.m_bGameEnded = false;
    // Cleared if the player is put out of the room meanwhile, which the room reads on return.
    room.m_bStillInRoom = true;
    // Added in the table's order, since WatchCamera and the F2 cycle address them by index.
    // WatchCamera hands out raw pointers to them, so each has its own allocation, whose address
    // stays put while the vector grows.
    for (const auto& [eye, target] : kWatchCameras) m_watchCameras.push_back(std::make_unique<CCamera>(eye, target));
}

CPlayScreen::~CPlayScreen() = default;

void CPlayScreen::LoadPlayLayout(std::string_view layout) {
    CUIPicMgr& pictures = CUIPicMgr::Get();
    // The layout's own folder, with its closing backslash: a layout of Play\Main.xml gives Play\.
    // A name without a backslash gives an empty folder, because npos + 1 wraps round to 0.
    pictures.LoadPics(layout.substr(0, layout.rfind('\\') + 1));
    pictures.LoadPics(kResultPictures);
    pictures.LoadPics(kChatPictures);
    pictures.LoadPics(kExpressionPictures);
    LoadHudLayout(layout);
}

// Loading comes first because BindHud looks its controls up by name in the layout that has just
// been loaded.
void CPlayScreen::LoadHudLayout(std::string_view layout) {
    LoadLayout(layout);
    BindHud();
}

// Takes hold of the layout's controls once, so that later updates need no lookup by name. The
// three row lists are appended to, so they are expected to be empty: after a second run the first
// kSeatCount entries, which UpdateStandings uses, would still be the earlier layout's.
void CPlayScreen::BindHud() {
    m_score = Find<CCtlNumLabel>("myscore").With([](CCtlNumLabel& score) { score.EnableRolling(true); });
    m_rank = Find<CCtlNumLabel>("MyCurRank");
    m_playerCount = Find<CCtlNumLabel>("PlayerCount");
    m_lifeBar = Find<CCtlProgressBar>("myhp_progress").With([](CCtlProgressBar& bar) {
        bar.SetRange(kLifeBarMin, kLifeBarMax);
        bar.SetPos(kStartLife);
    });
    // The tip's range comes from the layout and need not hold the starting life, hence the clamp.
    // It stays hidden until StartAt shows it to a player in a room.
    m_lifeTip = FindOptional<CCtlProgressBar>("HpEft_Progress").With([](CCtlProgressBar& tip) {
        tip.SetPos(std::clamp(kStartLife, tip.GetMin(), tip.GetMax()));
        tip.SetVisible(false);
    });
    m_fullLife = Find("MyFullHp");
    // The key-sequence screens show no song banner.
    m_bannerIn = FindOptionalEffect("Start1");
    m_bannerOut = FindOptionalEffect("Start2");
    for (const char* name : kBannerLabels) {
        FindOptional<CCtlLabel>(name).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kBlack); }).Hide();
    }
    m_lookers = FindAll<CCtlLabel>("looker%d", kPlaceCount - kSeatCount);
    m_time = Find<CCtlLabel>("musictime");
    // A row that the layout lacks still gets its entry, so that a place in the standings can index
    // the three lists directly.
    for (int row = 0; row < static_cast<int>(kSeatCount); ++row) {
        m_nicks.push_back(FindOptional<CCtlLabel>(Format("nick%d", row)));
        m_scores.push_back(FindOptional<CCtlLabel>(Format("score%d", row)));
        m_rowLives.push_back(FindOptional<CCtlProgressBar>(Format("hp%d_progress", row)));
    }
}

// Gives the text of the error, or nothing on success. The new board is put in place after it has
// loaded without one, so a failure leaves the present board as it was.
std::optional<std::string> CPlayScreen::LoadGameSong(const GameSong& game) {
    const CRoomData& room = CRoomData::Get();
    if (!game.chartKey) return std::string("没有收到歌曲的钥匙");
    SongBoard board = LoadSongBoard(game.songId, room.m_byDifficulty, *game.chartKey, game.bankKey);
    if (board.error) return board.error;
    UseSongBoard(std::move(board));
    return std::nullopt;
}

// Builds a whole board apart from the one being played and hands it back, for UseSongBoard to
// install. This lets a next song be read while the present one still runs. When board.error is
// set, the rest of the board must not be used.
SongBoard CPlayScreen::LoadSongBoard(int32_t code, uint8_t difficulty, KeyBlockBytes chartKey,
                                     std::optional<KeyBlockBytes> bankKey) {
    const CRoomData& room = CRoomData::Get();
    const SongMode mode = SongModeOf(room.m_playMode, room.m_specialMode, room.m_byDevice);
    const CSongInfo* song = FindGameSong(code, mode, room.m_byDevice);
    SongBoard board;
    if (!song) return {.error = Format("没有找到歌曲 %d", code)};
    // A difficulty past the last one is taken as the last, because it indexes the song's tables of
    // levels and durations just below.
    difficulty = std::min<uint8_t>(difficulty, kDifficultyCount - 1);

    board.show = std::make_unique<CNotesShow>(MakeNoteField);
    board.title = song->header.title;
    board.level = song->header.levels[difficulty];
    board.seconds = song->header.durations[difficulty];
    board.bpm = static_cast<int>(song->header.bpm);
    board.motions = LoadDanceTable(*song);
    CNewNote& engine = board.show->Engine();
    engine.SetDifficulty(difficulty);
    engine.SetSpeed(room.m_byNoteSpeed);
    // The room's rings arrange and hide lanes of the four arrows and of the Kelpo charts only.
    if (room.m_playMode == PlayMode::Normal || engine.Play().setup.kelpoCharts)
        engine.SetRingOptions(room.m_nFirstRing, room.m_nSecondRing);
    const std::string path = std::string(SongFolderOf(mode)) + song->fileName;
    bool loaded = false;
    // Reading can fail in two ways, by an exception that carries its own text or by a plain false.
    // Both give back a fresh board that holds nothing but the error, and the half-loaded show goes
    // with the local one.
    try {
        loaded = bankKey ? engine.LoadChartFile(path, chartKey, *bankKey) : engine.LoadNote(path, chartKey);
    } catch (const CQelException& error) {
        return {.error = std::string(error.what())};
    }
    if (!loaded) return {.error = Format("无法读取乐谱 %s", path)};
    // A chart of key samples plays its music itself.
    if (!bankKey) board.music = MusicPathOf(*song);
    return board;
}

// Installs a loaded board. The assignment to m_pShow destroys the show before it, so whatever
// still follows that one must be closed first, as NextRound does with the 3D notes. The old motion
// table is replaced too, and a caller whose dancers still use its groups must have moved it away.
void CPlayScreen::UseSongBoard(SongBoard board) {
    m_pShow = std::move(board.show);
    m_motions = std::move(board.motions);
    m_strTitle = std::move(board.title);
    m_nLevel = board.level;
    m_nSongSeconds = board.seconds;
    m_nBpm = board.bpm;
    // An empty music path means that the chart sounds its own samples. UpdateHud then counts the
    // time left from the chart's clock instead of asking the music.
    m_bChartPlaysMusic = board.music.empty();
    if (!board.music.empty()) CSoundEffectMgr::Get().LoadGameMusic(board.music);
}

// The tutorial's counterpart of LoadGameSong: chart and music are both named after the stem, no
// key is needed, and the board goes straight into the screen's members.
std::optional<std::string> CPlayScreen::LoadTeachingSong(std::string_view stem) {
    const std::string path = Format("%s%s%s", kTeachingFolder, stem, kTeachingChartSuffix);
    m_pShow = std::make_unique<CNotesShow>(MakeNoteField);
    m_pShow->Engine().SetSpeed(kTeachingSpeedOption);
    try {
        if (!m_pShow->Engine().LoadTutorialNote(path)) return Format("无法读取乐谱 %s", path);
    } catch (const CQelException& error) {
        return std::string(error.what());
    }
    CSoundEffectMgr::Get().LoadGameMusic(MusicPathOf(stem));
    // The length comes from the chart, which has to be loaded by now, since no entry of the song
    // list is used for it.
    m_nSongSeconds = m_pShow->Engine().GetDuration();
    // The figure dances the moves of the song that the chart teaches.
    const int32_t code = m_pShow->Engine().Play().chart->GetHeader().songId % CSongInfo::kCodeModulus;
    // With no such song in the list m_motions stays as it was. If that is a table without groups,
    // StepDance has no step to time and the figure is left without further moves.
    if (const CSongInfo* song = FindSongByCode(code, CServerConfig::Get().GetSongs(SongMode::Normal).listed))
        m_motions = LoadDanceTable(*song);
    return std::nullopt;
}

// Fills the seats and makes the dancers from them. The dancers are numbered by the cast and need
// not match the seats, so other methods translate with SlotOf, DancerOfSlot and GetDancerIndex.
void CPlayScreen::BuildCast(bool alone, bool stageOutfits, StageSpots formation) {
    const CRoomData& room = CRoomData::Get();
    std::array<CPlayerInfo*, kSeatCount> seats{};
    if (alone) {
        // Before a channel has been entered the own record may not have come: the stage is then empty.
        seats[0] = OwnPlayer();
        // The own player was put in seat 0, so the own slot must follow. With m_bInRoom off,
        // ReportStep sends no step reports and Leave asks for no refresh of the room.
        m_nOwnSlot = 0;
        m_bInRoom = false;
    } else {
        for (size_t seat = 0; seat < kSeatCount; ++seat) seats[seat] = room.GetPlayer(seat);
    }
    const CSceneMgr::Hold hold;
    m_pCast = std::make_unique<CPlayCast>(room.m_nScene, alone ? TeamLayout::Free : room.m_teamLayout,
                                          room.m_byMasterSlot, seats, stageOutfits, std::move(formation));
    for (size_t i = 0; i < m_pCast->Count(); ++i) m_pCast->Dancer(i).m_nLife = kStartLife;
    // The callback holds this screen, which owns the cast and lets go of it in Leave.
    m_pCast->m_onMove = [this](uint8_t slot, const Vec3& target) { m_recording.OnMove(slot, target); };
}

// Makes the cast from a recording instead of from the room. The recorded players stay owned by the
// game and are lent to the cast by pointer; a stage that the caller has already made is taken
// over, otherwise the recorded scene is built.
void CPlayScreen::BuildRecordedCast(const ReplayGame& game, std::unique_ptr<CStageScene> stage) {
    const GameDescription& d = game.header.description;
    std::array<CPlayerInfo*, kSeatCount> seats{};
    for (size_t slot = 0; slot < kSeatCount; ++slot) seats[slot] = game.players[slot].get();
    {
        const CSceneMgr::Hold hold;
        if (!stage) stage = std::make_unique<CStageScene>(d.scene);
        m_pCast = std::make_unique<CPlayCast>(std::move(stage), static_cast<TeamLayout>(d.teamLayout), -1, seats);
    }
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        if (CStageDancer* dancer = m_pCast->DancerOfSlot(slot)) {
            // The recording keeps each coordinate as the bit pattern of a float. It must be
            // reinterpreted, not converted: 0x3F800000 is 1.0, while a numeric cast would make it
            // 1065353216.
            const auto& position = game.header.startPositions[slot];
            dancer->m_vBasePos = {std::bit_cast<float>(position[0]), std::bit_cast<float>(position[1]),
                                  std::bit_cast<float>(position[2])};
        }
    }
}

// Sums up the game for a recording's header. It can be called before the cast or the board exists,
// and the counts taken from them are then 0. BuildRecordedCast reads the scene and the team layout
// back.
GameDescription CPlayScreen::DescribeGame(int32_t songId) const {
    const CRoomData& room = CRoomData::Get();
    const GameSong& game = room.m_aGameSong[0];
    const CSongInfo* song =
        FindGameSong(songId, SongModeOf(room.m_playMode, room.m_specialMode, room.m_byDevice), room.m_byDevice);
    const Clock::DateTime now = Clock::LocalDateTime();
    // Show time is no kind of its own in the room but a flag on a normal one. The description
    // stores it as a separate kind, so the flag has to be folded in here.
    const bool showTime = room.m_roomKind == RoomMode::Normal && room.m_bShowTime;
    return {.randomValue = static_cast<int32_t>(SharedRandom()),
            .scene = room.m_nScene,
            .playerCount = m_pCast ? static_cast<int32_t>(m_pCast->Count()) : 0,
            .songId = songId,
            .ownSlot = m_nOwnSlot,
            .songSeconds = m_nSongSeconds,
            .measureCount = m_pShow ? m_pShow->Engine().GetMeasureCount() : 0,
            .difficulty = room.m_byDifficulty,
            .songVariant = static_cast<uint8_t>(song ? song->variant : 0),
            .roomKind = static_cast<uint8_t>(showTime ? RoomMode::ShowTime : room.m_roomKind),
            .teamLayout = static_cast<uint8_t>(room.m_teamLayout),
            .roomName = room.m_strRoomName,
            .noteSpeed = room.m_byNoteSpeed,
            .dateTime = {now.year % 100, now.month, now.day, now.hour, now.minute, now.second},
            .beatMs = BeatMs(),
            .recordKind = game.bankKey ? GameDescription::kKelpoCharts : GameDescription::kNoteCharts};
}

// Puts the finished screen in front of the player and begins to listen to the game's messages. A
// start message is heeded once SendReady has set the phase to Waiting; StartAt drops one that
// comes in another phase.
void CPlayScreen::ShowScreen() {
    const CRoomData& room = CRoomData::Get();
    // Outside a room the arrow keys of the normal mode apply, whatever mode the room data still
    // holds.
    ApplyLaneKeys(m_bInRoom ? room.m_playMode : PlayMode::Normal);
    CKeyMapper::Get().SetDeviceFilter(room.m_byDevice == InputDeviceMode::DanceMat ? InputDevice::DanceMat
                                                                                   : InputDevice::Keyboard);
    CQelUIMgr& ui = CQelUIMgr::Get();
    ui.CloseMessageBox();
    ui.FadeBack();
    m_chat.Attach({.mainList = "ChatList",
                   .expressionButton = "expression1",
                   .hornButton = "ChatSendButton",
                   .frameWindow = "winchat"});
    ShowSongTitle();
    ShowCtrl("AudiLabel", IsSpectating() && m_bInRoom);
    UpdateSpectatorList();
    Every(kSpectatorListMs, [this] { UpdateSpectatorList(); });
    OnMessage<GameStartNotice>([this](const GameStartNotice& go) { StartAt(go.startTime); });
    OnMessage<StepProgressNotice>([this](const StepProgressNotice& progress) { OnProgress(progress); });
    OnMessage<PlayerLeftNotice>([this](const PlayerLeftNotice& left) { OnPlayerLeft(left.place); });
}

// Writes the spectators' names into the labels without gaps: if just the second and fourth
// spectator places are taken, their names go to labels 0 and 1. The places from kSeatCount up are
// the spectators'. Outside a room the loop does not run, so all the labels are blanked.
void CPlayScreen::UpdateSpectatorList() {
    const CRoomData& room = CRoomData::Get();
    size_t shown = 0;
    for (size_t place = kSeatCount; place < kPlaceCount && m_bInRoom; ++place) {
        if (const CPlayerInfo* player = room.GetPlayer(place); player && shown < m_lookers.size())
            m_lookers[shown++].With([player](CCtlLabel& label) { label.SetText(player->m_szName); });
    }
    for (size_t rest = shown; rest < m_lookers.size(); ++rest)
        m_lookers[rest].With([](CCtlLabel& label) { label.SetText(""); });
    ShowCtrl("lookerTitle", shown > 0);
    // The layout's panel of spectators, where it has one, is shown while anyone watches, the player included.
    FindOptional("Lookers").SetVisible(shown > 0 || (IsSpectating() && m_bInRoom));
}

void CPlayScreen::ShowSongTitle() {
    Find<CCtlLabel>("musicname").With([this](CCtlLabel& label) { label.SetText(m_strTitle); });
    Find<CCtlLabel>("musiclev").With([this](CCtlLabel& label) { label.SetTextF("%d", m_nLevel); });
    ShowSongTimes(m_nSongSeconds, std::nullopt);
}

// Shows the time left and the whole time side by side. 125 seconds read as "2 : 05", and a time
// that is not given reads as dashes, as the whole time does until the song runs.
void CPlayScreen::ShowSongTimes(std::optional<int> leftSeconds, std::optional<int> totalSeconds) {
    const auto text = [](std::optional<int> seconds) {
        return seconds ? Format("%d : %02d", *seconds / 60, *seconds % 60) : std::string("-- : --");
    };
    m_time.With([&](CCtlLabel& label) { label.SetText(text(leftSeconds) + "    " + text(totalSeconds)); });
}

// Finishes the preparation and waits for the start. The exchange makes a second call do nothing,
// which matters because AttachBoard would otherwise add its handlers twice and count each note
// double. A caller that passes false has to bring about the start itself, through StartAt.
void CPlayScreen::SendReady(bool tellServer) {
    if (std::exchange(m_bReadySent, true)) return;
    LinkCast();
    AttachBoard();
    // Set before the server hears that this player is ready, because StartAt ignores a start time
    // in any other phase.
    m_phase = PlayPhase::Waiting;
    if (tellServer) Send(GameReadyReq{});
}

void CPlayScreen::LinkCast() {
    CSceneMgr::Get().Clear();
    if (m_pCast) m_pCast->Link(m_nOwnSlot);
}

// Ties a board's engine to this screen. The events belong to the engine, so this has to run once
// for each new board, which is why NextRound calls it again.
void CPlayScreen::AttachBoard() {
    if (!m_pShow) return;
    m_pShow->Engine().Events().OnJudgeResult.Add(Lifetime(), [this](int& grade) { OnJudge(grade); });
    m_pShow->Engine().Events().OnStart.Add(Lifetime(), [this] { OnMusicStarted(); });
    Show3DNotes();
}

// Puts up the 3D field where the chart's setup and the room's note skin ask for one; without it
// the show draws the notes alone. A field from before is closed first, so that m_notes3D and the
// overlay do not part company.
void CPlayScreen::Show3DNotes() {
    Close3DNotes();
    const NoteSetup& setup = m_pShow->Engine().Play().setup;
    if (!m_bInRoom || !Uses3DNotes(setup, CRoomData::Get().m_nNoteSkin)) return;
    auto field = CCtlNotesShow::ForPlay(*m_pShow, setup.direction);
    if (!field) return;
    // Taken before the move below, which leaves the unique_ptr empty.
    m_notes3D = field.get();
    CQelUIMgr::Get().AddToLayer(UiLayer::Overlay2, std::move(field));
}

void CPlayScreen::Close3DNotes() {
    // It follows the board that it was given, so it goes before the board does.
    if (m_notes3D.Get()) CQelUIMgr::Get().CloseOverlay2();
    m_notes3D = {};
}

// Goes on to another song with the same dancers. The order matters: the combo is read from the old
// engine and the 3D field closed before UseSongBoard destroys the show that both depend on. The
// phase is set here directly, since StartAt takes a start from Waiting alone.
void CPlayScreen::NextRound(SongBoard board, uint32_t startTime) {
    CSoundEffectMgr::Get().StopGameMusic();
    const int combo = m_pShow ? m_pShow->Engine().GetCombo() : 0;
    Close3DNotes();
    // The dancers go on with the groups of the song that has ended until the next song's first; a table keeps its
    // groups where they are when it is moved.
    m_endedMotions.push_back(std::move(m_motions));
    UseSongBoard(std::move(board));
    AttachBoard();
    if (m_pShow) m_pShow->Engine().SetCombo(combo);
    // What belongs to one song starts afresh. Were m_bSongEnded left set, the end of the new song
    // would pass unnoticed in StepPlay; were m_chartSoundStart left set, the time left would be
    // counted from the old song.
    m_bSongEnded = m_bMusicStarted = false;
    m_chartSoundStart.reset();
    m_nMoveIndex = 0;
    m_tallies = {};
    // The queued entries name groups by number in the table that has just been replaced.
    for (auto& queue : m_moveQueues) queue.clear();
    m_nStartTime = startTime;
    m_phase = PlayPhase::Intro;
    m_bStartBanner = true;
    ShowSongTitle();
}

// Takes the start time and enters the intro; StepPlay starts the chart when the time has come. A
// repeated start message finds the phase past Waiting and changes nothing. A caller that passes
// false for the cameras leaves them as they are.
void CPlayScreen::StartAt(uint32_t startTime, bool startCameras) {
    if (m_phase != PlayPhase::Waiting) return;
    m_nStartTime = startTime;
    m_phase = PlayPhase::Intro;
    m_bStartBanner = true;
    m_recording.OnPlayStart();
    if (startCameras) {
        // A set adds to what the lists hold, and the screen before may have left cameras in them: the hall leaves
        // its last flight there when it hands over to a room.
        CCameraMgr& cameras = CCameraMgr::Get();
        cameras.ClearCameras();
        cameras.LoadCameraSet(kStageCameraSet);
        StartStageCameras();
    }
    m_lifeTip.SetVisible(!IsSpectating() && m_bInRoom);
    UpdateLifeBar(kStartLife);
    UpdateStandings();
}

// One frame of the screen. The cast, the banner and the camera key are stepped in every phase, the
// notes and the dance from Started until the results open. The early returns still update the HUD,
// so that it follows the own life throughout.
void CPlayScreen::StepPlay() {
    if (m_pCast) m_pCast->Update(m_roomKind);
    StepBanner();
    StepWatchCamera();
    if (m_phase == PlayPhase::Intro) {
        // The chart starts in the first frame after its start time, not at it.
        const uint32_t now = NormalTimer().Now();
        if (Clock::HasPassed(now, m_nStartTime + 1) && m_pShow) {
            if (HoldsIntro(now - m_nStartTime)) return UpdateHud();
            OnChartStarting(m_pShow->Engine());
            m_pShow->Engine().Start(0);
            m_notes3D.Call(&CCtlNotesShow::PlaySideEffects);
            // The notes run from here, but the music may not yet: the engine's start event brings
            // OnMusicStarted, which moves the phase on to Playing and lets StepDance work.
            m_phase = PlayPhase::Started;
        } else if (!m_pShow) {
            m_phase = PlayPhase::Started;
        }
    }
    if (m_phase < PlayPhase::Started || m_phase == PlayPhase::Over) return UpdateHud();

    if (m_pShow) m_pShow->Update(!IsSpectating());
    // Steps are timed from the start of the music, and the step length is unset until StartDancing
    // has run.
    if (m_bMusicStarted) StepDance();
    // A player who dances a show of their own takes the front meanwhile.
    if (m_pCast) m_pCast->UpdateLeader(IsShowDancing(m_nOwnSlot) ? std::optional(m_nOwnSlot) : std::nullopt);
    UpdateHud();
    const bool finished = !m_pShow || m_pShow->Engine().GetState() == NotePlayState::Finished;
    // The engine stays finished in the frames that follow, so the exchange lets the end be handled
    // once for each song. Without a board the song counts as ended in the first frame after the
    // intro.
    if (finished && !std::exchange(m_bSongEnded, true)) {
        CSoundEffectMgr::Get().StopGameMusic();
        OnSongEnd();
        // m_bGameOver is read after OnSongEnd, so a value that the hook sets counts at once.
        if (m_bGameOver && m_pCast) m_pCast->Celebrate(m_roomKind == RoomMode::Battle);
    }
}

void CPlayScreen::StartBanner() {
    // In the order of kBannerLabels, since the same index picks the text and its label.
    const std::string texts[] = {m_strTitle, Format("%d", m_nLevel), Format("%d", m_nBpm)};
    for (size_t i = 0; i < std::size(kBannerLabels); ++i)
        FindOptional<CCtlLabel>(kBannerLabels[i]).With([&](CCtlLabel& label) { label.SetText(texts[i]); }).Show();
    m_bannerOut.Reset();
    m_bannerIn.Restart();
    m_bannerShown = LocalTime().Now();
}

// Brings the banner in once nothing holds it back, and takes it out when its entry has ended and
// four seconds have gone by, whichever is later: after an entry of 1.5 seconds it goes at 4
// seconds, after one of 5 seconds at 5.
void CPlayScreen::StepBanner() {
    constexpr uint32_t kBannerMs = 4000;
    if (m_bStartBanner && !HoldsBanner()) {
        m_bStartBanner = false;
        StartBanner();
    }
    if (m_bannerShown && m_bannerIn.HasEnded() && LocalTime().HasElapsed(*m_bannerShown, kBannerMs)) {
        m_bannerOut.Start();
        m_bannerShown.reset();
    }
}

// F2 goes through the fixed cameras and back to the stage's own: with six of them -1 leads to 0,
// and so on up to 5, which leads to -1.
void CPlayScreen::StepWatchCamera() {
    if (m_phase < PlayPhase::Intro || !CInputMgrDInput::Get().IsKeyDown(kKeyF2)) return;
    WatchCamera(m_nWatchCamera + 1 < static_cast<int>(m_watchCameras.size()) ? m_nWatchCamera + 1 : -1);
}

// Any index outside the list counts as -1, which stands for the stage's own cameras: the hold is
// lifted and no fixed camera is put in.
void CPlayScreen::WatchCamera(int index) {
    m_nWatchCamera = index >= 0 && index < static_cast<int>(m_watchCameras.size()) ? index : -1;
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.SetStageCameraHold(m_nWatchCamera >= 0);
    if (m_nWatchCamera >= 0) cameras.ChangeCamera(m_watchCameras[static_cast<size_t>(m_nWatchCamera)].get());
}

void CPlayScreen::StartStageCameras() {
    CCameraMgr::Get().StartStageCameras();
    // A player who wants the plain view watches from the first fixed camera.
    if (CClientConfig::Get().GetViewDefault()) WatchCamera(0);
}

// Runs on the engine's start event. The music and the first dance step begin in the same call, so
// that the steps, which are timed from this moment, keep to the music.
void CPlayScreen::OnMusicStarted() {
    m_bMusicStarted = true;
    m_phase = PlayPhase::Playing;
    CSoundEffectMgr::Get().StartGameMusic();
    StartDancing();
    OnSongStarted();
}

// The length of one beat, from the song's length, its measures and the motion table. Without a
// board it is 0, which makes every step length 0 and so keeps StepDance idle.
int CPlayScreen::BeatMs() const {
    if (!m_pShow) return 0;
    const CNewNote& engine = m_pShow->Engine();
    return BeatMsOf(engine.GetDuration(), engine.GetMeasureCount(), m_motions);
}

// A step lasts as long as its group of moves: 8 beats of 500 ms make a step of 4000 ms. Group 0 is
// started here for the whole cast, and ReportStep starts the later ones.
void CPlayScreen::StartDancing() {
    m_nBeatMs = BeatMs();
    m_nMoveIndex = 0;
    m_nMoveMs = m_motions.GetGroupBeats(0) * static_cast<uint32_t>(m_nBeatMs);
    m_nMoveStart = LocalTime().Now();
    if (m_pCast) m_pCast->StartFirstMove(m_motions);
}

void CPlayScreen::OnJudge(int grade) {
    // A press far from any note has no grade that counts.
    if (IsSpectating() || grade < NoteGrade::kMiss) return;
    // Counted before the own dancer is looked for, so the step's tallies and the screen's combo
    // are kept even when there is none.
    CountGrade(m_tallies, grade);
    const size_t tally = TallyIndexOf(grade);
    // Tallies 0 and 1 are the two best grades and extend the combo; any other ends it. Grades of
    // 0, 1, 2, 0 in turn give combos of 1, 2, 0, 1.
    m_nCombo = tally <= 1 ? m_nCombo + 1 : 0;
    m_nMaxCombo = std::max(m_nMaxCombo, m_nCombo);
    CStageDancer* own = OwnDancer();
    if (!own) return;
    if (const std::optional<int> burst = tally <= 1 ? ComboBurstLevel(m_nCombo) : std::nullopt) {
        own->ShowComboEffect(*burst);
        OnComboBurst(*burst);
    }
    if (tally <= 1) {
        ++own->m_nCombo;
        own->UpdateMaxCombo();
    } else {
        own->m_nCombo = 0;
    }
    std::optional<uint16_t> expression = tally <= 1 ? ComboExpression(m_nCombo) : std::nullopt;
    // The dancer has no tally for a miss: an index past the array goes to AddMisses, which may
    // answer with an expression. That cannot displace one earned by a combo, because a miss has
    // set expression to nothing just above.
    if (tally < own->m_nGradeTallies.size()) {
        // Where the reports count the best grade, OnProgress adds it from the server's figures,
        // and adding it here as well would count it twice. In the mixed way the own notes are
        // counted here and the others' in OnProgress.
        if (tally != 0 || m_bestCount != BestCount::Reports) ++own->m_nGradeTallies[tally];
    } else if (const uint16_t misses = own->AddMisses(1); misses != DancerGauges::kNoExpression) {
        expression = misses;
    }
    if (expression) {
        if (m_bShowsOwnExpressions) m_pCast->ShowExpression(m_nOwnSlot, *expression);
        OnExpression(*expression);
    }
    // Comes after the combo and the counts, so that the hooks see them with this note already in.
    ApplyGrade(*own, grade, tally);
    OnOwnJudge(tally);
}

void CPlayScreen::StepDance() {
    // A zero-length step (a table without groups) would be due every frame.
    if (m_nMoveMs == 0 || !LocalTime().CheckElapsed(m_nMoveStart, m_nMoveMs, true)) return;
    ReportStep();
}

// Closes the step that has just been danced and opens the next: the accuracy and the report are
// taken from the old tallies, then the index moves on and the groups are started. The tallies are
// cleared last, as everything before needs them.
void CPlayScreen::ReportStep() {
    if (m_nMoveIndex == 0 && !IsSpectating()) m_recording.OnFirstStep();
    const float accuracy = StepAccuracy(m_tallies);
    const size_t groups = m_motions.GetGroupCount();
    CStageDancer* own = OwnDancer();
    // Once out, a player stays out even if the notes still hit raise the life again.
    const bool playing = !IsSpectating() && own && !m_bOwnOut && own->m_nLife > DancerGauges::kLifeFloor;
    if (playing) {
        const StepCredit credit = CreditStep(m_nMoveIndex, groups, accuracy,
                                             [this](size_t group) { return m_motions.GetGroupDuration(group); });
        StepReport report{.step = credit.step,
                          .length = credit.length,
                          .tallies = m_tallies,
                          .maxCombo = static_cast<uint32_t>(own->m_nMaxCombo),
                          .life = own->m_nLife};
        // Runs before sending, so that what it adds to the report goes out with it.
        CompleteReport(report);
        // The tutorial is danced for no server.
        if (m_bInRoom) Send(report);
    }
    ++m_nMoveIndex;
    const auto next = static_cast<size_t>(m_nMoveIndex);
    // After the last group the length stays as it was, so steps go on falling due at the same
    // pace.
    if (next < groups) m_nMoveMs = m_motions.GetGroupBeats(next) * static_cast<uint32_t>(m_nBeatMs);
    if (m_pCast) {
        for (size_t i = 0; i < m_pCast->Count(); ++i) {
            CStageDancer& dancer = m_pCast->Dancer(i);
            const uint8_t slot = m_pCast->SlotOf(i);
            if (slot == m_nOwnSlot) continue;
            // Others dance what they reported for this step; in the first two steps there is no report yet.
            auto& queue = m_moveQueues[slot];
            // Entries for groups already gone by came too late to be danced. With them out, the
            // front of the queue is expected to be this step's entry or a later one.
            std::erase_if(queue, [this](const auto& entry) { return entry.first < m_nMoveIndex; });
            if (IsShowDancing(slot)) {
                // A dancer busy with a show of their own skips this group, so its entry goes too.
                std::erase_if(queue, [this](const auto& entry) { return entry.first == m_nMoveIndex; });
            } else if (m_nMoveIndex <= 1 || slot == m_nComputerSlot) {
                // For want of a report the first steps are danced at full length, and so is each
                // step of the computer's dancer.
                dancer.StartDancePattern(m_motions.GetGroup(next), m_motions.GetGroupDuration(next));
            } else if (!queue.empty() && queue.front().first == m_nMoveIndex) {
                // The moves come from the table, but how long they are danced comes from the
                // player's report. If none is here yet nothing is started; OnProgress makes up for
                // it when the report arrives.
                dancer.StartDancePattern(m_motions.GetGroup(next), queue.front().second);
                queue.erase(queue.begin());
            }
        }
    }
    if (playing && next < groups && !IsShowDancing(m_nOwnSlot)) {
        // m_fLastAccuracy still holds the step before the one just closed. When step 1 closes, the
        // index is 2 and the accuracy is step 0's, so group 2 is danced as well as step 0 was
        // played. That is the same lead of two steps that the others' reports have, and it depends
        // on the assignment below coming after.
        const float length = m_motions.GetGroupDuration(next);
        own->StartDancePattern(m_motions.GetGroup(next),
                               m_nMoveIndex > 1 ? CreditedLength(m_fLastAccuracy, length) : length);
    }
    m_fLastAccuracy = accuracy;
    m_tallies = {};
}

// Takes in a player's progress as the server tells it. The score is taken for everyone, but life
// and moves for the others alone: the own dancer's are kept here, by the judged notes and by
// ReportStep.
void CPlayScreen::OnProgress(const StepProgressNotice& progress) {
    CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(progress.place) : nullptr;
    // Where the reports count the best grades, every report reads its tallies, whether it has a dancer or not.
    const bool countsBest =
        m_bestCount == BestCount::Reports || (m_bestCount == BestCount::Mixed && progress.place != m_nOwnSlot);
    const uint16_t perfects = countsBest ? progress.Tallies().perfect : 0;
    // Passed on before the check for a dancer, so the recording also gets progress that nobody on
    // this stage shows.
    m_recording.OnProgress(progress, m_motions.GetGroupCount(), m_motions.GetGroupDuration(1));
    if (progress.place == m_nOwnSlot) m_score.With([&](CCtlNumLabel& score) { score.RollTo(progress.score); });
    if (!dancer) return;
    // A dancer who is already out gains no more of the best grades. The test uses the life from
    // before this report, which is updated further down.
    if (dancer->m_nLife > DancerGauges::kLifeFloor) dancer->m_nGradeTallies[0] += perfects;
    dancer->m_nScore = progress.score;
    if (progress.place != m_nOwnSlot) {
        dancer->m_nLife = std::clamp(progress.life, DancerGauges::kLifeFloor, dancer->m_nLifeMax);
        // The reported group is two steps ahead of the one that it was reported in.
        const int group = progress.step + 2;
        // With a step of 3 the group is 5: at index 4 it is queued, at 5 joined midway, at 6
        // started at once. The step itself must be tested for being negative, since -1 + 2 would
        // pass as group 1. A group past the table's end is dropped.
        if (progress.step >= 0 && static_cast<size_t>(group) < m_motions.GetGroupCount()) {
            if (group > m_nMoveIndex) {
                m_moveQueues[progress.place].emplace_back(group, progress.stepTime);
            } else if (!IsShowDancing(progress.place)) {
                // A report that comes late is danced at once, joining the group being danced where it has got to.
                const MotionGroup* move = m_motions.GetGroup(static_cast<size_t>(group));
                if (group == m_nMoveIndex)
                    dancer->JoinDancePattern(move, progress.stepTime,
                                             static_cast<float>(LocalTime().Now() - m_nMoveStart) / 1000.0f);
                else dancer->StartDancePattern(move, progress.stepTime);
            }
        }
    }
    UpdateStandings();
}

// Tells the server at once that the own player is out, without waiting for the step to end.
// m_bOwnOut then stops ReportStep from sending more, even if the life rises again. The step given
// is the number of groups, one past the last real one, and the tallies sent are cleared so that
// they count once.
void CPlayScreen::ReportKnockOut() {
    m_bOwnOut = true;
    const CStageDancer* own = OwnDancer();
    Send(StepReport{.step = static_cast<uint32_t>(m_motions.GetGroupCount()),
                    .tallies = m_tallies,
                    .maxCombo = static_cast<uint32_t>(own ? own->m_nMaxCombo : m_nMaxCombo),
                    .life = StepReport::kOutLife});
    m_tallies = {};
}

// Opens the dialog and fills it from one message. OpenResults must come first, because FillResults
// looks for the open dialog. The phase is then Over, so a second message is ignored.
void CPlayScreen::OnResults(const GameResultsNotice& notice, StateId back) {
    if (m_phase == PlayPhase::Over) return;
    // Results that cannot be read open nothing.
    if (!ReadResults(notice)) return;
    OpenResults(back);
    FillResults(notice);
}

// Decodes the entries, whose form depends on the room's kind and its show-time flag. Input that
// does not fit is logged and gives nothing; other exceptions pass through to the caller.
std::optional<std::vector<GameResultEntry>> CPlayScreen::ReadResults(const GameResultsNotice& notice) const {
    const CRoomData& room = CRoomData::Get();
    try {
        return notice.ReadEntries({.showTime = room.m_bShowTime, .itemBattle = room.m_roomKind == RoomMode::Battle});
    } catch (const CBadInput& error) {
        LogWarning("CPlayScreen::OnResults", "%s", error.what());
        return std::nullopt;
    }
}

void CPlayScreen::OpenResults(StateId back) {
    if (m_phase == PlayPhase::Over) return;
    // From now on StepPlay no longer steps the board and RenderNoteField draws nothing, which
    // leaves the place to the dialog.
    m_phase = PlayPhase::Over;
    auto dialog = Open<CStatisticDlg>(back);
    dialog->SetSpectator(IsSpectating());
    // Runs when the dialog closes. The recording is saved before the screen is left, if the player
    // asked for it; a spectator's is not saved.
    dialog.Then([this](CStatisticDlg& closed) {
        if (closed.IsRecordSaved() && !IsSpectating()) m_recording.Save();
        LeaveTo(closed.GetNextState());
    });
}

// Fills the open dialog once. False means that no dialog is open, that it is filled already or
// that the message could not be read; in the last case m_bResultsShown stays off, so a later
// message can still fill it.
bool CPlayScreen::FillResults(const GameResultsNotice& notice) {
    CStatisticDlg* dialog = Dialogs().Find<CStatisticDlg>();
    if (!dialog || m_bResultsShown) return false;
    const std::optional<std::vector<GameResultEntry>> entries = ReadResults(notice);
    if (!entries) return false;
    m_bResultsShown = true;
    ShowResults(*dialog, *entries);
    return true;
}

// Goes through the entries twice: first to find each one's team and credit the level gains, then,
// in the order that OrderResults gives, to fill the rows. The gains are added to the players'
// records, so a second call for the same results would add them again; FillResults prevents that.
void CPlayScreen::ShowResults(CStatisticDlg& dialog, const std::vector<GameResultEntry>& results) {
    const CRoomData& room = CRoomData::Get();
    std::vector<TeamResult> teams;
    for (const GameResultEntry& entry : results) {
        // The team that the seat had at the start, or that its player has; an empty seat has none to list.
        CPlayerInfo* player = room.GetPlayer(entry.place);
        const uint8_t team = entry.place < kSeatCount ? room.m_aRoster[entry.place].team : RosterEntry::kNobody;
        if (team == RosterEntry::kNobody && !player) continue;
        // The low two bits of the roster's byte are the team: 5 gives team 1. kNobody has to be
        // ruled out first, because the mask would turn it into a team as well.
        teams.push_back({entry, team != RosterEntry::kNobody ? static_cast<Team>(team & 3) : player->m_byTeam});
        // The levels that the game has earned show in the room afterwards.
        if (player) player->m_wLevel = static_cast<uint16_t>(player->m_wLevel + entry.levelGain);
    }
    m_recording.OnEnd();
    const std::vector<GameResultEntry> entries = OrderResults(std::move(teams), m_roomKind);
    dialog.SetPlayerCount(static_cast<int>(entries.size()));
    int row = 0;
    for (const GameResultEntry& entry : entries) {
        const CPlayerInfo* player = room.GetPlayer(entry.place);
        const bool seat = entry.place < kSeatCount;
        // A player who left before the results is no longer in the room, so the name comes from
        // the roster.
        const std::string name = player ? player->m_szName : seat ? room.m_aRoster[entry.place].name : "";
        dialog.AddPlayer({name, entry, entry.place == m_nOwnSlot}, row++);
    }
}

void CPlayScreen::OnPlayerLeft(uint8_t slot) {
    // Places from kSeatCount up belong to spectators, who have no dancer and no queue of moves, so
    // the slot must not index m_moveQueues.
    if (slot >= kSeatCount) return UpdateSpectatorList();
    m_recording.OnPlayerLeft(slot);
    if (m_pCast) m_pCast->Remove(slot);
    m_moveQueues[slot].clear();
    // The places are kept by dancer index, so they are worked out again once the dancer has been
    // removed.
    UpdateStandings();
    UpdateSpectatorList();
}

// Expects m_loadError to be set. The phase Over keeps a start or results message from acting while
// the notice is open, and closing the notice leaves the screen.
void CPlayScreen::FailLoading(StateId back) {
    m_phase = PlayPhase::Over;
    Notice(*m_loadError, [this, back] { LeaveTo(back); });
}

void CPlayScreen::LeaveReplay() {
    CSoundEffectMgr::Get().StopGameMusic();
    const StateId previous = IScreens::Get().GetPreviousId();
    LeaveTo(previous == StateId::None ? StateId::LobbySel : previous);
}

// Sets the own score without a progress message, in the same two places as OnProgress: the rolling
// number and the dancer that the standings read.
void CPlayScreen::ShowOwnScore(int32_t score) {
    m_score.With([score](CCtlNumLabel& label) { label.RollTo(score); });
    if (CStageDancer* own = OwnDancer()) own->m_nScore = score;
    UpdateStandings();
}

// Ranks the dancers and writes the table anew. The standings are listed in the cast's order, so
// places.place[i] is the row of dancer i, counted from 0. It is to be called after any change of
// score or of the cast, since PlaceOfSlot answers from the places kept here.
void CPlayScreen::UpdateStandings() {
    if (!m_pCast) return;
    std::vector<Standing> standings;
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        const CStageDancer& dancer = m_pCast->Dancer(i);
        standings.push_back({dancer.m_nScore, dancer.m_byGroup, m_pCast->TeamOf(i)});
    }
    // One entry for each team, with -1 for none. The cast names leaders by slot while the ranking
    // wants dancer indices: a leader in slot 4 who is the third dancer becomes 2. A slot whose
    // dancer is gone becomes -1 too.
    std::array<int, 3> leaders{-1, -1, -1};
    const std::array<int, 3> leadSlots = m_pCast->GetLeadSlots();
    for (size_t t = 0; t < leaders.size(); ++t) {
        if (leadSlots[t] >= 0) leaders[t] = m_pCast->GetDancerIndex(static_cast<size_t>(leadSlots[t]));
        if (leaders[t] == CPlayCast::kNoDancer) leaders[t] = -1;
    }
    const Places places = RankStandings(standings, leaders);
    m_places = places.place;

    // All rows are emptied first, as there may be fewer dancers than last time and the names of
    // those who left would remain.
    for (size_t row = 0; row < kSeatCount; ++row) {
        m_nicks[row].With([](CCtlLabel& label) { label.SetText(""); });
        m_scores[row].With([](CCtlLabel& label) { label.SetText(""); });
        m_rowLives[row].With([](CCtlProgressBar& bar) {
            bar.SetPos(0);
            bar.SetVisible(false);
        });
    }
    for (size_t i = 0; m_bFillsStandingRows && i < m_pCast->Count(); ++i) {
        const auto row = static_cast<size_t>(places.place[i]);
        if (row >= kSeatCount) continue;
        const Color color = m_pCast->SlotOf(i) == m_nOwnSlot ? kOwnRowColor : kOtherRowColor;
        for (auto* label : {&m_nicks[row], &m_scores[row]}) {
            label->With([&](CCtlLabel& text) {
                text.SetTextColor(color);
                text.SetShadow(OutlineKind::Shadow, kRowShadowColor);
            });
        }
        // The cast's own names, since a replay shows players who are in no room.
        m_nicks[row].With([&](CCtlLabel& label) { label.SetText(m_pCast->NameOf(i)); });
        m_scores[row].With([&](CCtlLabel& label) { label.SetTextF("%d", m_pCast->Dancer(i).m_nScore); });
    }
    const uint8_t own = m_pCast->GetDancerIndex(m_nOwnSlot);
    if (IsSpectating() || own == CPlayCast::kNoDancer) return;
    ShowOwnPlace(places, own, leaders);
}

// Shows how many take part and the own rank, which counts from 0 and is shown from 1. With leaders
// of {1, 4, -1} two teams take part, and a team rank of 1 shows as 2. If no leader is of the own
// team, the dancer's own place stands.
void CPlayScreen::ShowOwnPlace(const Places& places, uint8_t own, const std::array<int, 3>& leaders) {
    // In team play the teams are counted and ranked, by their leaders.
    size_t entrants = m_pCast->Count();
    int rank = places.place[own];
    if (m_pCast->GetLayout() != TeamLayout::Free) {
        entrants = static_cast<size_t>(std::ranges::count_if(leaders, [](int leader) { return leader >= 0; }));
        for (size_t t = 0; t < leaders.size(); ++t) {
            if (leaders[t] >= 0 && m_pCast->TeamOf(static_cast<size_t>(leaders[t])) == m_pCast->TeamOf(own)) {
                rank = places.teamRank[t];
                break;
            }
        }
    }
    m_playerCount.With([&](CCtlNumLabel& label) { label.ShowValue(static_cast<uint32_t>(entrants)); });
    m_rank.With([&](CCtlNumLabel& label) { label.SetNumber(rank + 1); });
}

Places CPlayScreen::RankStandings(std::span<const Standing> standings, std::array<int, 3> leaders) const {
    return RankDancers(standings, m_pCast->GetLayout(), leaders);
}

// Gives the place found by the last UpdateStandings, counted from 0, or -1 where the slot has no
// dancer among those ranked.
int CPlayScreen::PlaceOfSlot(uint8_t slot) const {
    const uint8_t dancer = m_pCast ? m_pCast->GetDancerIndex(slot) : CPlayCast::kNoDancer;
    return dancer < m_places.size() ? m_places[dancer] : -1;
}

void CPlayScreen::UpdateHud() {
    if (const CStageDancer* own = OwnDancer(); own && !IsSpectating()) UpdateLifeBar(own->m_nLife);
    if (m_phase < PlayPhase::Started) return;
    // A chart that plays its own samples runs for its song's length from its first tick, after its lead-in.
    const uint32_t now = NormalTimer().Now();
    if (m_bChartPlaysMusic && !m_chartSoundStart && m_pShow && m_pShow->Engine().Play().clock.GetPosition() >= 0)
        m_chartSoundStart = now;
    // Whole seconds since the chart's first tick: after 7500 ms 7 are played, and a song of 120
    // seconds has 113 left. Before that tick nothing is played, so the full length stands through
    // the lead-in.
    const int played = m_chartSoundStart ? static_cast<int>((now - *m_chartSoundStart) / 1000) : 0;
    const int left =
        std::max(m_bChartPlaysMusic ? m_nSongSeconds - played : CSoundEffectMgr::Get().GetGameMusicRemaining(), 0);
    ShowSongTimes(left, m_phase == PlayPhase::Over ? left : m_nSongSeconds);
}

// Sets the bar and moves the tip sideways to the point that LifeTipOf works out from the life and
// the two widths; its height on the screen is kept. The tip is hidden when the life is at its
// floor, and this method does not show it again.
void CPlayScreen::UpdateLifeBar(int32_t life) {
    m_lifeBar.With([&](CCtlProgressBar& bar) { bar.SetPos(std::clamp(life, bar.GetMin(), bar.GetMax())); });
    m_fullLife.SetVisible(life >= kLifeBarMax);
    const CCtlProgressBar* bar = m_lifeBar.Get();
    m_lifeTip.With([&](CCtlProgressBar& tip) {
        if (life <= kLifeBarMin || !bar) return tip.SetVisible(false);
        const LifeTip place = LifeTipOf(life, bar->GetWidth(), tip.GetWidth(), tip.GetMax() - tip.GetMin());
        tip.SetPosition({bar->GetPosition().x + static_cast<float>(place.left), tip.GetPosition().y});
        tip.SetPos(std::clamp(place.value, tip.GetMin(), tip.GetMax()));
    });
}

// The order counts: RenderNoteField clears the depth buffer, so parts of the stage drawn after it
// would no longer be sorted against the rest and could cover the notes.
void CPlayScreen::RenderScene() {
    RenderStageProps();
    if (m_pCast && m_phase != PlayPhase::Loading) m_pCast->DrawTrails();
    RenderNoteField();
}

void CPlayScreen::RenderStageProps() {
    if (m_bDrawsStageProps && m_pCast && m_phase != PlayPhase::Loading) m_pCast->Stage().UpdateProps();
}

void CPlayScreen::RenderNoteField() {
    // The results dialog takes the board's place.
    if (!m_pShow || m_phase < PlayPhase::Started || m_phase == PlayPhase::Over) return;
    // Nothing of the stage hides the field, which lies in front of it.
    CRenderSysD3D::Get().Clear(ClearFlags::Depth);
    if (m_notes3D.Get()) CQelUIMgr::Get().RenderOverlay2();
    m_pShow->Render();
}

// Takes the game down in order of dependence: the 3D field goes while its board still exists, the
// camera manager lets go of the cameras that this screen owns, and the dancers go before the moves
// that they dance are released.
void CPlayScreen::Leave() {
    Close3DNotes();
    CSoundEffectMgr::Get().StopGameMusic();
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.ClearCamera();
    cameras.ClearCameras();
    m_pCast.reset();
    // The dancers' moves were registered for this game only: the next one registers its own.
    CMotionDb::Get().ReleasePatternMotions();
    CRoomData& room = CRoomData::Get();
    room.m_bInGame = false;
    if (m_bInRoom) Send(RoomRefreshReq{});
}

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/motion/MotionTable.h"
#include "data/chat/ChatBar.h"
#include "note/NotesShow.h"
#include "note/field/CtlNotesShow.h"
#include "state/common/Screen.h"
#include "state/play/PlayCast.h"
#include "state/play/PlayRecording.h"
#include "system/render/Camera.h"

struct ReplayGame;
class CStatisticDlg;
struct GameSong;

/// A song ready to be played: its board, its dance table and what the screen shows of it; or why it cannot be.
struct SongBoard {
    std::unique_ptr<CNotesShow> show;
    CMotionTable motions;
    std::string title;
    int level = 0;
    int seconds = 0;
    int bpm = 0;
    std::string music;  ///< Empty for a chart that plays its own samples.
    std::optional<std::string> error;
};

/// Where a play screen stands. The numbers are those of the server's course of a game.
enum class PlayPhase {
    Fetching = 0,  ///< A match asks for its songs.
    Loading = 1,   ///< Until the first frame after loading.
    Waiting = 2,   ///< 4027 has gone; the server's go is awaited.
    Intro = 3,     ///< The start time is known.
    Started = 4,   ///< The notes run; the music is due.
    Playing = 5,   ///< The music plays.
    Over = 6,      ///< The results are shown.
};

/// What every play screen does: it loads on the loader thread and draws a loading picture meanwhile, waits for the
/// others behind 4027 and 4028, plays a chart with a board of its own, feeds the judgements to the own dancer's life
/// and combo, cuts the song into dance steps that it reports, ranks the players, keeps the stage and its cast, and on
/// leaving tells the server (3013). A screen arranges these: it loads its song, says when it is ready and what ends it.
class CPlayScreen : public CScreen {
public:
    bool IsBusy() const override { return IsLoading() || m_phase == PlayPhase::Loading; }
    /// Null until loaded, and for a song that could not be loaded.
    CNotesShow* Board() { return m_pShow.get(); }
    /// Null until the stage has been set up.
    CPlayCast* Cast() { return m_pCast.get(); }
    /// The song's notes in 3D, for the room's 3D skin; null otherwise.
    Ctl2D::CCtlNotesShow* Notes3D() const { return m_notes3D.Get(); }
    PlayPhase Phase() const { return m_phase; }
    CPlayRecording& Recording() { return m_recording; }
    uint8_t OwnSlot() const { return m_nOwnSlot; }
    bool IsSpectating() const { return m_nOwnSlot >= kSeatCount || m_bOutOfGame; }
    CStageDancer* OwnDancer() { return m_pCast ? m_pCast->DancerOfSlot(m_nOwnSlot) : nullptr; }
    /// The place of a seat's dancer in the standings, 0 first; -1 for a seat without a dancer.
    int PlaceOfSlot(uint8_t slot) const;
    /// The dance group being danced, and the song's dance table and beat.
    int MoveIndex() const { return m_nMoveIndex; }
    const CMotionTable& Motions() const { return m_motions; }
    int BeatMs() const;

protected:
    /// The four bits of the shared draw that choose the loading picture start at bit 2.
    static constexpr unsigned kLoadingPictureBits = 2;

    /// The loading picture is chosen from the four bits of the shared draw that start at `loadingPictureBits`, and
    /// shown at once.
    explicit CPlayScreen(unsigned loadingPictureBits = kLoadingPictureBits);
    ~CPlayScreen() override;

    void DrawLoading() override { DrawLoadingPicture(0); }
    void Leave() override;
    /// The stage's props where the screen draws them, the dancers' trails and the note field.
    void RenderScene() override;
    /// The stage's props take their late step, first in the 3D pass, on the screens that set m_bDrawsStageProps.
    void RenderStageProps();
    /// The note field, in the 3D pass under the interface: the heads-up display stays whole over the widest board,
    /// such as the lean board's side panels.
    void RenderNoteField();

    // Loading, on the loader thread.

    /// The faces that stand over the dancers.
    static constexpr std::string_view kExpressionPictures = "PlayingExp\\";

    /// Loads the pictures of the layout's folder, the results, the chat menus and the faces, then LoadHudLayout.
    void LoadPlayLayout(std::string_view layout);
    /// Loads the screen's layout and binds the heads-up display; its pictures are loaded already. A layout may leave
    /// out the standings.
    void LoadHudLayout(std::string_view layout);
    /// A board for the room's song of a game, its music and its dance table. Gives the reason if the chart cannot be
    /// played, rather than failing the client.
    std::optional<std::string> LoadGameSong(const GameSong& song);
    /// A song of the room's mode for the player's device. Gives the reason if the chart cannot be played, rather than
    /// failing the client. Also on the main thread.
    static SongBoard LoadSongBoard(int32_t code, uint8_t difficulty, KeyBlockBytes chartKey,
                                   std::optional<KeyBlockBytes> bankKey = {});
    /// The teaching chart of a song stem, which needs no key.
    std::optional<std::string> LoadTeachingSong(std::string_view stem);
    /// Seats the room's players on the stage; `stageOutfits` as CPlayCast has them.
    void BuildCast(bool alone, bool stageOutfits = false, StageSpots formation = {});
    /// Seats a recorded game's players on its stage, where they stood at its start: on `stage` when a loader has
    /// built it, else on a new one of the recorded scene.
    void BuildRecordedCast(const ReplayGame& game, std::unique_ptr<CStageScene> stage = nullptr);
    /// The loaded game, whose first song is `songId`, as a replay's header describes it.
    GameDescription DescribeGame(int32_t songId) const;

    // The course of the game, on the main thread.

    /// After loading: closes the box of the screen before, fades back in, attaches the chat bar, shows the song and
    /// listens for the go, the players' progress and their leaving.
    void ShowScreen();
    void ShowSongTitle();
    /// The time label: what is left of the song, then its length, each as minutes and seconds or dashes if unknown.
    void ShowSongTimes(std::optional<int> leftSeconds, std::optional<int> totalSeconds);

    /// Once; the first frame after loading calls it. Without `tellServer` the game starts when the screen says.
    void SendReady(bool tellServer = true);
    /// The scene is emptied, and the cast, if there is one yet, comes into it.
    void LinkCast();
    /// 4028 or a local start: the song starts at `startTime` of the frame clock, and the stage's cameras with it unless
    /// they run already.
    void StartAt(uint32_t startTime, bool startCameras = true);
    /// The part of a frame that every play screen has.
    void StepPlay();
    /// The song that the screen plays.
    void UseSongBoard(SongBoard board);
    /// A match's next song takes the place of the last, and starts at `startTime`; the combo goes on.
    void NextRound(SongBoard board, uint32_t startTime);
    /// The own combo has reached a level of its burst, which the own dancer shows.
    virtual void OnComboBurst(int /*level*/) {}
    /// A judgement of the own board has been counted: `tally` is 0 to 3, best first.
    virtual void OnOwnJudge(size_t /*tally*/) {}
    /// The own dancer shows an expression.
    virtual void OnExpression(uint16_t /*code*/) {}
    /// The own song has ended; called once.
    virtual void OnSongEnd() {}
    /// The song's music has begun, and the dancers with it.
    virtual void OnSongStarted() {}
    /// Shows a player's progress as the server has scored it. What a screen reads of the report beyond its head it asks
    /// for before anything changes, so that a report that ends before it is dropped whole.
    virtual void OnProgress(const StepProgressNotice& progress);
    /// The own player is out: the last step report, with the life of a player who is out.
    void ReportKnockOut();
    /// Reads the results as the room's kind of game has them, opens their dialog and shows them; once.
    void OnResults(const GameResultsNotice& notice, StateId back);
    /// Opens the results dialog before its rows have come, and leaves for `back` when it is closed; once. The game is
    /// over then.
    void OpenResults(StateId back);
    /// Shows the results in the open dialog, in the order of the room's kind; once. False when there is no dialog
    /// open, the results are in already or they cannot be read.
    bool FillResults(const GameResultsNotice& notice);
    /// A player has left the room during the game.
    virtual void OnPlayerLeft(uint8_t slot);
    /// A game whose song or stage could not be loaded is over before it starts: it shows why, then leaves for `back`.
    void FailLoading(StateId back);
    /// A replay stops its music and goes back to the screen that it was started from, or to the channel selection.
    void LeaveReplay();

    /// The ranking board and the own place, from the dancers' scores.
    void UpdateStandings();
    /// A score that the client counts itself, where no server scores the game: the own dancer's and the standings.
    void ShowOwnScore(int32_t score);
    /// The places of the standings: by the team layout's rules, unless a kind of game has its own.
    virtual Places RankStandings(std::span<const Standing> standings, std::array<int, 3> leaders) const;
    /// The own place and the number of those placed, as the standings have just placed dancer `own`.
    virtual void ShowOwnPlace(const Places& places, uint8_t own, const std::array<int, 3>& leaders);
    /// F2 steps through the fixed cameras and back to the stage's own.
    void StepWatchCamera();
    /// The stage's cameras start; a player who wants the plain view watches from the first fixed camera.
    void StartStageCameras();
    /// Holds the stage on fixed camera `index` (0 to 5), or gives it back to the stage's own cameras (-1).
    void WatchCamera(int index);

    /// What a judgement of the own player does to the own dancer's gauges, after the combo and the tallies: the life
    /// and the power gauge.
    virtual void ApplyGrade(CStageDancer& own, int /*grade*/, size_t tally) {
        own.AddLife(m_lifeDeltas[tally]);
        own.AddPowerGauge(kPowerGains[tally]);
    }
    /// Adds what a kind of game reports besides the common fields of a step.
    virtual void CompleteReport(StepReport& /*report*/) {}
    /// A dancer that dances a show of its own takes no groups of the song meanwhile.
    virtual bool IsShowDancing(uint8_t /*slot*/) const { return false; }
    /// A song's intro may hold its chart back for a while after the start time; true while it does. Called each frame
    /// from the start time on, `elapsedMs` after it, until it gives false; the chart starts then.
    virtual bool HoldsIntro(uint32_t /*elapsedMs*/) { return false; }
    /// The song's banner may wait for an intro's own pictures.
    virtual bool HoldsBanner() const { return false; }
    /// Just before the chart of a song starts.
    virtual void OnChartStarting(CNewNote& /*engine*/) {}

    PlayPhase m_phase = PlayPhase::Loading;
    /// Why the song or the stage could not be loaded; the game is then not played.
    std::optional<std::string> m_loadError;
    std::unique_ptr<CNotesShow> m_pShow;
    std::unique_ptr<CPlayCast> m_pCast;
    CMotionTable m_motions;
    /// Of a match's songs that have ended, whose groups may still be being danced.
    std::vector<CMotionTable> m_endedMotions;
    std::string m_strTitle;
    int m_nLevel = 0;
    int m_nSongSeconds = 0;
    bool m_bChartPlaysMusic = false;  ///< Its key samples are the music: there is no track to time.
    int m_nBpm = 0;
    uint8_t m_nOwnSlot = kNoPlace;
    RoomMode m_roomKind = RoomMode::Normal;
    bool m_bInRoom = true;      ///< The tutorial is played outside a room.
    bool m_bOutOfGame = false;  ///< Out of a stage match: the player watches the rest from the seat.
    /// A seat whose dancer the client itself drives: it dances every group whole, without reports.
    uint8_t m_nComputerSlot = kNoPlace;
    int m_nCombo = 0, m_nMaxCombo = 0;  ///< Of the own judgements.
    /// The song that has ended was the game's last: the dancers celebrate. A match sets it for its last round.
    bool m_bGameOver = true;
    /// The standings' rows show each place's name and score; where false they are only ever emptied.
    bool m_bFillsStandingRows = true;
    /// The own combo and miss counts show their pictures over the own dancer; where false they are only told.
    bool m_bShowsOwnExpressions = true;
    /// Where the dancers' counts of the best grade come from.
    enum class BestCount : uint8_t {
        Mixed,       ///< The own dancer's from the own judgements, the others' from their reports.
        Reports,     ///< Every dancer's from the reports that the server passes on, the own one's too.
        Judgements,  ///< The own judgements only: reports add nothing.
    };
    BestCount m_bestCount = BestCount::Mixed;
    CChatBar m_chat{*this};
    /// The stage's props are drawn with the game (the sea stage's sun glare): an ordinary game, a key-sequence game
    /// and their replays set it; a match and the tutorial do not.
    bool m_bDrawsStageProps = false;
    /// Records nothing until a screen begins it.
    CPlayRecording m_recording;

private:
    void BindHud();
    /// Null for results that cannot be read.
    std::optional<std::vector<GameResultEntry>> ReadResults(const GameResultsNotice& notice) const;
    void ShowResults(CStatisticDlg& dialog, const std::vector<GameResultEntry>& results);
    void AttachBoard();
    /// With the room's 3D skin, a field of its own for each song shows the notes; the board keeps its words.
    void Show3DNotes();
    void Close3DNotes();
    void OnJudge(int grade);
    void OnMusicStarted();
    void StartDancing();
    void StepDance();
    void ReportStep();
    void UpdateHud();
    void UpdateLifeBar(int32_t life);
    /// The room's spectators, by name.
    void UpdateSpectatorList();
    /// The song's name, level and tempo come in at the start of a song, and go again a few seconds later.
    void StepBanner();
    void StartBanner();

    uint32_t m_nStartTime = 0;
    std::optional<uint32_t> m_chartSoundStart;  ///< When a chart that plays its own samples reached its first tick.
    bool m_bReadySent = false;
    bool m_bMusicStarted = false;
    bool m_bSongEnded = false;
    bool m_bOwnOut = false;  ///< The own player's last report has said that they are out.
    bool m_bResultsShown = false;

    // Dance steps: the group being danced, how long it lasts and what the player has made of it.
    int m_nBeatMs = 0;
    int m_nMoveIndex = 0;
    uint32_t m_nMoveMs = 0;
    uint32_t m_nMoveStart = 0;
    GradeTallies m_tallies;
    float m_fLastAccuracy = 1.0f;
    std::array<int32_t, 4> m_lifeDeltas{};
    std::vector<int> m_places;  ///< By dancer index, as the standings were last drawn.
    /// Groups that others have reported ahead of the own step, by seat: (group, seconds).
    std::array<std::vector<std::pair<int, float>>, kSeatCount> m_moveQueues;

    bool m_bStartBanner = false;            ///< Due at the start of the song.
    std::optional<uint32_t> m_bannerShown;  ///< When it came in, until it is sent out.
    EffectRef<> m_bannerIn, m_bannerOut;
    std::vector<std::unique_ptr<CCamera>> m_watchCameras;
    int m_nWatchCamera = -1;  ///< -1 for the stage's cameras.

    CtlHandle<Ctl2D::CCtlNotesShow> m_notes3D;
    CtlHandle<Ctl2D::CCtlNumLabel> m_score, m_rank, m_playerCount, m_combo;
    CtlHandle<Ctl2D::CCtlProgressBar> m_lifeBar, m_lifeTip;  ///< The tip glows at the end of the life.
    CtlHandle<> m_fullLife;
    CtlHandle<Ctl2D::CCtlLabel> m_time;
    std::vector<CtlHandle<Ctl2D::CCtlLabel>> m_nicks, m_scores, m_lookers;
    std::vector<CtlHandle<Ctl2D::CCtlProgressBar>> m_rowLives;  ///< Beside the standings' rows; kept empty here.
};

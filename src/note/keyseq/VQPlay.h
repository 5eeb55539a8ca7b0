#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "base/Delegate.h"
#include "note/keyseq/Sequence.h"
#include "note/keyseq/VQBoard.h"

class CJudge;
class CKeyMapper;
class CMsg;
struct VQBarFields;

/// A key-sequence song: where its bars lie in the music.
struct VQSong {
    int32_t id = 0;
    std::string musicName;  ///< Played from "VQMusic\\", with ".ogg" added.
    float bpm = 0;
    float offset = 0;  ///< The fraction of a bar by which the grid is shifted against the music.
    int32_t firstBar = 0;
    int32_t lastBar = 0;
};

/// The key-sequence mode's engine for the own player: the song's bar clock, the typed arrows, the generator that
/// decides what is offered, the judging of each bar's Space press, the level, the reports to the server and the board
/// that shows it all. Each bar the player types a shown sequence and presses Space on the judge point, where the phase
/// wraps from 1 to 0. A screen makes the class of the room's mode (CreateVQPlay), binds the event lists, calls Setup,
/// StartSong at the server's start time, and Update once a frame inside its 2D drawing. Main thread, but for the
/// construction and Setup, which may run on a loader thread.
class CVQPlay {
public:
    static constexpr int kSlots = 6;
    static constexpr int kMaxLevel = 10;
    static constexpr int kMissGrade = 4;

    /// `picked` are the game's steps (CStepPicker); `board` may be a headless one.
    CVQPlay(std::span<const StepInfoRow> picked, std::unique_ptr<CVQBoard> board);
    virtual ~CVQPlay();
    CVQPlay(const CVQPlay&) = delete;
    CVQPlay& operator=(const CVQPlay&) = delete;

    /// Makes the generator of the mode and starts the judge script. The mode's class then sets its starting level.
    virtual void Setup(int mode, uint32_t seed);
    /// Starts the music of the room's song; false, with nothing started, for a song that the list does not have or
    /// that cannot be played. The screen takes that for a load error.
    bool StartSong(int32_t songId);
    bool StartSong(const VQSong& song);
    /// The frame's step: bar clock, typing, judging, and the board's drawing.
    virtual void Update();

    int32_t GetInputHold() const { return m_nInputHold; }
    void SetInputHold(int32_t bars) { m_nInputHold = bars; }
    int32_t GetBar() const { return m_nBar; }
    int32_t GetHalfBar() const { return m_nHalfBar; }
    float GetCurrentPhase() const { return m_fPhase; }
    float GetBarMs() const { return m_fBarMs; }
    float GetBpm() const { return m_fBpm; }
    int32_t GetLevel() const { return m_nLevel; }
    static float GetBarLength(float bpm) { return 240000.0f / bpm; }
    /// The progress of the level board, easing to its new value in 170 ms.
    float GetProgressValue() const;

    CVQSequence& Sequence() { return *m_pSequence; }
    CVQBoard& Board() { return *m_pBoard; }
    /// The row history and the typed-row history, for the replay file.
    const std::vector<std::vector<VQKeyRowSnapshot>>& GetRowHistory() const { return m_vecRowHistory; }
    const std::vector<VQKeyRowSnapshot>& GetCursorHistory() const { return m_vecCursorHistory; }

    /// A replay gives what was shown, from the recorded histories.
    void SetShownRows(std::vector<VQKeyRow> rows) { m_vecRows = std::move(rows); }
    void SetTypedRow(const VQKeyRow& row) { m_cursor = row; }
    const std::vector<VQKeyRow>& GetShownRows() const { return m_vecRows; }
    /// A replay shows the level board as it was when the game reported it.
    virtual void ShowRecordedLevel(int32_t level, bool freeStyle, bool finishPending, float progress);
    /// The crazy games' steps as they were reported: 1 ready, 2 start, 3 the Crazy time, 4 its end.
    virtual void ShowRecordedCrazyStep(int /*step*/) {}
    /// The pet modes' turn as it was reported; the other modes have none.
    virtual void ShowRecordedPetTurn(int32_t level, bool /*petTurn*/) { m_nLevel = level; }

    // What the screens set and read.
    bool m_bRowsShown = false;  ///< New rows were drawn in this frame.
    bool m_bReplay = false;     ///< Rows and keys come from a recording.
    float m_fReplayProgress = 0;
    /// A replay's recorded rows and typed rows, each handed to SetShownRows or SetTypedRow when the music reaches it.
    std::vector<std::vector<VQKeyRowSnapshot>> m_recordedGroups;
    std::vector<VQKeyRowSnapshot> m_recordedSingles;
    uint32_t m_dwMusicStart = 0;  ///< The input clock when the music started; 0 until then.
    uint32_t m_dwMusicPos = 0;    ///< The smoothed music position of the frame.
    bool m_bStopped = false;      ///< No judgement is made while it is set.
    /// Where the reports go; the server by default.
    std::function<void(const CMsg&)> m_send;

    // Events for the screen.
    CDelegateList<int32_t, uint8_t, uint16_t> m_evJudged;  ///< Grade, combo, typed-row word.
    CDelegateList<uint8_t> m_evFreeStyle;                  ///< 1 or 2: which free-style phase begins.
    CDelegateList<uint8_t> m_evFinishDone;
    CDelegateList<uint8_t, int32_t> m_evCrazyJudged;
    CDelegateList<uint8_t> m_evPlayEnd;                      ///< Every frame once the song is over.
    CDelegateList<uint8_t, uint16_t, float> m_evLevelShown;  ///< Level, state word, progress.
    CDelegateList<uint8_t> m_evCrazyStep1, m_evCrazyStep2, m_evCrazyStep3, m_evCrazyStep4;
    CDelegateList<uint8_t> m_evCrazyMissEnd;
    CDelegateList<uint8_t, uint8_t> m_evPetTurn;  ///< Pet level, pet-turn flag.
    CDelegateList<int32_t, uint8_t, uint16_t> m_evPetJudged;

protected:
    /// A Space press was taken in this frame, at its own stamp.
    struct Frame {
        uint32_t time = 0;
        bool space = false;
    };
    /// What a judgement reports as it was when it began.
    struct JudgeStart {
        bool freeStyle2 = false, finishPending = false, freeStyle = false;
        int32_t freePoints = 0;
        int32_t level = 0;
    };

    // The frame.
    void ReadKeyboard();
    /// A script that plays by itself, while the chat's debug switch is on.
    void RunTestHook(uint32_t time);
    /// Steps 1 to 8 of every class's frame: clock, typing, phase and bar; false when nothing more is to be done.
    bool BeginFrame(Frame& frame);
    float GetPhase(uint32_t time, uint32_t frameTime, uint32_t position);
    int32_t GetBarIndex(uint32_t time, uint32_t position, float offset) const;
    void AdvancePhase(float phase);
    /// Whether a half-bar was crossed in this frame.
    bool CrossedHalfBar(float phase);
    bool CrossedBar(float phase) const { return phase < m_fPhasePrev; }
    void EndFrame();
    void TakeSnapshots();

    // The bars.
    virtual void BeforeFirstBar();
    virtual void OnFirstBar();
    virtual void AfterSong();
    virtual void OnLastBar() {}
    virtual void OnSongOver() {}
    virtual void BarStep();
    void RunBarStep();
    void FeedTyped();

    // Judging and levels of the base class.
    virtual void Judge();
    virtual void CheckMiss();
    bool CheckFinishIndex(int32_t index);
    virtual void LevelUp(int32_t& index);
    virtual void OnFreeStyleStep(int32_t& index);
    virtual void OnFailed(int32_t& index, int32_t& out, bool finish);
    virtual int32_t DropLevel();
    virtual int32_t PeekDropLevel() const;
    void SetFreeStyle(bool on) { m_bFreeStyle = on; }
    virtual void OnJudgedHook() {}
    bool CanJudge() const { return IsPlayerSlot(); }
    bool IsPlayer();
    bool IsPlayerSlot() const { return m_nOwnSlot >= 0 && m_nOwnSlot < kSlots; }
    int32_t OwnSlot() const { return m_nOwnSlot; }
    JudgeStart RememberStart() const;
    /// The 4080 record of a judgement, from its start, its index and its grade.
    VQBarFields MakeReport(const JudgeStart& start, int32_t reportedIndex, int32_t danceIndex, int grade) const;
    float JudgeWeight(int grade) const;
    /// Before the judge point: the bar index equals the half-bar index.
    bool PressedInSecondHalf() const { return m_nBar == m_nHalfBar; }
    void StartProgress(float target);
    uint16_t TypedRowWord() const;
    void PlayLevelUpSound() const;

    // Drawing.
    virtual void Draw(float phase);
    void DrawCountdown();
    /// Gives the board the rows of this frame: recorded ones in a replay, else the generator's unless input is held.
    bool ShowRows();
    void DrawRows(int rowsToLight, bool flash);

    std::unique_ptr<CJudge> m_pJudge;
    float m_fBpm = 0;
    std::vector<std::vector<VQKeyRowSnapshot>> m_vecRowHistory;
    std::vector<VQKeyRowSnapshot> m_vecCursorHistory;
    std::vector<VQKeyRow> m_vecRows, m_vecRowsPrev;
    VQKeyRow m_cursor, m_cursorPrev;
    std::vector<StepInfoRow> m_picked;
    std::unique_ptr<CVQSequence> m_pSequence;
    std::unique_ptr<CVQBoard> m_pBoard;
    bool m_bFinishPending = false;
    bool m_bFreeStyle = false;
    int32_t m_nFreePoints = 0;
    int32_t m_nLevel = 1;
    int32_t m_nOwnSlot = 0;
    int m_nMode = 0;
    uint32_t m_dwSeed = 0;
    // The music position's smoothing: last estimate, last raw position, time since the start at that position.
    uint32_t m_dwLastEstimate = 0, m_dwLastRaw = 0, m_dwRawElapsed = 0;
    int32_t m_nCurJudge = kMissGrade;
    bool m_bArmed = false, m_bJudged = false;
    float m_fHalfPhasePrev = 0, m_fPhasePrev = 0;
    int32_t m_nInputHold = 0;
    float m_fOffset = 0;
    int32_t m_nBar = 0, m_nHalfBar = 0;
    int32_t m_nLastBar = 0, m_nFirstBar = 0;
    float m_fBarMs = 0, m_fBeatMs = 0, m_fSixteenthMs = 0;
    VQTypedKeys m_mapKeys;
    std::set<uint32_t> m_setSpace;
    uint32_t m_dwPlayStart = 0;
    int32_t m_nDancePhase = 0;  ///< 0 none, 1 after a bar judged at level 7 or above, 2 a finishing move.
    bool m_bFailed = false;
    std::array<int16_t, kSlots> m_aIdxBySlot{};
    std::array<int32_t, 11> m_aSavedIdx{};
    bool m_bFreeStyle2 = false;
    float m_fProgFrom = 0, m_fProgTo = 0;
    uint32_t m_dwProgStart = 0;
    uint8_t m_byCombo = 0;
    uint8_t m_byCountdown = 0;
    float m_fPhase = 0, m_fPhaseLast = 0, m_fPhaseDelta = 0;
    bool m_bMusicMissing = false;  ///< Then the clock plays the music's part.
};

/// Lets the keys of the mode through the key mapper as they are: the arrows of the numeric pad, W, A, S and D, Space,
/// Insert and Delete. For the screens that run a controller.
void MapKeySequenceKeys(CKeyMapper& keys);

/// A song of the key-sequence list, or nothing.
std::optional<VQSong> FindVQSong(int32_t id);

/// The controller of a key-sequence mode: 0 and any unknown value Normal, 1 Free, 2 to 4 Sync, 5 and 6 Crazy, 7 and 8
/// Pet, 9 Family.
std::unique_ptr<CVQPlay> CreateVQPlay(int mode, std::span<const StepInfoRow> picked, std::unique_ptr<CVQBoard> board);
/// The controller of a recorded game's mode: as CreateVQPlay, but the family mode replays on the Normal one.
std::unique_ptr<CVQPlay> CreateVQReplayPlay(int mode, std::span<const StepInfoRow> picked,
                                            std::unique_ptr<CVQBoard> board);

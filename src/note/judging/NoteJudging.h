#pragma once

#include <memory>

#include "note/NoteEvents.h"
#include "note/NoteView.h"
#include "note/judging/LaneQueues.h"
#include "note/play/NotePlay.h"
#include "note/script/Judge.h"
#include "sound/SoundPlayer.h"

class CKeySamplePlayer;

/// The parts of the engine that the judging works on.
struct JudgingParts {
    NotePlay& play;
    NoteEvents& events;
    CNoteView& view;
    CKeySamplePlayer& samples;
};

/// Matches presses with notes, has the script grade them and carries out the grades. These are the rules of the lane
/// modes; MoveUp and the drum change some of them.
class CNoteJudging {
public:
    /// With the rules of the board's play mode.
    static std::unique_ptr<CNoteJudging> Create(const JudgingParts& parts);

    explicit CNoteJudging(const JudgingParts& parts);
    virtual ~CNoteJudging() = default;

    /// For a newly loaded chart.
    void Reset();
    bool WantsAutoPlay() const { return m_judge.IsAutoPlay(); }
    /// Whether the bonus item would save a note just now.
    void SetLucky(bool lucky) { m_bLucky = lucky; }

    /// A key judged at position `at`, where the clock stood when it came.
    virtual void PressLane(int lane, double at) { JudgePress(lane, true, at); }
    void JudgeLaneRelease(int lane, double at);
    /// Plays the lane's note at this tick, whose key sound has been started.
    virtual void AutoPlay(int tick, int lane, const NoteSlot& slot);
    /// Declares the lane's notes that have gone out of reach, and queues those that have come into it.
    virtual void OnTick(int tick, int lane);

protected:
    virtual void JudgePress(int queue, bool keySound, double at);
    virtual int QueueOf(int lane, const NoteSlot& slot) const;
    /// For the start of a long note that nobody pressed, and for a note that luck saves.
    virtual void ApplyUnpressed(int grade, int lane) { ApplyJudgeResult(grade, lane); }
    virtual void OnPlainNotePassed(const QueuedNote& note);

    void ApplyJudgeResult(int grade, int lane, const NoteMarkValues& marks = {});
    void DispatchJudgeResult(int grade, int lane, const NoteMarkValues& marks = {});
    /// The tally, the word and the flashes of a grade from 0 to 4.
    void CountGrade(int grade, int lane);
    void ExtendRun();
    void BreakRun();
    void ShowText(JudgeText text) { m_view.StartJudgeText(text, FramePeriod()); }

    /// False if the long note has failed.
    bool StartLongNote(const QueuedNote& note, bool inTime, int anchor);
    bool IsHolding(int lane, int tick) const;
    /// It also becomes the lane's key sound.
    std::optional<QueuedNote> TakeNearest(int queue, double at);
    void KeepGrade(const QueuedNote& note) const { note.slot->laneState = m_play.lanes[note.lane].lastGrade; }
    void PlayKeySound(int lane);
    void PlayBonusSound() const;
    /// In whole ticks, as the script wants it.
    static int DeltaTo(int position, double at);
    static uint32_t Now();

    NotePlay& m_play;
    NoteEvents& m_events;
    CNoteView& m_view;
    CJudge m_judge;
    CLaneQueues m_queues;
    std::array<NoteEvent, kLaneCount> m_lastEvents{};
    bool m_bLucky = false;

private:
    void QueueLaneNote(int tick, int lane);
    void CheckPassedNote(int tick, int lane);
    void OnLongEndPassed(const QueuedNote& note);
    int GradeOf(int lane, int position, const NoteMark& mark, double at);
    void ApplyBubbleRule(int& grade);
    void FireMarkEvents(const NoteMarkValues& marks);
    int FramePeriod() const;

    CKeySamplePlayer& m_samples;
    std::array<int, kLaneCount> m_nextToQueue{};
    std::array<CSoundPlayer, 5> m_comboVoices;
    int m_nBubbleStreak = 0;
};

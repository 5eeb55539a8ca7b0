#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "note/NoteEvents.h"
#include "note/NoteView.h"
#include "note/chart/KeySamples.h"
#include "note/play/NotePlay.h"

class CNewNote;
class CNoteJudging;
struct ChartOptions;

/// A lane's key going down or up, with the moment that it came.
struct LaneKey {
    int lane = 0;
    bool down = false;
    uint32_t stamp = 0;
};

/// Makes the view of an engine, which outlives it.
using NoteViewFactory = std::function<std::unique_ptr<CNoteView>(CNewNote&)>;

/// The note engine of one board: it keeps a chart in time, has its notes judged and tells the screen. It draws nothing.
/// A screen owns it through a CNotesShow. Construction and loading may run on a loader thread; the rest is for the main
/// thread.
class CNewNote {
public:
    /// Without a factory it runs headless.
    explicit CNewNote(const NoteSetup& setup, const NoteViewFactory& makeView = {});
    ~CNewNote();

    const NotePlay& Play() const { return m_play; }
    NoteEvents& Events() { return m_events; }
    CNoteView& View() { return *m_pView; }
    CLeanBoard& LeanBoard() { return m_play.lean; }
    CGemRows& Gems() { return m_play.gems; }
    CSpecialMarks& Marks() { return m_play.marks; }

    // Loading: the options first. See note/chart/ChartLoader.h for the three kinds of chart.
    void SetDifficulty(int difficulty) { m_nDifficulty = difficulty; }
    /// The room's two words: the first arranges the lanes, and either may hide a part of the board.
    void SetRingOptions(uint32_t first, uint32_t second);
    bool LoadNote(std::string_view songPath, KeyBlockBytes& key);
    bool LoadTutorialNote(std::string_view songPath);
    bool LoadChartFile(std::string_view songPath, KeyBlockBytes& chartKey, KeyBlockBytes& bankKey);
    /// Takes a chart that is in memory, and places the room's marks on it.
    void SetChart(CNoteChart chart);
    /// All are 0 without a chart.
    uint32_t GetNoteCount() const { return m_play.chart ? m_play.chart->GetNoteCount() : 0; }
    int GetMeasureCount() const { return m_play.chart ? m_play.chart->GetMeasureCount() : 0; }
    int GetDuration() const { return m_play.chart ? m_play.chart->GetDuration() : 0; }

    /// Once for a chart; nothing happens without one.
    void Start(int startTick = 0);
    /// The first half of a frame: the intro, the clock and the ticks that it passes. The frame's lane keys, in the
    /// order in which they came, are judged where the clock stood at their stamps: each one before the ticks that the
    /// clock passed after it, so that a note that was still in reach when its key came is not declared missed first.
    void Update(std::span<const LaneKey> keys = {});
    /// Judges keys at once, where the clock stands at their stamps; for when the clock does not run.
    void JudgeKeys(std::span<const LaneKey> keys);
    /// The second half, after the frame's presses: long notes, timers, the lean board, gems and the event window.
    void AdvanceBoard();
    NotePlayState GetState() const { return m_play.state; }
    void SetState(NotePlayState state) { m_play.state = state; }
    /// The board is then neither drawn nor played.
    void SetGameOver(bool over) { m_play.gameOver = over; }

    void SetSpeed(unsigned option) { m_play.speed.SetOption(option); }
    int GetSpeedOption() const { return m_play.speed.GetOption(); }
    float GetSpeed() const { return m_play.speed.GetFactor(); }
    int StepSpeed(bool up) { return m_play.speed.Step(up); }
    /// Two options faster or slower at random, until the attack that asked for it ends.
    void RandomizeSpeed() { m_play.speed.Randomize(); }
    void SetAutoPlay(bool on) { m_bAutoPlay = on; }
    bool IsAutoPlay() const { return m_bAutoPlay; }
    /// Whether the player's bonus item counts; before Start.
    void SetItemNoteBonus(bool on) { m_bItemNoteBonus = on; }
    int GetCombo() const { return m_play.tally.combo; }
    /// Carries a combo over from an earlier round.
    void SetCombo(int combo) { m_play.tally.combo = combo; }

    /// Only lights a lane's key.
    void SetLaneDown(int lane, bool down) { m_play.lanes.at(lane).down = down; }

    void StartShowTime();
    void BeginShowTimeEnd();
    void EndShowTime();
    void StartNoteBlink() { m_play.noteBlink = true; }
    void StopNoteBlink() { m_play.noteBlink = false; }
    void SetDrumBoardVariant(bool big);

    void EnableItemSlot(size_t slot, bool on) { m_play.items.EnableItemSlot(slot, on); }
    /// From the room's item table of a match round: the item's byte, or 0 if its slot is taken.
    uint8_t PickItem(size_t row, size_t column, size_t round = 0);
    uint8_t TakeItem(size_t slot) { return m_play.items.TakeItem(slot); }
    void ApplyItemEffect(int kind);
    void ClearItemEffect(int kind);

    void ShowEndPicture(int frame, int value) { m_pView->StartEndPicture(frame, value); }
    /// The picture of a match round.
    void ShowEndPicture2(int frame) { m_pView->StartRoundPicture(frame); }
    /// Announces an attack: 0 another speed, 1 flickering notes, 2 smoke, 3 random marks.
    void ShowBanner(int index);
    /// The banner has run out, and its attack begins.
    void OnEffectEvent(int banner);

private:
    ChartOptions MakeChartOptions() const;
    bool Adopt(std::optional<CNoteChart> chart);

    // NewNoteClock.cpp
    void UpdateIntro();
    /// The waiting keys whose stamps came before the clock reached `position`.
    void JudgeKeysBefore(double position);
    void JudgeKey(const LaneKey& key);
    /// A lane's key went down or up when the clock stood at `at`.
    void PressLane(int lane, double at);
    void ReleaseLane(int lane, double at);
    void AdvanceClock();
    void ProcessTick(int tick);
    bool PlaySampleAt(int tick, int channel);
    void ShowLeanMarkers(const NoteWindow& window);
    void UpdateEventWindow(const NoteWindow& window);
    void UpdateAttacks(uint32_t now);
    int NextUnseenNote() const;

    NotePlay m_play;
    NoteEvents m_events;
    CKeySamplePlayer m_samples;
    std::unique_ptr<CNoteView> m_pView;
    std::unique_ptr<CNoteJudging> m_pJudging;
    std::span<const LaneKey> m_waitingKeys;  ///< Of the frame, not yet judged.

    int m_nDifficulty = 0;
    uint32_t m_nLaneRing = 0;
    bool m_bAutoPlay = false;
    bool m_bItemNoteBonus = true;
    int m_nLuckyPercent = -1;
    bool m_bBackgroundMet = false;
    bool m_bEventSoundPlayed = false;
    int m_nNextMarkerTick = 0;
    std::optional<uint32_t> m_speedAttack, m_flickerAttack, m_marksAttack;  ///< When each began.
};

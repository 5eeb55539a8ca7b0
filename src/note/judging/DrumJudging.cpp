/*
 * Judges presses on the drum, where notes are queued by pad instead of lane. A press becomes a
 * pad, or both pads, and JudgePress grades the nearest note of that queue and then lets the same
 * press count as a beat of a running roll. OnTick marks a roll as held when its start comes by,
 * without waiting for a press.
 */
#include "note/judging/DrumJudging.h"

#include <algorithm>

#include "sound/PlaySE.h"

namespace {

// A long note's start counts as held if the press is at most this many ticks off.
constexpr int kHoldStartTicks = 13;
constexpr int kMaxRollHits = 50;

}  // namespace

void CDrumJudging::PressLane(int lane, double at) {
    if (lane > 1) return;
    // A press while the other pad is down is judged against the notes that ask for both pads.
    JudgePress(m_play.lanes[1 - lane].held ? NoteSlot::kBothPads : lane, true, at);
}

void CDrumJudging::AutoPlay(int, int, const NoteSlot& slot) {
    JudgePress(slot.pad, false, m_play.clock.GetPosition());
}

void CDrumJudging::OnTick(int tick, int lane) {
    TrackDrumNote(tick, lane);
    CNoteJudging::OnTick(tick, lane);
}

void CDrumJudging::TrackDrumNote(int tick, int lane) {
    const int position = tick - 1;
    LongNoteRecord* roll = m_play.longNotes.FindByStart(lane, position, true);
    const auto nearest = roll ? m_queues.FindNearestQueued(roll->pad, position) : std::nullopt;
    // The roll is held only if its start is still the nearest note in its pad's queue.
    if (nearest && nearest->position == position) roll->state = LongNoteState::Held;
}

void CDrumJudging::JudgePress(int pad, bool keySound, double at) {
    // An empty queue still gives a sound and a beat, since rolls are struck where no note is due.
    // If there are notes but none can be taken, the press ends without a beat.
    if (m_queues.IsEmpty(pad)) {
        if (keySound) PlayKeySound(pad);
    } else if (const auto note = TakeNearest(pad, at)) {
        JudgeDrumNote(*note, pad, keySound, at);
    } else {
        return;
    }
    BeatRoll(pad, at);
}

void CDrumJudging::JudgeDrumNote(const QueuedNote& note, int pad, bool keySound, double at) {
    const bool wasLucky = m_bLucky;
    const int grade = m_judge.ChoseDrumJudgeResult(DeltaTo(note.position, at), m_bLucky, m_play.bigDrum);
    // The judge call may use up the luck, and the sound marks the press that did so.
    if (wasLucky && !m_bLucky) PlayBonusSound();
    ApplyDrumResult(grade, note.lane, pad, note.position, at);

    const int delta = grade == NoteGrade::kFarOff ? DeltaPastCut(note.position, at) : DeltaTo(note.position, at);
    if (note.Kind() != NoteKind::LongStart) KeepGrade(note);
    else if (!StartLongNote(note, delta <= kHoldStartTicks, pad)) return;
    if (keySound) PlayKeySound(note.lane);
}

int CDrumJudging::DeltaPastCut(int position, double at) const {
    return DeltaTo(position, at + m_play.clock.GetMissingTicks());
}

void CDrumJudging::ApplyDrumResult(int grade, int lane, int pad, int position, double at) {
    DispatchJudgeResult(grade, lane);
    if (grade == NoteGrade::kCool || grade == NoteGrade::kPerfect) PlayPadSound(pad);
    // A far-off press at or after the note just stamps a miss; one before it is counted. The
    // position is cut to whole ticks, so 99.9 is still before 100.
    if (grade == NoteGrade::kFarOff && static_cast<int>(at) >= position) m_play.missStamp = Now();
    else CountGrade(grade, lane);
}

void CDrumJudging::BeatRoll(int pad, double at) {
    auto& records = m_play.longNotes.Records();
    if (records.empty() || !records.front().roll || records.front().state != LongNoteState::Held) return;
    LongNoteRecord& roll = records.front();
    const bool ended = at >= roll.end;
    // Beats go on counting for a short reach past the roll's end.
    if (ended && DeltaPastCut(roll.end, at) >= m_play.setup.Thresholds().reach) return;

    // On a roll of this pad, pad 0 counts only as the first beat.
    const int mainPad = ended ? NoteSlot::kBothPads : 1;
    if (roll.rollHits >= kMaxRollHits || (roll.pad == mainPad && roll.rollHits > 0 && pad == 0)) return;
    ++roll.rollHits;
    ExtendRun();
    m_view.StartHit(0);
    PlayPadSound(mainPad);
}

void CDrumJudging::PlayPadSound(int pad) const {
    constexpr int kFirstSound = 200, kLastSet = 4;
    // Each set has three sounds, and pad 1 takes the last of them: set 2 with pad 1 plays 200 + 6
    // + 2 = 208.
    constexpr std::array kOffsets = {0, 2, 1};
    PlaySE(kFirstSound + static_cast<int>(kOffsets.size()) * std::clamp(m_play.setup.drumSoundSet, 0, kLastSet) +
           kOffsets.at(pad));
}

/*
 * Judges MoveUp, where lane notes can fail a block and the line's note settles it. Presses and
 * passed notes both go through ApplyMoveUpResult, which counts hits on the line and just lights up
 * hits on the other lanes. The flag moveUpFailed links them: a failed lane sets it, and it is
 * cleared when the line's note passes.
 */
#include "note/judging/MoveUpJudging.h"

#include "sound/PlaySE.h"

namespace {

constexpr int kMissSound = 194, kHitSound = 195, kBestSound = 196, kBestRunSound = 197, kLongBestRunSound = 198;

}  // namespace

void CMoveUpJudging::JudgePress(int queue, bool keySound, double at) {
    // Under this rule a failed block takes no more presses.
    if (m_play.setup.moveUpNoMiss && m_play.moveUpFailed) return;
    const auto note = TakeNearest(queue, at);
    if (!note) return;
    const int grade = m_judge.ChoseMoveupJudgeResult(DeltaTo(note->position, at), note->lane);
    ApplyMoveUpResult(grade, note->lane, note->position, at);
    KeepGrade(*note);
    if (keySound) PlayKeySound(note->lane);
}

void CMoveUpJudging::OnPlainNotePassed(const QueuedNote& note) {
    ApplyMoveUpResult(NoteGrade::kMiss, note.lane, note.position, m_play.clock.GetPosition());
    m_lastEvents[note.lane] = note.slot->event;
    m_play.missStamp = Now();
    KeepGrade(note);
    // Cleared after the result is applied, because CountMiss reads the flag to keep the line's
    // miss silent in a block that has already failed.
    if (note.lane == kMoveUpLineLane) m_play.moveUpFailed = false;
}

void CMoveUpJudging::ApplyMoveUpResult(int grade, int lane, int position, double at) {
    DispatchJudgeResult(grade, lane);
    // A far-off press counts as a miss if it came before the note; a later one just leaves the
    // stamp.
    const bool missed = grade == NoteGrade::kMiss || (grade == NoteGrade::kFarOff && static_cast<int>(at) < position);
    if (grade == NoteGrade::kFarOff) m_play.missStamp = Now();

    if (lane == kMoveUpLineLane) {
        if (missed) CountMiss();
        else if (grade >= NoteGrade::kBad && grade <= NoteGrade::kMoveUpBest) CountLineHit(grade);
    } else if (grade == NoteGrade::kCool || grade == NoteGrade::kPerfect) {
        m_view.StartHit(lane);
        m_play.lanes[lane].flashStamp = Now();
    } else if ((missed || grade == NoteGrade::kBad) && CanFail()) {
        CountMiss();
        // Set after CountMiss, which would otherwise skip the sound and the reset of the perfects.
        m_play.moveUpFailed = true;
    } else if (grade == NoteGrade::kBad) {
        m_play.missStamp = Now();
    }
}

void CMoveUpJudging::CountLineHit(int grade) {
    NoteTally& tally = m_play.tally;
    if (grade == NoteGrade::kMoveUpBest) {
        ExtendRun();
        ++tally.perfects;
        ShowText(JudgeText::Perfect);
        // Perfects start again from 0 after any lesser hit, so this is a run: the first plays 196,
        // the second and third 197, and from the fourth on 198.
        PlaySE(tally.perfects >= 4 ? kLongBestRunSound : tally.perfects >= 2 ? kBestRunSound : kBestSound);
    } else {
        BreakRun();
        tally.perfects = 0;
        ++(grade == NoteGrade::kBad ? tally.bads : tally.cools);
        ShowText(grade == NoteGrade::kBad    ? JudgeText::Bad
                 : grade == NoteGrade::kCool ? JudgeText::Cool
                                             : JudgeText::MoveUpGreat);
        PlaySE(kHitSound);
    }
    // A bad hit fails the loop's condition at once, so the lanes below the line stay dark.
    for (int lane = 0; lane < kMoveUpLineLane && grade != NoteGrade::kBad; ++lane) m_view.StartHit(lane);
    m_play.lanes[kMoveUpLineLane].flashStamp = Now();
}

void CMoveUpJudging::CountMiss() {
    // The miss is entered under the line's lane, whichever lane caused it.
    CountGrade(NoteGrade::kMiss, kMoveUpLineLane);
    if (m_play.moveUpFailed) return;
    m_play.tally.perfects = 0;
    if (!m_play.gameOver) PlaySE(kMissSound);
}

// Which note a press or a passing tick concerns. NoteResults.cpp has what follows from a grade.

#include "note/judging/NoteJudging.h"

#include <algorithm>

#include "base/Format.h"
#include "note/chart/KeySamples.h"
#include "note/judging/DrumJudging.h"
#include "note/judging/MoveUpJudging.h"
#include "system/InstanceMgr.h"

namespace {

// Clearing random keeps the mark from counting again in JudgePress and CheckPassedNote, while
// randomUsed lets GradeOf still tell the script that there was one.
void UseUp(NoteMark& mark) {
    mark.random = false;
    mark.randomUsed = true;
}

}  // namespace

// Any mode other than MoveUp and Drum gets the base rules. The base class keeps references to the
// four parts, so these must outlive the judging.
std::unique_ptr<CNoteJudging> CNoteJudging::Create(const JudgingParts& parts) {
    if (parts.play.setup.playMode == PlayMode::MoveUp) return std::make_unique<CMoveUpJudging>(parts);
    if (parts.play.setup.playMode == PlayMode::Drum) return std::make_unique<CDrumJudging>(parts);
    return std::make_unique<CNoteJudging>(parts);
}

CNoteJudging::CNoteJudging(const JudgingParts& parts)
    : m_play(parts.play), m_events(parts.events), m_view(parts.view), m_samples(parts.samples) {
    // The numbers run down while the index runs up: voice 0 is VOICE_0008 and voice 4 is
    // VOICE_0004. PlayComboVoice resumes them when they are due.
    int number = 8;
    for (CSoundPlayer& voice : m_comboVoices)
        voice.Play(Format("SE\\VOICE_%04d.wav", number--), {.paused = true, .asSample = true});
}

void CNoteJudging::Reset() {
    m_queues = {};
    m_nextToQueue = {};
    for (int lane = 0; lane < kLaneCount; ++lane)
        m_lastEvents[lane] = m_play.chart ? m_play.chart->GetFirstEvent(lane) : NoteEvent{};
}

uint32_t CNoteJudging::Now() {
    return LocalTime().Now();
}

// The fraction of the clock is cut off before subtracting: for a note at 480, 479.9 gives 1 but
// 480.9 gives 0.
int CNoteJudging::DeltaTo(int position, double at) {
    return std::abs(static_cast<int>(at) - position);
}

// A swapped note waits in the mirrored queue, 0 for 3 and 1 for 2, while its QueuedNote keeps its
// own lane. It must lie in lanes 0 to 3, as lane 4 would give queue -1.
int CNoteJudging::QueueOf(int lane, const NoteSlot& slot) const {
    constexpr int kLastArrowLane = 3;
    return m_play.marks.Of(slot.noteIndex).swapped ? kLastArrowLane - lane : lane;
}

std::optional<QueuedNote> CNoteJudging::TakeNearest(int queue, double at) {
    const auto note = m_queues.TakeNearest(queue, at);
    if (note) m_lastEvents[note->lane] = note->slot->event;
    return note;
}

void CNoteJudging::PlayKeySound(int lane) {
    // On the mat the notes sound by themselves.
    if (!m_play.setup.danceMat) m_samples.PlayNoteSample(m_lastEvents[lane]);
}

// The script can change m_bLucky during this call, which JudgePress checks for. Kelpo charts take
// precedence over the mat in choosing the input mode.
int CNoteJudging::GradeOf(int lane, int position, const NoteMark& mark, double at) {
    const int inputMode = m_play.setup.kelpoCharts ? 2 : m_play.setup.danceMat ? 0 : 1;
    return m_judge.ChoseJudgeResult(
        {DeltaTo(position, at), lane, mark.random, mark.randomUsed, m_play.showTime, inputMode}, m_bLucky);
}

void CNoteJudging::JudgePress(int queue, bool keySound, double at) {
    if (m_play.setup.IsLean() && !m_play.lean.AcceptsPresses()) return;
    if (keySound && m_queues.IsEmpty(queue)) return PlayKeySound(queue);
    const auto note = TakeNearest(queue, at);
    if (!note) return;

    NoteMark& mark = m_play.marks.Of(note->slot->noteIndex);
    const bool wasLucky = m_bLucky;
    const int grade = GradeOf(note->lane, note->position, mark, at);
    if (m_bLucky != wasLucky) PlayBonusSound();
    ApplyJudgeResult(grade, note->lane, note->slot->marks);

    // The grade has already been counted here. holdStart is a separate limit that decides whether
    // the hold begins, and a start outside it returns without a key sound.
    if (note->Kind() == NoteKind::LongStart) {
        const bool inTime = m_play.showTime || DeltaTo(note->position, at) <= m_play.setup.Thresholds().holdStart;
        if (!StartLongNote(*note, inTime, note->lane)) return;
    } else {
        // Only a perfect or a bad spends a random mark; a cool or a miss leaves it as it was.
        if (mark.random && !mark.randomUsed) {
            if (grade == NoteGrade::kPerfect) m_view.StartKeyFlash(note->lane);
            if (grade == NoteGrade::kPerfect || grade == NoteGrade::kBad) UseUp(mark);
        }
        // This must follow ApplyJudgeResult, since KeepGrade copies the lastGrade that
        // DispatchJudgeResult writes.
        KeepGrade(*note);
    }
    if (keySound) PlayKeySound(note->lane);
}

// A start without a record counts as begun, so the press still gets its key sound, but no hold is
// shown. A record set to Failed has its end graded as a miss in OnLongEndPassed.
bool CNoteJudging::StartLongNote(const QueuedNote& note, bool inTime, int anchor) {
    LongNoteRecord* record = m_play.longNotes.FindByStart(note.lane, note.position);
    if (!record) return true;
    record->state = inTime ? LongNoteState::Held : LongNoteState::Failed;
    if (inTime) m_view.StartHold(note.lane, anchor);
    return inTime;
}

void CNoteJudging::JudgeLaneRelease(int lane, double at) {
    if (m_play.setup.danceMat) return m_view.EndHold(lane);
    for (LongNoteRecord& record : m_play.longNotes.Records()) {
        // A roll ends the walk altogether, so held records are released only if they stand ahead
        // of the first roll.
        if (record.roll) break;
        if (record.lane != lane || record.state != LongNoteState::Held) continue;
        const int grade = GradeOf(lane, record.end, {.randomUsed = true}, at);
        ApplyJudgeResult(grade, lane);
        switch (grade) {
        case NoteGrade::kPerfect:
        case NoteGrade::kCool: record.state = LongNoteState::Completed; break;
        case NoteGrade::kBad: record.state = LongNoteState::Ended; break;
        case NoteGrade::kMiss:
        case NoteGrade::kFarOff: record.state = LongNoteState::Dropped; break;
        default: record.state = LongNoteState::Waiting;
        }
        if (record.state != LongNoteState::Completed) m_samples.PlayNoteSample(record.keyEvent);
        m_view.EndHold(lane);
    }
}

// The end tick itself still counts: a hold ending at 960 holds at 960 but not at 961.
bool CNoteJudging::IsHolding(int lane, int tick) const {
    const auto& records = m_play.longNotes.Records();
    return std::any_of(records.begin(), records.end(), [&](const LongNoteRecord& record) {
        return record.lane == lane && record.state == LongNoteState::Held && tick <= record.end;
    });
}

void CNoteJudging::AutoPlay(int tick, int lane, const NoteSlot& slot) {
    // Auto-play plays where the clock stands at the frame.
    const double at = m_play.clock.GetPosition();
    // A note met while the lane is held is taken for the hold's end, so it becomes a release
    // instead of a press.
    if (IsHolding(lane, tick)) JudgeLaneRelease(lane, at);
    else JudgePress(QueueOf(lane, slot), false, at);
}

void CNoteJudging::OnTick(int tick, int lane) {
    CheckPassedNote(tick, lane);
    QueueLaneNote(tick, lane);
}

void CNoteJudging::QueueLaneNote(int tick, int lane) {
    // The look-ahead jumps at the end of a shortened measure, before the clock does: no note is queued twice.
    const int position = m_play.clock.LookAhead(tick, m_play.setup.Thresholds().reach);
    if (position < m_nextToQueue[lane]) return;
    // One position is looked up per call, so a position that no look-ahead lands on is never
    // queued. After 500 the next allowed is 501, and a repeated 500 stops above.
    m_nextToQueue[lane] = position + 1;
    if (NoteSlot* slot = m_play.chart->EventAt(position, Channel::OfLane(lane)))
        m_queues.Add(QueueOf(lane, *slot), {position, lane, slot});
}

void CNoteJudging::CheckPassedNote(int tick, int lane) {
    // The extra 1 leaves a note open that is exactly the reach behind: with a reach of 60 at tick
    // 1000, notes up to 939 have passed and 940 can still be hit.
    const int passed = tick - m_play.setup.Thresholds().reach - 1;
    if (m_play.setup.IsLean()) {
        const NoteSlot* slot = m_play.chart->EventAt(passed, Channel::OfLane(lane));
        if (slot && slot->event.bits == CLeanBoard::kMarkerSample) m_play.lean.LeanStep();
    }
    while (const auto note = m_queues.TakePassed(lane, passed)) {
        NoteMark& mark = m_play.marks.Of(note->slot->noteIndex);
        // Such a note can't be missed: letting it pass counts as a perfect, and a plain one then
        // has its mark used up.
        if (mark.random || mark.prizeKind != 0) {
            ApplyJudgeResult(NoteGrade::kPerfect, lane);
            if (note->Kind() == NoteKind::Plain) UseUp(mark);
        } else if (note->Kind() == NoteKind::LongEnd) {
            OnLongEndPassed(*note);
        } else if (note->Kind() != NoteKind::LongStart) {
            OnPlainNotePassed(*note);
        } else if (LongNoteRecord* record = m_play.longNotes.FindByStart(lane, note->position)) {
            // Failed lets OnLongEndPassed grade the end too, so under the base rules, off the mat,
            // a long note that nobody presses costs two misses.
            record->state = LongNoteState::Failed;
            ApplyUnpressed(NoteGrade::kMiss, lane);
        }
    }
}

void CNoteJudging::OnLongEndPassed(const QueuedNote& note) {
    if (m_play.setup.danceMat) return m_view.EndHold(note.lane);
    LongNoteRecord* record = m_play.longNotes.FindByEnd(note.lane, note.position);
    // An end that a release has already graded must not count again, so only a note still held or
    // one whose start failed goes on.
    if (!record || (record->state != LongNoteState::Held && record->state != LongNoteState::Failed)) return;
    record->state = LongNoteState::Ended;
    ApplyJudgeResult(NoteGrade::kMiss, note.lane);
    m_view.EndHold(note.lane);
}

void CNoteJudging::OnPlainNotePassed(const QueuedNote& note) {
    if (!m_bLucky) {
        ApplyJudgeResult(NoteGrade::kMiss, note.lane);
        return KeepGrade(note);
    }
    ApplyUnpressed(NoteGrade::kPerfect, note.lane);
    PlayBonusSound();
    if (m_play.setup.IsLean() || m_play.setup.playMode == PlayMode::Drum) m_view.StartHit(note.lane);
    UseUp(m_play.marks.Of(note.slot->noteIndex));
}

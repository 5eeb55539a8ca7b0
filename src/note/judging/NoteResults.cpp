// What follows from a grade: events, the tally, pictures and sounds.

#include "data/room/RoomData.h"
#include "note/judging/NoteJudging.h"
#include "sound/PlaySE.h"

// The bubble rule comes first so that the events, the gems and the tally all see the grade it
// leaves. The caller's own copy stays as the script gave it.
void CNoteJudging::ApplyJudgeResult(int grade, int lane, const NoteMarkValues& marks) {
    if (m_play.setup.kelpoCharts) ApplyBubbleRule(grade);
    DispatchJudgeResult(grade, lane, marks);
    if (m_play.setup.roomKind == RoomMode::GemBattle) m_play.gems.OnJudged(lane, grade, marks.a);
    CountGrade(grade, lane);
}

void CNoteJudging::ApplyBubbleRule(int& grade) {
    constexpr int kMaxBubbles = 5;
    constexpr int kStreakForBubble = 16;
    if (grade == NoteGrade::kBad && m_play.bubbles > 0) {
        --m_play.bubbles;
        grade = NoteGrade::kPerfect;
    }
    if (grade >= NoteGrade::kMiss && grade <= NoteGrade::kCool) m_nBubbleStreak = 0;
    // Only a perfect below five bubbles advances the streak. A bad saved by a bubble counts too:
    // with 2 bubbles and a streak of 15 it spends one, makes 16 and earns it back.
    if (grade == NoteGrade::kPerfect && m_play.bubbles < kMaxBubbles && ++m_nBubbleStreak == kStreakForBubble) {
        ++m_play.bubbles;
        m_nBubbleStreak = 0;
    }
}

void CNoteJudging::DispatchJudgeResult(int grade, int lane, const NoteMarkValues& marks) {
    // A script that gave no grade has nothing to tell the screen.
    if (m_play.state != NotePlayState::Replaying && grade != CJudge::kNoGrade) {
        if (m_play.setup.playMode == PlayMode::MoveUp && lane == kMoveUpLineLane)
            m_events.OnMoveUpLine.Invoke(m_play.clock.GetCurrentMeasure(), grade);
        else m_events.OnJudgeResult.Invoke(grade);
        if (grade == NoteGrade::kCool || grade == NoteGrade::kPerfect) FireMarkEvents(marks);
    }
    // Stored even in a replay or without a grade, because KeepGrade reads it afterwards.
    m_play.lanes[lane].lastGrade = grade;
}

// Mark values count from 1 and 0 means none, so a 3 goes out as index 2. G is the exception and is
// sent as it stands.
void CNoteJudging::FireMarkEvents(const NoteMarkValues& marks) {
    const auto fire = [&](NoteMarkKind kind, int mark) {
        if (mark != 0) m_events.OnMark(kind).Invoke(mark - 1);
    };
    const NoteSetup& setup = m_play.setup;
    if (setup.roomKind == RoomMode::PetDance || setup.roomKind == RoomMode::Battle) fire(NoteMarkKind::A, marks.a);
    fire(NoteMarkKind::B, marks.b);
    fire(NoteMarkKind::C, marks.c);
    fire(NoteMarkKind::D, marks.d);
    if (setup.events.firstPrize) fire(NoteMarkKind::E, marks.e);
    if (setup.events.eventMark) fire(NoteMarkKind::F, marks.f);
    if (marks.g != 0 && CRoomData::Get().GetPrizeState() != CRoomData::kPrizesCleared)
        m_events.OnMark(NoteMarkKind::G).Invoke(marks.g);
}

// A bad and a miss both end the run, but of the two only a bad stamps the lane's flash. A grade
// outside the cases changes nothing.
void CNoteJudging::CountGrade(int grade, int lane) {
    NoteTally& tally = m_play.tally;
    switch (grade) {
    case NoteGrade::kPerfect:
    case NoteGrade::kCool:
        ExtendRun();
        ++(grade == NoteGrade::kPerfect ? tally.perfects : tally.cools);
        ShowText(grade == NoteGrade::kPerfect ? JudgeText::Perfect : JudgeText::Cool);
        m_view.StartHit(lane);
        m_play.lanes[lane].flashStamp = Now();
        break;
    case NoteGrade::kBad:
        BreakRun();
        ++tally.bads;
        ShowText(JudgeText::Bad);
        m_play.lanes[lane].flashStamp = Now();
        break;
    case NoteGrade::kMiss:
    case NoteGrade::kFarOff:
        BreakRun();
        ++tally.misses;
        ShowText(JudgeText::Miss);
        m_play.missStamp = Now();
        break;
    default: break;
    }
}

void CNoteJudging::ExtendRun() {
    // The first hit of a run makes no combo, so the combo is one less than the run: 101 hits in a
    // row give a combo of 100.
    if (++m_play.tally.run < 2) return;
    const int combo = ++m_play.tally.combo;
    m_view.StartCombo(FramePeriod(), combo);
    PlayComboVoice(combo);
}

void CNoteJudging::PlayComboVoice(int combo) {
    constexpr int kCombosPerVoice = 100;
    // Combos of 100 to 500 map to voices 0 to 4. Below 100 the result is -1, which the cast turns
    // into a huge index that fails the size test, as 600 and up do.
    const auto voice = static_cast<size_t>(combo / kCombosPerVoice - 1);
    if (combo % kCombosPerVoice == 0 && voice < m_comboVoices.size()) m_comboVoices[voice].Resume();
}

void CNoteJudging::BreakRun() {
    m_play.tally.run = 0;
    m_play.tally.combo = 0;
    m_view.ClearCombo();
}

int CNoteJudging::FramePeriod() const {
    const float bpm = m_play.chart->GetHeader().bpm;
    // The chart's length in whole seconds at four beats a measure, divided by 9: 80 measures at
    // 120 bpm last 160 seconds and give 17. A tempo below 1 gives 0 instead of being divided by. A
    // chart must be loaded.
    return bpm >= 1 ? static_cast<int>(m_play.chart->GetMeasureCount() * 4 * 60.0 / bpm) / 9 : 0;
}

void CNoteJudging::PlayBonusSound() const {
    constexpr std::pair<int32_t, int> kSounds[] = {{1000003, 128}, {1000009, 130}, {1000010, 131}};
    for (const auto& [code, sound] : kSounds) {
        if (code == m_play.setup.bonusItem.code) PlaySE(sound);
    }
}

// How the base controller judges a bar and moves the level.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "net/Msg.h"
#include "net/msg/KeySeq.h"
#include "note/keyseq/VQPlay.h"
#include "note/script/Judge.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kLevelUpSound = 226;
// Free style points that end the first and the second stage: four bars of grade 0, at 5 points
// each, reach 20, and six reach 30.
constexpr int32_t kFirstFreeThreshold = 20, kSecondFreeThreshold = 30;

}  // namespace

// Judge takes this copy before it changes anything, because the report must carry the flags,
// points and level with which the bar began.
CVQPlay::JudgeStart CVQPlay::RememberStart() const {
    return {m_bFreeStyle2, m_bFinishPending, m_bFreeStyle, m_nFreePoints, m_nLevel};
}

float CVQPlay::JudgeWeight(int grade) const {
    constexpr float kWeights[] = {0, 0.01f, 0.05f, 0.15f, 0.78f};
    // The clamp keeps the index inside the table. The sign tells the half of the press: grade 3
    // gives 0.15, or -0.15 in the second half.
    const float weight = kWeights[std::clamp(grade, 0, kMissGrade)];
    return PressedInSecondHalf() ? -weight : weight;
}

VQBarFields CVQPlay::MakeReport(const JudgeStart& start, int32_t reportedIndex, int32_t danceIndex, int grade) const {
    VQBarFields report;
    report.slot = static_cast<uint8_t>(m_nOwnSlot);
    report.freeStyle2 = start.freeStyle2;
    report.finishPending = start.finishPending;
    report.freeStyle = start.freeStyle;
    report.freePoints = static_cast<uint8_t>(start.freePoints);
    report.level = static_cast<uint8_t>(std::min(m_nLevel, 11));
    report.reportedIndex = static_cast<int16_t>(reportedIndex);
    // On a bar that began with the finish pending, the index is folded to 0, 1 or 2: -4 becomes 1.
    report.danceIndex = static_cast<int16_t>(start.finishPending ? std::abs(danceIndex) % 3 : danceIndex);
    report.levelBefore = static_cast<uint8_t>(start.level);
    report.grade = static_cast<uint8_t>(grade);
    report.halfBar = static_cast<uint16_t>(m_nHalfBar);
    report.combo = m_byCombo;
    report.switchA = IsSwitchedOn(m_pSequence->GetSwitchA());
    report.switchB = IsSwitchedOn(m_pSequence->GetSwitchB()) && !start.freeStyle;
    report.weight = JudgeWeight(grade);
    return report;
}

uint16_t CVQPlay::TypedRowWord() const {
    // The typed count goes in the high byte and the row in the low one: 3 keys typed on row 1 give
    // 0x0301.
    return static_cast<uint16_t>(m_pBoard->GetTypedCount() << 8 | m_pBoard->FindTypedRow());
}

void CVQPlay::PlayLevelUpSound() const {
    PlaySE(kLevelUpSound);
}

void CVQPlay::Judge() {
    if (m_bStopped) return;
    const JudgeStart start = RememberStart();
    int32_t index = m_pSequence->GetResult();
    if (m_pJudge->IsInvalidIndex(index)) m_pJudge->SetMiss();
    // From here two indexes go separate ways: `index` tells the generator where to go on, while
    // `out` is kept for the own slot and the report. Only OnFailed changes `out`.
    int32_t out = index;
    const bool finish = CheckFinishIndex(index);

    if (start.finishPending) {
        // A finish goes on only with grade 0 and until the try count is 2. Otherwise m_bFailed
        // sends even a bar that is no miss through OnFailed below, which lowers the level.
        if (m_pJudge->GetCurrentJudge() != 0 || m_pSequence->GetFinishTries() == 2 || m_pJudge->IsMiss()) {
            SetFreeStyle(false);
            m_bFailed = true;
            m_nFreePoints = 0;
            m_pSequence->SetFinishTries(-1);
        } else {
            SetInputHold(4);
        }
    }
    if (!m_pJudge->IsMiss() && !m_bFailed) {
        LevelUp(index);
        OnFreeStyleStep(index);
    } else {
        OnFailed(index, out, finish);
    }
    // Anything less than perfect starts the combo again from 0; the byte wraps, so 255 is followed
    // by 0 too.
    m_byCombo = m_pJudge->IsPerfect() ? static_cast<uint8_t>(m_byCombo + 1) : 0;
    // Read only now, since OnFailed may have turned the grade into a miss.
    const int grade = m_pJudge->GetCurrentJudge();
    m_evJudged.Invoke(grade, m_byCombo, TypedRowWord());
    if (start.finishPending && !m_pJudge->IsMiss()) m_evFinishDone.Invoke(start.finishPending);
    OnJudgedHook();

    // In free style outside a finish run the generator is told of a free choice instead of the
    // bar's index.
    const int32_t reported = m_pSequence->GetFinishTries() == -1 && m_bFreeStyle ? VQResult::kFreeChoice : index;
    m_pSequence->Next(reported, m_nLevel);
    if (IsPlayerSlot()) m_aIdxBySlot[static_cast<size_t>(m_nOwnSlot)] = static_cast<int16_t>(out);
    m_pSequence->SetLimit(std::min(m_nLevel, 11));
    const VQBarReport report{MakeReport(start, reported, out, grade)};
    m_send(report);
    // One judgement per window: a second Space finds the bar disarmed until Update arms it again
    // at the next half-bar.
    m_bArmed = false;
    m_bJudged = true;
    m_evLevelShown.Invoke(static_cast<uint8_t>(m_nLevel), static_cast<uint16_t>(m_bFreeStyle << 8 | m_bFinishPending),
                          m_fProgTo);
    m_pSequence->ClearTyped();
}

bool CVQPlay::CheckFinishIndex(int32_t index) {
    if (!CVQSequence::IsFinishIndex(index) || m_pJudge->IsMiss()) return false;
    m_nDancePhase = 2;
    SetInputHold(4);
    return true;
}

// Outside free style the index is saved under the level just passed, before the rise, so that a
// later drop can resume from it. Rising from 6 to 7 fills entry 6. OnFreeStyleStep runs next and
// may set the level back.
void CVQPlay::LevelUp(int32_t& index) {
    if (!m_bFreeStyle) m_aSavedIdx[static_cast<size_t>(m_nLevel)] = index;
    if (m_nLevel < kMaxLevel) ++m_nLevel;
    if (m_nLevel >= 7) {
        m_nDancePhase = 1;
        SetInputHold(1);
        if (!m_bFreeStyle) PlayLevelUpSound();
    }
    if (m_bFinishPending) {
        m_nDancePhase = 2;
        SetInputHold(4);
    }
}

// A glide that has run its 170 ms becomes the new start: after one to 0.25, a target of 0.4 runs
// from 0.25 to 0.4. Sooner than that, the old start is kept.
void CVQPlay::StartProgress(float target) {
    if (LocalTime().Now() - m_dwProgStart > 170) m_fProgFrom = m_fProgTo;
    m_fProgTo = target;
    m_dwProgStart = LocalTime().Now();
}

// Works on the level that LevelUp has already raised. Passing 7 gives 8, which opens the first
// stage and returns to 7; 20 points then close it at 8. Passing 9 gives 10, which opens the second
// stage at 9. The early returns skip the level-up sound.
void CVQPlay::OnFreeStyleStep(int32_t& index) {
    if (m_bFreeStyle) {
        // Points stand still during a finish run, so they remain at the threshold or above and
        // each further success reaches the finish branch again.
        if (m_pSequence->GetFinishTries() == -1) {
            constexpr int32_t kPoints[] = {5, 2, 1, -1, 0};
            m_nFreePoints = std::max(0, m_nFreePoints + kPoints[std::clamp(m_pJudge->GetCurrentJudge(), 0, 4)]);
        }
        const int32_t points = m_nFreePoints;
        if (points < kFirstFreeThreshold && !m_bFreeStyle2) {
            StartProgress(static_cast<float>(points) / kFirstFreeThreshold);
            m_nLevel = 7;
            return;
        }
        if (m_bFreeStyle2 && points >= kSecondFreeThreshold) {
            m_bFinishPending = true;
            m_nLevel = 9;
            index = VQResult::kFinish;
            m_pSequence->SetFinishTries(m_pSequence->GetFinishTries() + 1);
            return;
        }
        if (m_bFreeStyle2) {
            StartProgress(static_cast<float>(points) / kSecondFreeThreshold);
            m_nLevel = 9;
            return;
        }
        SetFreeStyle(false);
        m_nFreePoints = 0;
        m_nLevel = 8;
    } else if (m_nLevel == 8 || m_nLevel == 10) {
        const bool second = m_nLevel == 10;
        m_nLevel = second ? 9 : 7;
        SetFreeStyle(true);
        m_evFreeStyle.Invoke(second ? 2 : 1);
        m_bFreeStyle2 = second;
        m_pSequence->SetHighSpecial(second);
        m_nFreePoints = 0;
        StartProgress(0);
    } else {
        m_nFreePoints = 0;
        StartProgress(0);
        return;
    }
    PlayLevelUpSound();
}

void CVQPlay::OnFailed(int32_t& index, int32_t& out, bool /*finish*/) {
    // The grade and `out` survive only when Judge ended a finish on a bar that was no miss. The
    // peek must come before DropLevel, which changes the level both depend on.
    if (!m_bFailed || index == VQResult::kNone || m_pJudge->IsMiss()) {
        m_pJudge->SetMiss();
        out = PeekDropLevel();
    }
    if (m_nDancePhase != 2 && !m_pJudge->IsMiss() && m_nLevel >= 6) {
        m_nDancePhase = 1;
        SetInputHold(1);
    }
    index = DropLevel();
    m_bFailed = false;
    SetFreeStyle(false);
    m_pSequence->SetHighSpecial(m_bFreeStyle2);
}

namespace {

/// Where a failed bar leads: the new level, the index from which the generator goes on and the one that the dancer
/// falls back to.
struct Drop {
    int32_t level;
    size_t continueFrom, fallBackTo;
    bool clearsFinish = false;
};

// The phase is 0 outside free style, 1 or 2 in its stages. The order matters: at level 9 a pending
// finish drops to 6 only if the phase is not 2, as the rows above lead to 5. Other levels have no
// landing place.
std::optional<Drop> DropOf(int32_t level, int phase, bool finishPending) {
    if (level == 7 && phase == 1) return Drop{4, 3, 4};
    if ((level == 8 || level == 9) && phase == 0 && !finishPending) return Drop{5, 4, 5};
    if (level == 9 && phase == 2) return Drop{5, 4, 5};
    if (level == 9 && finishPending) return Drop{6, 5, 6, true};
    return std::nullopt;
}

}  // namespace

// Without a landing place the level restarts at 1 with no index. Otherwise level 7 in the first
// stage falls to 4 and goes on from the index saved on passing 3. The cast keeps the result within
// 0 to 65535.
int32_t CVQPlay::DropLevel() {
    const int phase = !m_bFreeStyle ? 0 : m_bFreeStyle2 ? 2 : 1;
    const std::optional<Drop> drop = DropOf(m_nLevel, phase, m_bFinishPending);
    if (!drop) {
        m_nLevel = 1;
        return VQResult::kNone;
    }
    m_nLevel = drop->level;
    if (drop->clearsFinish) m_bFinishPending = false;
    return static_cast<uint16_t>(m_aSavedIdx[drop->continueFrom]);
}

// Applies the same rule without changing state, but gives the index saved at the new level rather
// than the one below it.
int32_t CVQPlay::PeekDropLevel() const {
    const int phase = !m_bFreeStyle ? 0 : m_bFreeStyle2 ? 2 : 1;
    const std::optional<Drop> drop = DropOf(m_nLevel, phase, m_bFinishPending);
    return drop ? static_cast<uint16_t>(m_aSavedIdx[drop->fallBackTo]) : VQResult::kNone;
}

void CVQPlay::CheckMiss() {
    // m_nCurJudge still holds the grade from the end of the last frame, so this acts only when the
    // judge has newly turned to a miss. Phase 0 then lets Update count the hold down.
    if (!IsPlayerSlot() || !m_pJudge->IsMiss() || m_nCurJudge == kMissGrade) return;
    if (m_nDancePhase == 2) {
        m_nDancePhase = 0;
        SetInputHold(4);
    } else if (m_nDancePhase == 1) {
        m_nDancePhase = 0;
        SetInputHold(1);
    }
}

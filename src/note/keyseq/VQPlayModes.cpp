/*
 * Turns one judged bar after another into levels, offered sequences, reports and screen events, by
 * rules that differ per game mode. In the counted modes the frame step arms a judgement at the
 * half-bar and hands a Space press, or a bar that ran out, to the mode's judging method. That
 * method first captures the state the bar began with, then changes level and generator, then
 * reports from the captured state. The input hold, the miss mark and the count of bars at the
 * level carry over from bar to bar and link judging to drawing.
 */
#include "note/keyseq/VQPlayModes.h"

#include <cstdlib>

#include "data/room/RoomData.h"
#include "net/Msg.h"
#include "net/msg/KeySeq.h"
#include "note/script/Judge.h"
#include "sound/PlaySE.h"

namespace {

constexpr int kCrazySound = 255;
constexpr int32_t kCrazyLevel = 10, kTopLevel = 11;

/// Free-mode points to the next level, from level 6 to 9.
int32_t FreeThreshold(int32_t level) {
    constexpr int32_t kThresholds[] = {15, 20, 25, 30};
    return kThresholds[std::clamp(level, 6, 9) - 6];
}

/// The level board's second value in the counted modes: the share of the bars that the level needs.
float CountShare(int32_t level, int32_t bars) {
    if (level <= 1) return 1;
    const int32_t needed = level <= 5 ? level - 1 : 5;
    return static_cast<float>(bars) / static_cast<float>(needed);
}

}  // namespace

// Several modes share a class, so the class alone does not settle the rules: CVQPlaySync still
// picks its starting level from the mode given to Setup, which must therefore be the same mode as
// here.
std::unique_ptr<CVQPlay> CreateVQPlay(int mode, std::span<const StepInfoRow> picked, std::unique_ptr<CVQBoard> board) {
    switch (mode) {
    case 1: return std::make_unique<CVQPlayFree>(picked, std::move(board));
    case 2:
    case 3:
    case 4: return std::make_unique<CVQPlaySync>(picked, std::move(board));
    case 5:
    case 6: return std::make_unique<CVQPlayCrazy>(picked, std::move(board));
    case 7:
    case 8: return std::make_unique<CVQPlayPet>(picked, std::move(board));
    case 9: return std::make_unique<CVQPlayFamily>(picked, std::move(board));
    default: return std::make_unique<CVQPlayNormal>(picked, std::move(board));
    }
}

std::unique_ptr<CVQPlay> CreateVQReplayPlay(int mode, std::span<const StepInfoRow> picked,
                                            std::unique_ptr<CVQBoard> board) {
    constexpr int kFamilyMode = 9;
    return CreateVQPlay(mode == kFamilyMode ? 0 : mode, picked, std::move(board));
}

// Normal.

void CVQPlayNormal::BarStep() {
    FeedTyped();
    // A finishing move that is not pressed is lost.
    if (m_nInputHold == 0 && !m_bJudged && m_nCurJudge != kMissGrade && m_pJudge->IsMiss() && m_bFinishPending) Judge();
}

// The used steps are cleared before the base class drops the level, so whatever it offers next is
// chosen with both sets of steps free again.
int32_t CVQPlayNormal::DropLevel() {
    m_pSequence->ResetUsedSteps(CVQStepTable::kBoth);
    return CVQPlay::DropLevel();
}

// What the counted modes share.

void CVQPlayCounted::Setup(int mode, uint32_t seed) {
    // Must come first: the base call makes the generator that the derived classes use straight
    // after this method.
    CVQPlay::Setup(mode, seed);
    // Update refuses a press whose half-bar equals this value, so it starts at -1 to leave
    // half-bar 0 open to judgement.
    m_nLastJudgedHalfBar = -1;
    m_bFirstMissSeen = m_bAnyJudged = m_bMissMark = false;
    m_nBarsAtLevel = 0;
}

// Call it after the base Setup, since it needs the generator. The limit is set before the first
// Next so that the first offer already obeys it. A replay takes only the level, because its rows
// come from the recording.
void CVQPlayCounted::StartAt(int32_t level) {
    m_nLevel = level;
    if (m_bReplay) return;
    m_pSequence->Reset(m_dwSeed);
    m_pSequence->SetLimit(level);
    m_pSequence->Next(VQResult::kNone, level);
    m_pSequence->ClearTyped();
}

void CVQPlayCounted::Update() {
    Frame frame;
    if (!BeginFrame(frame)) return;
    const float phase = m_fPhase;
    // CrossedBar compares with m_fPhasePrev, so that field may be renewed only after this test. A
    // previous phase of 0.98 and a current one of 0.02 mean that a bar was crossed.
    if (CrossedBar(phase)) {
        if (m_nInputHold > 0) {
            // Keys typed while input was held are thrown away at each bar, so they cannot count
            // towards the sequence that appears when the hold ends.
            m_mapKeys.clear();
            --m_nInputHold;
        }
        // Runs after the countdown, so a mode's hook sees the hold that is valid for the new bar.
        // The Crazy steps depend on this.
        OnBarStart();
    }
    // While a missed bar's mark and a hold are both in force, neither Space nor arrows get
    // through.
    if (m_bMissMark && m_nInputHold != 0) {
        frame.space = false;
        m_mapKeys.clear();
    }
    if (CrossedHalfBar(phase)) {
        // Arming happens once per half-bar crossing, and m_bJudged is cleared only together with
        // it. One armed window therefore gives at most one judgement, and a held or finished bar
        // stays closed.
        const bool arm = m_nInputHold == 0 && IsPlayerSlot() && (ArmsAfterLastBar() || m_nBar <= m_nLastBar);
        m_bArmed = arm;
        if (arm) m_bJudged = false;
    }
    m_fPhasePrev = phase;
    // The half-bar comparison stops a second press from being judged in the half-bar of the last
    // judgement. The first bar is never judged, since the bar index must be above m_nFirstBar.
    // This runs before the bar step, so that a bar settled by a press is already marked as judged
    // when BarStep looks for misses.
    if (!m_bJudged && frame.space && m_nHalfBar != m_nLastJudgedHalfBar && m_nInputHold == 0 && m_bArmed &&
        m_nBar > m_nFirstBar && !m_bStopped) {
        JudgeOwn();
    }
    if (m_nBar < m_nFirstBar) {
        m_bArmed = false;
    } else if (m_nBar == m_nFirstBar) {
        OnFirstBar();
        m_bArmed = false;
    } else {
        RunBarStep();
    }
    if (IsPlayerSlot() && m_nBar <= m_nLastBar && m_dwPlayStart != 0) Draw(phase);
    EndFrame();
}

// Once one judgement has been made, missed bars count for a lone player too. A Space press does
// not pass through this test, so it is what gets a lone player started.
bool CVQPlayCounted::JudgesMissedBar() const {
    // Alone in a room, the song may begin before the player does.
    return CRoomData::Get().CountPlayers() != 1 || m_bAnyJudged;
}

void CVQPlayCounted::BarStep() {
    FeedTyped();
    if (m_nInputHold != 0 || m_bJudged || m_nCurJudge == kMissGrade || !m_pJudge->IsMiss()) return;
    // The first bar that runs out is forgiven: it only disarms and sets the flag, with no grade,
    // report or level change. Later ones are judged as misses.
    if (!m_bFirstMissSeen) {
        m_bArmed = false;
        m_bFirstMissSeen = true;
    } else if (JudgesMissedBar() && !m_bStopped) {
        JudgeOwn();
    }
}

// Each judging method calls this before it changes anything, because the reports need the level
// and the finish flag as they were. It also closes the bar by setting m_bJudged and the half-bar
// index, so neither another press nor the miss check can judge it again.
CVQPlayCounted::Reading CVQPlayCounted::Read() {
    Reading reading{.start = RememberStart(), .index = m_pSequence->GetResult()};
    reading.grade = m_pJudge->GetCurrentJudge();
    // An index the judge does not accept is graded as a miss, however well the press was timed.
    if (m_pJudge->IsInvalidIndex(reading.index)) reading.grade = m_pJudge->SetMiss();
    m_nLastJudgedHalfBar = m_nHalfBar;
    m_bJudged = true;
    m_bArmed = false;
    return reading;
}

void CVQPlayCounted::Report(const Reading& reading, VQBarFields report) {
    // The level may have risen by now, so the report takes the one the bar was played at. A bar
    // that lifts the player from 6 to 7 is reported as level 6.
    report.level = static_cast<uint8_t>(reading.start.level);
    m_send(VQBarReport{report});
    m_evJudged.Invoke(reading.grade, m_byCombo, TypedRowWord());
    if (reading.start.finishPending && !m_pJudge->IsMiss()) m_evFinishDone.Invoke(1);
    OnJudgedHook();
}

// Call it after the level and flags have been updated, as it passes them on both to the generator
// and to the screen. It also records that a judgement was made, which JudgesMissedBar reads.
void CVQPlayCounted::ShowLevel() {
    m_pSequence->SetLimit(m_nLevel);
    m_pSequence->ClearTyped();
    m_bAnyJudged = true;
    // The state word holds free style in bit 8 and the pending finish in bit 0: 256 is free style
    // alone, 1 a finish alone.
    m_evLevelShown.Invoke(static_cast<uint8_t>(m_nLevel), static_cast<uint16_t>(m_bFreeStyle << 8 | m_bFinishPending),
                          m_fProgTo);
}

// Used when a finish has been played. It leaves m_bFinishPending alone, so each caller has to
// clear that itself.
void CVQPlayCounted::BackToLevelSix() {
    m_nLevel = 6;
    m_nBarsAtLevel = 0;
    m_pSequence->Next(0, 6);
    HoldAfter(4);
}

// The caller must already have counted the current bar. Level 3 needs three bars: counts 1 and 2
// only draw a new sequence, and count 3 moves to level 4. Level 9 does not rise but makes a finish
// pending and stays at 9, and only then is true returned. The grade has no part in rising, so
// missed bars count as well.
bool CVQPlayCounted::RiseByCount(int32_t sixOn, int32_t nineOn, int32_t index) {
    const int32_t level = m_nLevel;
    const int32_t needed = level <= 4 ? level : level == 5 ? 5 : level <= 8 ? sixOn : nineOn;
    if (m_nBarsAtLevel < needed) {
        m_pSequence->Next(index, m_nLevel);
        return false;
    }
    m_nBarsAtLevel = 0;
    // Worked out from the level before the rise, so the sound starts with the step from 5 to 6 and
    // is left out when the bar was missed.
    const bool sound = level >= 5 && !m_pJudge->IsMiss();
    if (level == 9) {
        m_bFinishPending = true;
        m_pSequence->Next(VQResult::kFinish, 9);
    } else {
        ++m_nLevel;
        m_pSequence->Next(index, m_nLevel);
    }
    if (sound) PlayLevelUpSound();
    return level == 9;
}

float CVQPlayCounted::CountedProgress() const {
    return m_bReplay ? m_fReplayProgress : GetProgressValue();
}

void CVQPlayCounted::DrawCounted(float phase, float secondValue, bool drawRows) {
    m_pBoard->BeginDraw();
    DrawCountdown();
    if (!m_bReplay && !IsPlayerSlot()) return;
    DrawBeforeRows(phase);
    // ShowRows is called only when the rows may be seen. After a miss the marked bar runs without
    // rows.
    if (drawRows && !m_bMissMark) {
        if (ShowRows()) DrawOffer();
    } else if (!m_bReplay) {
        // Rows that the turn or the miss mark hides are hidden in the replay too.
        m_bRowsShown = false;
    }
    // The bar count behind the share advances only through judging, so a replay gets a full share
    // instead.
    DrawLevelBoard(m_bReplay ? 1.0f : secondValue);
    m_pBoard->DrawTimingBar(phase);
    m_pBoard->EndDraw();
}

void CVQPlayCounted::DrawLevelBoard(float share) {
    m_pBoard->DrawLevel(m_bFreeStyle, m_nLevel, CountedProgress(), m_bFinishPending, share);
    m_pBoard->DrawChance(static_cast<uint8_t>(m_pSequence->GetSwitchB()));
}

// Free.

void CVQPlayFree::Setup(int mode, uint32_t seed) {
    CVQPlayCounted::Setup(mode, seed);
    m_nLevel = 6;
    m_bFreeStyle = true;
    m_fFreeProgress = 0;
    if (m_bReplay) return;
    m_pSequence->Reset(seed);
    m_pSequence->SetLimit(6);
    m_pSequence->Next(VQResult::kFreeChoice, 6);
    m_pSequence->ClearTyped();
}

void CVQPlayFree::JudgeOwn() {
    const Reading reading = Read();
    const int grade = reading.grade;
    CountCombo(grade);
    // Starts free choice again at the given level, with the used steps released first so that they
    // can be offered again.
    const auto restart = [this](int32_t level) {
        m_nLevel = level;
        m_pSequence->ResetUsedSteps(CVQStepTable::kBoth);
        m_pSequence->Next(VQResult::kFreeChoice, level);
    };
    if (m_pJudge->IsMiss()) {
        // A miss costs more than points: levels 6 to 8 fall back to 6, and level 9 to 7.
        restart(m_nLevel <= 8 ? 6 : 7);
        m_nFreePoints = 0;
        m_fFreeProgress = 0;
        m_bFinishPending = false;
        m_bFreeStyle = true;
        HoldAfter(1);
    } else if (m_bFinishPending) {
        // Only grade 0 earns another finishing move. With the tries starting at 0, the first two
        // such grades raise them to 1 and 2 and the third ends the run. Ending it leads to level 7
        // with no points, whatever the grade.
        if (m_pSequence->GetFinishTries() == 2 || grade != 0) {
            restart(7);
            HoldAfter(4);
            m_bFreeStyle = true;
            m_bFinishPending = false;
            m_pSequence->SetFinishTries(0);
            m_nFreePoints = 0;
        } else {
            m_pSequence->SetFinishTries(m_pSequence->GetFinishTries() + 1);
            m_pSequence->Next(VQResult::kFinish, m_nLevel);
            HoldAfter(4);
            m_bFinishPending = true;
        }
    } else {
        constexpr int32_t kPoints[] = {5, 2, 1, -2, 0};
        // Points never fall below 0: grade 3 with 1 point leaves 0, not -1.
        m_nFreePoints = std::max(0, m_nFreePoints + kPoints[std::clamp(grade, 0, kMissGrade)]);
        const int32_t threshold = FreeThreshold(m_nLevel);
        // At level 6 the threshold is 15. With 12 points, grade 1 gives 14 and a gauge of 14/15.
        // With 13 points, grade 0 gives 18 and raises the level, and the 3 points over are
        // dropped.
        if (m_nFreePoints < threshold) {
            m_fFreeProgress = static_cast<float>(m_nFreePoints) / static_cast<float>(threshold);
            m_bFreeStyle = true;
            m_bFinishPending = false;
            m_pSequence->Next(VQResult::kFreeChoice, m_nLevel);
        } else if (m_nLevel < 9) {
            m_nFreePoints = 0;
            ++m_nLevel;
            m_fFreeProgress = 0;
            m_bFreeStyle = true;
            m_bFinishPending = false;
            PlayLevelUpSound();
            m_pSequence->Next(VQResult::kFreeChoice, m_nLevel);
        } else {
            // Level 9 is the last one here: a full gauge leaves free style for the finishing move
            // and the level stays at 9.
            m_bFreeStyle = false;
            m_bFinishPending = true;
            m_nFreePoints = 0;
            m_fFreeProgress = 0;
            m_pSequence->Next(VQResult::kFinish, 9);
            PlayLevelUpSound();
        }
        HoldAfter(1);
    }
    // Built from the captured start, since the level and flags have already moved on. CountCombo
    // has to run before this point, because Report passes the new combo to the screen.
    VQBarFields report = MakeReport(reading.start, reading.index, reading.index, grade);
    if (reading.start.freeStyle) report.switchB = 0;
    Report(reading, report);
    m_pSequence->SetLimit(m_nLevel);
    m_pSequence->ClearTyped();
    m_bAnyJudged = true;
    // ShowLevel is not used here because the progress sent is the point gauge, not the eased
    // target m_fProgTo.
    m_evLevelShown.Invoke(static_cast<uint8_t>(m_nLevel), static_cast<uint16_t>(m_bFreeStyle << 8 | m_bFinishPending),
                          m_fFreeProgress);
}

void CVQPlayFree::Draw(float phase) {
    m_pBoard->BeginDraw();
    DrawCountdown();
    if (!m_bReplay && !IsPlayerSlot()) return;
    if (ShowRows())
        DrawRows(m_vecRows.empty() ? CVQBoard::kShownRows : static_cast<int>(m_vecRows.size()), m_bFinishPending);
    m_pBoard->DrawKeySet(static_cast<uint8_t>(m_pSequence->GetSwitchA()));
    m_pBoard->DrawFreeLevel(m_nLevel, m_fFreeProgress, m_bFinishPending);
    m_pBoard->DrawTimingBar(phase);
    m_pBoard->EndDraw();
}

// Sync.

void CVQPlaySync::Setup(int mode, uint32_t seed) {
    CVQPlayCounted::Setup(mode, seed);
    // Mode 4 skips the learning levels and starts at 6.
    StartAt(mode == 4 ? 6 : 1);
}

// The mark is read before anything changes it, since it decides what is sent. A marked bar still
// counts towards the level, but sends only the short report and leaves the combo as it was.
void CVQPlaySync::JudgeCounted(int32_t nineOn) {
    const Reading reading = Read();
    const bool marked = m_bMissMark;
    ++m_nBarsAtLevel;
    if (reading.start.finishPending) {
        BackToLevelSix();
        m_bFinishPending = false;
    } else {
        const int32_t levelBefore = m_nLevel;
        RiseByCount(6, nineOn, reading.index);
        // Uses the level before the rise, so the bar that lifts the player from 5 to 6 still goes
        // on without an extra bar of hold.
        HoldAfter(levelBefore >= 6 ? 1 : 0);
    }
    if (marked) {
        m_send(VQMissedBarReport{});
    } else {
        CountCombo(reading.grade);
        VQBarFields report = MakeReport(reading.start, reading.index, reading.index, reading.grade);
        report.switchA = m_nMode == 3 || m_nMode == 4;
        report.switchB = IsSwitchedOn(m_pSequence->GetSwitchB());
        Report(reading, report);
    }
    // The mark lasts for one judged bar. In a row of three misses the first sets it, the second
    // clears it and the third sets it again.
    m_bMissMark = reading.grade == kMissGrade && !marked;
    ShowLevel();
}

void CVQPlaySync::Draw(float phase) {
    if (m_bStopped) {
        m_pBoard->BeginDraw();
        DrawCountdown();
        return;
    }
    DrawCounted(phase, CountShare(m_nLevel, m_nBarsAtLevel), true);
}

// Crazy.

void CVQPlayCrazy::Setup(int mode, uint32_t seed) {
    CVQPlayCounted::Setup(mode, seed);
    m_bCrazyStep1 = m_bCrazyStep2 = m_bCrazyTime = m_bLevel11Finish = false;
    StartAt(6);
}

// A lap takes 26 judged bars, whatever their grades: four at each level from 6 to 11, one finish
// after level 9 that leads to level 10, and one after level 11 that leads back to 6. Marked bars
// count too.
void CVQPlayCrazy::JudgeOwn() {
    const Reading reading = Read();
    const bool marked = m_bMissMark;
    const int grade = reading.grade;
    ++m_nBarsAtLevel;
    if (!marked) {
        CountCombo(grade);
        m_evJudged.Invoke(grade, m_byCombo, TypedRowWord());
        if (reading.start.finishPending && !m_bLevel11Finish && !m_pJudge->IsMiss()) m_evFinishDone.Invoke(1);
    }
    bool endsFinish = false;
    if (m_bLevel11Finish) {
        if (!marked) m_evCrazyJudged.Invoke(m_bLevel11Finish, grade);
        else m_evCrazyMissEnd.Invoke(m_bMissMark);
        CountCombo(grade);
        BackToLevelSix();
        m_bLevel11Finish = m_bFinishPending = false;
    } else if (m_bFinishPending) {
        ++m_nLevel;
        m_nBarsAtLevel = 0;
        m_pSequence->Next(0, m_nLevel);
        HoldAfter(4);
        m_bFinishPending = false;
        endsFinish = true;
    } else {
        if (m_nBarsAtLevel >= 4) {
            m_nBarsAtLevel = 0;
            if (m_nLevel == 9) {
                m_bFinishPending = true;
            } else if (m_nLevel == 11) {
                m_bLevel11Finish = m_bFinishPending = true;
            } else {
                ++m_nLevel;
            }
        }
        m_pSequence->Next(m_bFinishPending ? VQResult::kFinish : 0, m_nLevel);
        HoldAfter(1);
    }
    if (marked) {
        m_send(VQMissedBarReport{});
    } else {
        VQBarFields report = MakeReport(reading.start, reading.index, reading.index, grade);
        report.level = static_cast<uint8_t>(reading.start.level);
        m_send(VQBarReport{report});
        OnJudgedHook();
    }
    if (marked) m_bMissMark = false;
    else m_bMissMark = grade == kMissGrade && !endsFinish;
    ShowLevel();
}

void CVQPlayCrazy::OnBarStart() {
    // The Crazy time lasts one bar. It is ended before the level test, so its end is reported even
    // if the level has changed meanwhile.
    if (m_bCrazyTime) {
        m_bCrazyTime = false;
        m_evCrazyStep4.Invoke(0);
    }
    // The hold that follows the level 9 finish serves as the countdown: 2 bars left is ready, 1 is
    // start and 0 opens the Crazy time. With no hold left, only a start already shown lets the
    // method go on.
    if (m_nLevel != kCrazyLevel || (m_nInputHold == 0 && !m_bCrazyStep2)) return;
    if (m_nInputHold == 2) {
        m_bCrazyStep1 = true;
        PlaySE(kCrazySound);
        m_evCrazyStep1.Invoke(0);
    } else if (m_nInputHold == 1 && m_nBarsAtLevel == 0) {
        m_bCrazyStep1 = false;
        m_bCrazyStep2 = true;
        m_evCrazyStep2.Invoke(0);
    } else if (m_nInputHold == 0 && m_bCrazyStep2) {
        m_bCrazyStep2 = false;
        m_bCrazyTime = true;
        m_evCrazyStep3.Invoke(0);
    }
}

void CVQPlayCrazy::ShowRecordedLevel(int32_t level, bool freeStyle, bool finishPending, float progress) {
    CVQPlayCounted::ShowRecordedLevel(level, freeStyle, finishPending, progress);
    // The only finish pending at the top level is the one that spends the gauge.
    m_bLevel11Finish = level == kTopLevel && finishPending;
}

// At most one flag is set afterwards, and step 4 clears all three, which is how the end of the
// Crazy time is shown.
void CVQPlayCrazy::ShowRecordedCrazyStep(int step) {
    m_bCrazyStep1 = step == 1;
    m_bCrazyStep2 = step == 2;
    m_bCrazyTime = step == 3;
}

void CVQPlayCrazy::DrawBeforeRows(float phase) {
    if (m_bCrazyStep1) {
        m_pBoard->DrawCrazyReady();
    } else if (m_bCrazyStep2) {
        m_pBoard->DrawCrazyStart();
    } else if (m_bCrazyTime) {
        m_pBoard->DrawCrazyTime();
        m_pBoard->DrawCrazyCountdown(phase);
    }
}

void CVQPlayCrazy::DrawOffer() {
    if (m_nLevel >= kCrazyLevel) m_pBoard->DrawCrazySequence(m_nLevel, m_fPhase, 0, m_bFinishPending);
    else DrawRows(0, m_bFinishPending);
}

void CVQPlayCrazy::Draw(float phase) {
    // A level rises on its fourth bar, so the count drawn is at most 3 and the share at most 1.
    DrawCounted(phase, static_cast<float>(m_nBarsAtLevel) / 3, true);
}

// Pet.

void CVQPlayPet::Setup(int mode, uint32_t seed) {
    CVQPlayCounted::Setup(mode, seed);
    m_bPetTurn = m_bKeepMissMark = false;
    StartAt(1);
}

// Up to level 5 every bar counts. From level 6 the player's bars alternate with pet bars and only
// the pet bars count, so the 6 needed take 12 judged bars. petBar keeps whose bar was just played,
// as m_bPetTurn already points to the next one.
void CVQPlayPet::JudgePet() {
    const Reading reading = Read();
    const bool petBar = m_bPetTurn;
    const bool marked = m_bMissMark;
    const int grade = reading.grade;
    const int32_t index = reading.index;
    if (m_nLevel < 6) ++m_nBarsAtLevel;
    else {
        m_bPetTurn = !m_bPetTurn;
        if (petBar) ++m_nBarsAtLevel;
    }
    bool keepMark = false;
    if (reading.start.finishPending) {
        BackToLevelSix();
        m_bFinishPending = false;
        m_bPetTurn = false;
    } else {
        const int32_t level = m_nLevel;
        const int32_t needed = level <= 4 ? level : level == 5 ? 5 : 6;
        const bool rises = m_nBarsAtLevel >= needed;
        const bool sound = rises && level >= 5 && !m_pJudge->IsMiss();
        if (rises && level == 9) {
            m_bFinishPending = true;
            m_nBarsAtLevel = 0;
            m_pSequence->NextAlt(VQResult::kFinish, 9, false);
            m_bPetTurn = false;
        } else {
            if (rises) {
                m_nBarsAtLevel = 0;
                ++m_nLevel;
                // A miss on the bar that lifts the player from 5 to 6 keeps its mark for two bars
                // instead of one.
                keepMark = level == 5;
            }
            if (m_nLevel <= 2 || (rises && level == 5)) m_pSequence->Next(index, m_nLevel);
            else if (m_nLevel <= 5) m_pSequence->NextAlt(index, m_nLevel, false);
            else if (m_bPetTurn) m_pSequence->NextAlt(index, m_nLevel - 3, true);
            else m_pSequence->Next(index, m_nLevel);
            HoldAfter(0);
        }
        if (sound) PlayLevelUpSound();
    }
    m_pSequence->SetLimit(m_bPetTurn ? m_nLevel - 3 : m_nLevel);
    // A marked bar leaves the combo alone. If it was a pet bar a short pass is sent in place of
    // the report, and on the player's own bar nothing is sent.
    if (!marked) {
        CountCombo(grade);
        if (petBar) {
            const VQPetBarReport report{
                .slot = static_cast<uint8_t>(m_nOwnSlot),
                .danceIndex = static_cast<int16_t>(reading.start.finishPending ? std::abs(index) % 3 : index),
                .petLevel = static_cast<uint8_t>(reading.start.level - 3),
                .grade = static_cast<uint8_t>(grade),
                .halfBar = static_cast<uint16_t>(m_nHalfBar),
                .combo = m_byCombo,
                .weight = JudgeWeight(grade),
            };
            m_send(report);
            m_evPetJudged.Invoke(grade, m_byCombo, TypedRowWord());
        } else {
            VQBarFields report = MakeReport(reading.start, index, index, grade);
            report.level = static_cast<uint8_t>(reading.start.level);
            m_send(VQBarReport{report});
            m_evJudged.Invoke(grade, m_byCombo, TypedRowWord());
        }
        if (reading.start.finishPending && !m_pJudge->IsMiss()) m_evFinishDone.Invoke(1);
        OnJudgedHook();
    } else if (petBar) {
        m_send(VQPetBarPass{static_cast<uint8_t>(m_nOwnSlot)});
    }
    if (marked) {
        if (m_bKeepMissMark) m_bKeepMissMark = false;
        else m_bMissMark = false;
    } else if (grade == kMissGrade && !petBar && !reading.start.finishPending) {
        m_bMissMark = true;
        m_bKeepMissMark = keepMark;
    }
    m_pSequence->ClearTyped();
    m_bAnyJudged = true;
    // The screen gets one event or the other: the pet's turn if it comes next, else the level
    // board.
    if (m_bPetTurn) m_evPetTurn.Invoke(static_cast<uint8_t>(m_nLevel), m_bPetTurn);
    else
        m_evLevelShown.Invoke(static_cast<uint8_t>(m_nLevel),
                              static_cast<uint16_t>(m_bFreeStyle << 8 | m_bFinishPending), GetProgressValue());
}

void CVQPlayPet::Draw(float phase) {
    DrawCounted(phase, CountShare(m_nLevel, m_nBarsAtLevel), true);
}

void CVQPlayPet::DrawLevelBoard(float share) {
    if (m_bPetTurn) m_pBoard->DrawPetRound(m_nLevel - 3, share);
    else m_pBoard->DrawLevel(false, m_nLevel, CountedProgress(), m_bFinishPending, share);
}

// Family.

void CVQPlayFamily::Setup(int mode, uint32_t seed) {
    CVQPlayCounted::Setup(mode, seed);
    StartAt(6);
}

// Each of the three turns belongs to two slots, one from each row of the table. Bar counts 1 and 4
// both fall to turn 1.
bool CVQPlayFamily::DancesInTurn(int32_t turn) const {
    const auto& slots = CRoomData::Get().m_aFamilyTurnSlots;
    const auto index = static_cast<size_t>(turn % 3);
    return slots[0][index] == m_nOwnSlot || slots[1][index] == m_nOwnSlot;
}

// Every player's bar is judged and counted, in turn or not, which keeps the level and the turns
// moving. Only those whose turn it was, or everyone on a finish, send a report.
void CVQPlayFamily::JudgeFamily() {
    const Reading reading = Read();
    // Taken before the count goes up or is reset, because it must name the turn just played. A
    // level lasts 6 bars, so each turn comes twice and the next level starts again at turn 0.
    const int32_t turn = m_nBarsAtLevel % 3;
    ++m_nBarsAtLevel;
    if (reading.start.finishPending) {
        BackToLevelSix();
        m_bFinishPending = false;
    } else {
        RiseByCount(6, 6, reading.index);
        HoldAfter(1);
    }
    CountCombo(reading.grade);
    if (DancesInTurn(turn) || reading.start.finishPending) {
        VQBarFields report = MakeReport(reading.start, reading.index, reading.index, reading.grade);
        report.level = static_cast<uint8_t>(reading.start.level);
        report.switchA = 0;
        m_send(VQBarReport{report});
        m_evJudged.Invoke(reading.grade, m_byCombo, TypedRowWord());
        if (reading.start.finishPending && !m_pJudge->IsMiss()) m_evFinishDone.Invoke(1);
    }
    OnJudgedHook();
    ShowLevel();
}

void CVQPlayFamily::Draw(float phase) {
    // A replay's controller judges nothing, so it keeps no turns: the recorded game says when rows were shown.
    DrawCounted(phase, CountShare(m_nLevel, m_nBarsAtLevel),
                m_bReplay || DancesInTurn(m_nBarsAtLevel % 3) || m_bFinishPending);
}

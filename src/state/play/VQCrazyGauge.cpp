/*
 * Turns judged bars into points and shows them as a level, lit letters, a filling bar and a
 * rolling number. Spending the gauge reports the points through the send callback and drains the
 * display, while the points themselves stay stored. Finish callbacks then start one layout effect
 * after another, and Update polls the bar, the number and the timestamps, so a drain cannot end
 * without regular calls to it. The last effect of the chain calls Reset, which returns points and
 * level to 0.
 */
#include "state/play/VQCrazyGauge.h"

#include <algorithm>
#include <array>

#include "2DControl/controls/CtlStatic.h"
#include "base/Format.h"
#include "note/keyseq/VQPlay.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::array<int32_t, 5> kGradePoints = {4500, 3000, 1500, 500, 0};
/// The points at which levels 1, 2 and 3 are reached, and at which each letter lights, from the Y back to the C.
constexpr std::array<int32_t, 3> kLevelPoints = {6000, 12000, 19400};
// Entry k belongs to entry k of kLetters, so the two lists change together. The last letter needs
// 18100 points, less than level 3's 19400, so all five are lit at level 3.
constexpr std::array<int32_t, 5> kLetterPoints = {3000, 6700, 10600, 14500, 18100};
constexpr const char* kLetters[] = {"gauge_font_y2", "gauge_font_z2", "gauge_font_a2", "gauge_font_r2",
                                    "gauge_font_c2"};
constexpr const char* kLightnings[] = {"gauge_lightning_b0", "gauge_lightning_b1", "gauge_lightning_y0",
                                       "gauge_lightning_y1"};
/// Above this the bar is full; below it a point of the bar is 220 points.
constexpr int32_t kBarFullPoints = 22200;
constexpr float kBarPerPoint = 0.0045454544f;
constexpr int kBarMax = 99, kFillStep = 3, kDrainStep = 4;
/// The pictures that lead the gauge's pulse into the end of the Crazy move, each starting the next.
constexpr const char* kSmallEffects[] = {"ScaleSmall1", "ScaleSmall2", "TransSmall1", "ScaleSmall3",
                                         "ScaleSmall4", "TransSmall2", "ScaleSmall5", "ScaleSmall6"};
constexpr int kMoveShakes = 10;
constexpr int kUseSound = 226;
/// The flash of the level picture when the gauge's points are shown large, and how soon the large bonus goes.
constexpr uint32_t kFlashDelayMs = 650, kFlashMs = 50, kLargeBonusMs = 30;

}  // namespace

int32_t CrazyPointsFor(int grade) {
    return grade >= 0 && grade < static_cast<int>(kGradePoints.size()) ? kGradePoints[static_cast<size_t>(grade)] : 0;
}

// The number of thresholds reached is the level: 13000 points pass 6000 and 12000 but not 19400,
// which gives 2. Exactly 6000 is already level 1.
int CrazyLevelOf(int32_t points) {
    return static_cast<int>(std::ranges::count_if(kLevelPoints, [points](int32_t at) { return points >= at; }));
}

int CrazyLettersOf(int32_t points) {
    return static_cast<int>(std::ranges::count_if(kLetterPoints, [points](int32_t at) { return points >= at; }));
}

// The cast drops the fraction, so 12000 points give 54.5 and then 54. The clamp keeps 22000
// points, about 100, at 99.
int CrazyBarOf(int32_t points) {
    if (points > kBarFullPoints) return kBarMax;
    return std::clamp(static_cast<int>(static_cast<float>(points) * kBarPerPoint), 0, kBarMax);
}

CVQCrazyGauge::CVQCrazyGauge(CUiScope& owner, std::function<void(uint32_t)> send)
    : CUiComponent(owner), m_send(std::move(send)) {
    ShowCtrl("WinEftCrazyMove");
    for (const char* name :
         {"WinCrazyIn", "WinMoveIn", "move", "crazy", "move1", "crazy1", "WinCrazyMoveMain", "gauge_font_crazy",
          "gauge_font_crazy_3", "bonus_large", "bouns_large_add", "gauge_bar_light"})
        HideCtrl(name);
    HideLetters();
    for (const char* name : kLightnings) HideCtrl(name);
    ShowLevelPicture(0);
    m_bar = Find<CCtlProgressBar>("gaugeline_y");
    m_bar.With([](CCtlProgressBar& bar) { bar.SetStep(kFillStep); });
    m_bonus = Find<CCtlNumLabel>("bonus_small");
    m_bonus.Call(&CCtlNumLabel::EnableRolling, true);
    ChainEffects();
}

// Registers the callbacks once, from the constructor. Nothing plays yet: Use starts the flying
// words, and Update starts the small effects when the drain is over.
void CVQCrazyGauge::ChainEffects() {
    for (int k = 0; k + 1 < kMoveShakes; ++k) {
        // The lambda keeps its own copy of the next name, because the formatted string is a
        // temporary.
        OnEffectFinish(Format("TransCrazyMove%d", k),
                       [this, next = Format("TransCrazyMove%d", k + 1)] { FindEffect(next).Restart(); });
    }
    OnEffectFinish(Format("TransCrazyMove%d", kMoveShakes - 1), [this] {
        HideCtrl("crazy1");
        HideCtrl("move1");
    });
    // The words fly in, then light up and shake.
    OnEffectFinish("TransMoveIn", [this] {
        HideCtrl("crazy");
        HideCtrl("move");
        ShowCtrl("crazy1");
        ShowCtrl("move1");
        FindEffect("TransCrazyMove0").Restart();
    });
    for (size_t i = 0; i + 1 < std::size(kSmallEffects); ++i)
        OnEffectFinish(kSmallEffects[i], [this, next = kSmallEffects[i + 1]] { FindEffect(next).Restart(); });
    OnEffectFinish(kSmallEffects[std::size(kSmallEffects) - 1], [this] { FindEffect("AlphaCrazyMoveMain").Restart(); });
    // End of the whole show. The effects are put back along with the gauge, and Reset clears the
    // points that had to last until here.
    OnEffectFinish("AlphaCrazyMoveMain", [this] {
        for (const char* name : kSmallEffects) FindEffect(name).Reset();
        FindEffect("TransLargeMove").Reset();
        Reset();
    });
    // Starts the timed flash that StepDisplay carries out while this effect runs.
    Listen(FindEffect("AlphaCrazyMoveMain"), &CCtlEffect::OnStart, [this] {
        m_displayStamp = LocalTime().Now();
        m_nDisplayStep = 0;
    });
    // The large bonus moves off the Crazy time's words.
    Listen(FindEffect("TransLargeMove"), &CCtlEffect::OnStart, [this] { HideCtrl("gauge_font_crazy_3"); });
}

// Adds one bar's points and redraws from the new total. Two bars of grade 0 make 9000 points:
// level 1, two letters and bar position 40.
void CVQCrazyGauge::AddBar(int grade) {
    ShowCtrl("WinCrazyMoveMain");
    FindEffect("AlphaCrazyMoveMain").Reset();
    // No points means that a new fill begins. A drain leaves its faster step on the bar, and
    // ResetBar restores only the direction, so the step is set again here.
    if (m_nCrazyPoints == 0) {
        m_bar.With([grade](CCtlProgressBar& bar) {
            bar.SetRange(0, kBarMax);
            bar.SetStep(kFillStep);
            bar.SetDirection(FillDirection::Rightward);
            // A miss on an empty gauge leaves the bar empty and still.
            bar.SetPos(grade == CVQPlay::kMissGrade ? 0 : kBarMax);
        });
    }
    m_nCrazyPoints += CrazyPointsFor(grade);
    if (grade <= 2) {
        const auto lightning = Find<CCtlStatic>("gauge_lightning_b1");
        lightning.Call(&CCtlStatic::RestartAnimation);
        lightning.SetVisible(true);
    }
    m_nCrazyLevel = CrazyLevelOf(m_nCrazyPoints);
    // Level 3 has no numbered picture. The flag makes Update show the Crazy words, but only once
    // the bar has reached its target.
    if (m_nCrazyLevel >= 3) {
        m_bCrazyTime = true;
        HideCtrl("gauge_font_level");
        HideCtrlRange("gauge_font_level_", 0, 2);
    } else if (m_nCrazyLevel > 0) {
        ShowLevelPicture(m_nCrazyLevel);
    }
    if (m_nCrazyPoints > 0) m_bar.Call(&CCtlProgressBar::AnimateTo, CrazyBarOf(m_nCrazyPoints));
    m_bonus.Call(&CCtlNumLabel::RollTo, m_nCrazyPoints);
    ShowLetters(CrazyLettersOf(m_nCrazyPoints));
}

// Spends the gauge, or clears it without sending anything when the grade is a miss. The points and
// level are kept, since Update and StepDisplay still show them after the drain.
void CVQCrazyGauge::Use(int grade) {
    if (grade == CVQPlay::kMissGrade) return Reset();
    m_send(static_cast<uint32_t>(m_nCrazyPoints));
    for (const char* window : {"WinCrazyIn", "crazy", "WinMoveIn", "move"}) ShowCtrl(window);
    for (const char* effect :
         {"ScaleCrazyIn", "TransCrazyIn", "AlphaCrazyIn1", "ScaleMoveIn", "TransMoveIn", "AlphaMoveIn1"})
        FindEffect(effect).Restart();
    HideCtrl("gauge_bar_light");
    m_bar.With([](CCtlProgressBar& bar) {
        bar.SetDirection(FillDirection::Draining);
        bar.SetStep(kDrainStep);
        bar.AnimateTo(0);
    });
    m_bCrazyDraining = true;
    m_bonus.Call(&CCtlNumLabel::RollTo, 0);
    CSoundEffectMgr::Get().PlaySE(kUseSound);
}

void CVQCrazyGauge::Reset() {
    for (const char* name : {"bonus_large", "bouns_large_add", "gauge_bar_light", "WinCrazyMoveMain"}) HideCtrl(name);
    m_nCrazyPoints = 0;
    m_nCrazyLevel = 0;
    m_bCrazyTime = m_bCrazyDraining = false;
    ResetBar();
    m_bonus.SetNumber(0);
    HideLetters();
    ShowLevelPicture(0);
    HideCtrl("gauge_font_crazy");
    HideCtrl("gauge_font_crazy_3");
    for (const char* name : kLightnings) HideCtrl(name);
    for (int k = 0; k < kMoveShakes; ++k) FindEffect(Format("TransCrazyMove%d", k)).Reset();
}

void CVQCrazyGauge::ResetBar() {
    m_bar.With([](CCtlProgressBar& bar) {
        bar.SetPos(0);
        bar.SetDirection(FillDirection::Rightward);
    });
}

// Exactly one of three pictures shows for levels 0 to 2; a higher level would hide them all.
void CVQCrazyGauge::ShowLevelPicture(int level) {
    ShowCtrl("gauge_font_level");
    for (int k = 0; k < 3; ++k) ShowCtrl(Format("gauge_font_level_%d", k), k == level);
}

void CVQCrazyGauge::ShowLetters(int count) {
    HideLetters();
    for (int k = 0; k < count && k < static_cast<int>(std::size(kLetters)); ++k) ShowCtrl(kLetters[k]);
}

void CVQCrazyGauge::HideLetters() {
    for (const char* name : kLetters) HideCtrl(name);
}

// The expiry of the large bonus is checked before the drain that stamps it, so the bonus stays up
// at least until the next call.
void CVQCrazyGauge::Update() {
    StepDisplay();
    const ILocalTime& clock = LocalTime();
    if (m_largeStamp && clock.HasElapsed(*m_largeStamp, kLargeBonusMs)) {
        HideCtrl("bonus_large");
        HideCtrl("bouns_large_add");
        m_largeStamp.reset();
    }
    const bool arrived = m_bar.Get() && m_bar.Get()->HasReachedTarget();
    if (arrived && m_bCrazyTime) {
        for (const char* name : {"gauge_font_crazy", "gauge_font_crazy_3", "bonus_large", "bouns_large_add"})
            ShowCtrl(name);
        m_bCrazyTime = false;
    }
    if (!m_bCrazyDraining) return;
    // Level 3 is capped at 2 here, as the pictures end there.
    ShowLevelPicture(std::min(m_nCrazyLevel, 2));
    // The rolling number, not the bar, decides when the drain is over. If there is no number
    // control, the code goes straight on.
    if (m_bonus.Get() && m_bonus.Get()->IsRolling()) return;
    // Drained: the points that were spent come back as the bonus.
    m_bonus.SetNumber(m_nCrazyPoints);
    // Two chains start together: the small effects, which lead to Reset, and the move of the large
    // bonus, which hides the Crazy words as it starts.
    FindEffect("ScaleSmall1").Restart();
    FindEffect("TransLargeMove").Restart();
    m_largeStamp = clock.Now();
    m_bar.Call(&CCtlProgressBar::SetPos, CrazyBarOf(m_nCrazyPoints));
    m_bCrazyDraining = false;
}

// Runs the flash in three steps, one at most per call: the level picture shows after 650 ms, goes
// 50 ms later with the bar set to the points, and returns after another 50 ms with the bar at 0.
// An empty stamp means that no flash is running.
void CVQCrazyGauge::StepDisplay() {
    if (!m_displayStamp) return;
    const ILocalTime& clock = LocalTime();
    const char* level = m_nCrazyLevel >= 3 ? "gauge_font_crazy" : nullptr;
    const std::string levelName = level ? level : Format("gauge_font_level_%d", m_nCrazyLevel);
    switch (m_nDisplayStep) {
    case 0:
        if (!clock.HasElapsed(*m_displayStamp, kFlashDelayMs)) return;
        ShowCtrl(levelName);
        break;
    case 1:
        if (!clock.HasElapsed(*m_displayStamp, kFlashMs)) return;
        HideCtrl(levelName);
        if (m_nCrazyLevel >= 3) ShowCtrl("gauge_font_crazy_3");
        m_bar.Call(&CCtlProgressBar::SetPos, CrazyBarOf(m_nCrazyPoints));
        break;
    default:
        if (!clock.HasElapsed(*m_displayStamp, kFlashMs)) return;
        ShowCtrl(levelName);
        HideCtrl("gauge_font_crazy_3");
        m_bar.Call(&CCtlProgressBar::SetPos, 0);
        m_displayStamp.reset();
        m_nDisplayStep = 0;
        return;
    }
    // Each delay counts from the step before it, so a late frame pushes the later steps back
    // instead of merging them.
    m_displayStamp = clock.Now();
    ++m_nDisplayStep;
}

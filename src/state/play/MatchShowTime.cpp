/*
 * Runs the level gauge of a match and the ShowTime dances that it pays for. Judgements move the
 * own gauge, Update turns it into a level and animates the bars and the marker, and Start trades a
 * reached level for a dance over the coming move groups. That dance only begins with the next step
 * report, in CompleteReport; from then on StepOwn drains the gauge by time until End clears
 * everything. Other players' dances come as server notices and are started and ended by move
 * index. StartRound has to supply the keys before the marker is built or a level is read.
 */
#include "state/play/MatchShowTime.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Math.h"
#include "data/room/RoomData.h"
#include "note/NotesShow.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/MatchLean.h"
#include "state/play/MatchShowEffects.h"
#include "state/play/PlayScreen.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/ProgressMarkerEffect.h"

using namespace Ctl2D;

namespace {

constexpr int kSeLevelUp = 79, kSeStart = 80, kSeDanceLoop = 81, kSeClosing = 82, kSeLastMoment = 83, kSeIntro = 78,
              kSeRoundIntro = 77, kSeBonus = 84;
// Milliseconds left of the own dance at which its closing and its last moment are announced.
constexpr uint32_t kWarnMs = 3000, kLastWarnMs = 700;
/// Notes per step of the levels' table, its first keys and the number of steps.
constexpr uint32_t kNotesPerStep = 200;
constexpr ShowTime::Keys kFirstKeys{60, 92, 160};
constexpr uint32_t kKeySteps = 7;
/// The marker that runs along the gauge.
constexpr std::array<int, 3> kMarkerEffects{43, 40, 42};
constexpr float kMarkerScale = 100.0f;
// Where a falling level bar starts; it loses one unit per millisecond from there.
constexpr uint32_t kGlideMs = 500;

void PlaySound(int effect, bool loop = false) {
    CSoundEffectMgr::Get().PlaySE(effect, loop);
}

}  // namespace

// Longer charts get higher keys, since they give more judgements to fill the gauge. 450 notes give
// 450 / 200 = 2, so step 3 and the keys 180, 276 and 480. From 1200 notes on the step stays at 7.
ShowTime::Keys ShowTime::MarkerKeysOf(uint32_t noteCount) {
    const auto step = static_cast<int32_t>(std::min(noteCount / kNotesPerStep, kKeySteps - 1) + 1);
    return {kFirstKeys[0] * step, kFirstKeys[1] * step, kFirstKeys[2] * step};
}

// Searches from the top, so the highest key reached decides, which needs keys in rising order.
// With 60, 92 and 160, a gauge of 100 is level 1 and one of 59 is no level.
uint8_t ShowTime::LevelOf(int32_t gauge, const Keys& keys) {
    for (uint8_t level = kLevelCount; level-- > 0;) {
        if (gauge >= keys[level]) return level;
    }
    return kNoLevel;
}

// Falls in a straight line from `rest` + `levelKey` to `rest`, so points beyond the level's key
// survive the dance. With rest 8, key 92 and 5000 of 10000 ms left it gives 54. The product is
// taken in 64 bits so that it cannot overflow.
int32_t ShowTime::DrainedGauge(int32_t rest, int32_t levelKey, int32_t leftMs, int32_t lengthMs) {
    if (leftMs <= 0 || lengthMs <= 0) return rest;
    return rest + static_cast<int32_t>(int64_t{levelKey} * leftMs / lengthMs);
}

// Takes whole groups until the limit is reached, so the last one may run past it: with a limit of
// 10000 ms, 500 ms beats and groups of 8 beats, three groups give 12000 ms. A negative first
// group, the end of the table or a group without beats ends the claim, possibly with 0 ms.
ShowTime::Claim ShowTime::ClaimGroups(int first, int32_t limitMs, int beatMs,
                                      const std::function<uint32_t(size_t)>& groupBeats, size_t groupCount) {
    Claim claim;
    for (int group = first; group >= 0 && static_cast<size_t>(group) < groupCount && claim.ms < limitMs; ++group) {
        const uint32_t beats = groupBeats(static_cast<size_t>(group));
        if (beats == 0) break;
        claim.ms += static_cast<int32_t>(beats) * beatMs;
        ++claim.groups;
    }
    return claim;
}

CMatchShowTime::CMatchShowTime(CPlayScreen& screen, CMatchShowEffects& showEffects)
    : CUiComponent(screen),
      m_screen(screen),
      m_showEffects(showEffects),
      m_bTilted(CClientConfig::Get().GetNoteDirection() == NoteDirection::Tilted),
      m_bGaugeShown(CRoomData::Get().m_playMode == PlayMode::Normal),
      m_pLean(std::make_unique<CMatchLean>(screen, m_bTilted)) {
    m_levelBars = FindAll<CCtlProgressBar>("EnergyProgress%d", static_cast<int>(ShowTime::kLevelCount), 1);
    // No level is reached before the first note.
    EmptyLevelBars();
    m_score = Find<CCtlNumLabel>("EnergyScore").With([](CCtlNumLabel& score) { score.EnableRolling(true); });
    m_bonus = Find<CCtlNumLabel>("EnergyBonus").With([](CCtlNumLabel& bonus) { bonus.EnableRolling(true); });
    // Level 0 is a real level, so zeroed entries would look to StepOthers like dances waiting to
    // start.
    m_abyShowLevel.fill(ShowTime::kNoLevel);
    // The gauge takes the place of the life, and the show's score that of the score and the rank.
    FindOptional("WinMyHp").Hide();
    // They come in with the first round.
    HideCtrl("WinMyEnergy");
    HideCtrl("ShowTimeScore");
    ShowLevelWindows(ShowTime::kNoLevel);
    OnMessage(this, &CMatchShowTime::OnOtherDance);
}

CMatchShowTime::~CMatchShowTime() = default;

// The keys are kept both here and on the own dancer, and the two must stay the same. Nothing is
// drawn yet.
void CMatchShowTime::StartRound(const ShowTime::Keys& keys) {
    m_keys = keys;
    if (CStageDancer* own = m_screen.OwnDancer()) own->m_nLevelThreshold = keys;
}

// The tilted board shows the lean meter and the others the marker, both only in the normal play
// mode. In other modes just the score window comes in.
void CMatchShowTime::ShowGauge() {
    if (m_screen.IsSpectating()) return;
    if (m_bGaugeShown && m_bTilted) m_pLean->ShowMeter();
    else if (m_bGaugeShown) NewMarker();
    ShowCtrl("ShowTimeScore");
    HideCtrl("space");
    ShowLevelWindows(ShowTime::kNoLevel);
    PlaySound(kSeRoundIntro);
}

// The marker takes the keys when it is built, so a change of keys needs a new one.
void CMatchShowTime::NewMarker() {
    m_pMarker = std::make_unique<CProgressMarkerEffect>(kMarkerEffects, MarkerBar(), 0, m_keys, kMarkerScale, false);
    m_pMarker->SetShown(true);
    m_pMarker->MoveTo(0);
    ShowCtrl("WinMyEnergy");
}

void CMatchShowTime::UpdateMarker() {
    if (m_pMarker) m_pMarker->Update();
}

Rect CMatchShowTime::MarkerBar() const {
    // The marker runs along the three level bars, from the first's left to the last's right.
    const CCtlProgressBar* first = m_levelBars.front().Get();
    const CCtlProgressBar* last = m_levelBars.back().Get();
    if (!first || !last) return {};
    const Rect from = first->LocalRectToScreen(first->GetRect());
    const Rect to = last->LocalRectToScreen(last->GetRect());
    return {from.left, from.top, to.right, to.bottom};
}

void CMatchShowTime::OnRoundChange(const ShowTime::Keys& keys) {
    // A running dance is closed before the keys change; otherwise StepOwn would go on draining it
    // against the next round's key.
    End();
    if (CStageDancer* own = m_screen.OwnDancer()) own->m_nLevelGauge = 0;
    StartRound(keys);
    // The marker starts the next round's levels at once, empty.
    if (m_pMarker) NewMarker();
}

// `tally` counts from the best judgement, 0, to the worst; anything above 3 counts as 3. Tally 0
// records grade 3 and adds 2 to the gauge, tally 3 records grade 0 and takes 2 away. During the
// own dance the best judgement adds nothing.
void CMatchShowTime::OnJudge(CStageDancer& own, size_t tally) {
    m_vecJudgeHistory.push_back(static_cast<uint8_t>(3 - std::min<size_t>(tally, 3)));
    constexpr int32_t kGaugeDeltas[] = {2, 1, -1, -2};
    if (tally == 0 && m_bShowTimeDancing) return;
    own.AddLevelGauge(kGaugeDeltas[std::min<size_t>(tally, 3)]);
}

void CMatchShowTime::CompleteReport(StepReport& report) {
    CStageDancer* own = m_screen.OwnDancer();
    // The report's life field carries the level gauge here; OnProgress reads it back as such for
    // the other dancers.
    if (own) report.life = own->m_nLevelGauge;
    // Taking the history leaves it empty, so a grade is sent once, either here or with the request
    // in Start.
    report.grades = std::exchange(m_vecJudgeHistory, {});
    // A start time of 0 while the dance flag is set means that the dance has been asked for but
    // has not begun. This report begins it, and later reports stop here.
    if (!own || !m_bShowTimeDancing || m_nShowTimeStart != 0) return;
    m_nShowTimeStart = LocalTime().Now();
    // The level's dance of the dancer's own tables, in the time that the claimed groups give it.
    const CMotionTable& table = own->m_pPatternTable.at(m_byShowTimeLevel);
    if (const MotionGroup* group = table.GetGroup(0))
        own->StartDancePattern(group, static_cast<float>(m_nShowTimeAccum) / 1000.0f);
    own->ShowBodyStars();
    m_screen.Recording().OnShowTimeStart(m_screen.OwnSlot(), m_byShowTimeLevel, m_nShowTimeAccum);
}

// Runs once. The bonus rolls into the score, so 12000 and 800 become 12800 and 0. The flag also
// makes OnProgress ignore late own results, which would otherwise roll the labels back to the
// separate values.
void CMatchShowTime::OnMatchOver() {
    if (std::exchange(m_bBonusAdded, true)) return;
    m_score.With([&](CCtlNumLabel& score) { score.RollTo(SaturatingAdd(m_nScore, m_nBonus)); });
    m_bonus.With([](CCtlNumLabel& bonus) { bonus.RollTo(0); });
    if (m_nBonus != 0) PlaySound(kSeBonus);
}

// The own slot counts as dancing from the request on, another slot only once its first move has
// been reached.
bool CMatchShowTime::IsDancing(uint8_t slot) const {
    if (slot == m_screen.OwnSlot()) return m_bShowTimeDancing;
    return slot < kSeatCount && m_abShowDancing[slot];
}

bool CMatchShowTime::Start() {
    CStageDancer* own = m_screen.OwnDancer();
    if (m_screen.Phase() != PlayPhase::Playing || m_screen.IsSpectating() || m_bShowTimeDancing || !own ||
        m_byShowTimeLevel >= ShowTime::kLevelCount)
        return false;
    const CMotionTable& motions = m_screen.Motions();
    // The current group is already being danced, so the claim begins with the next one.
    const int first = m_screen.MoveIndex() + 1;
    const ShowTime::Claim claim = ShowTime::ClaimGroups(
        first, ShowTime::kLimits[m_byShowTimeLevel], m_screen.BeatMs(),
        [&](size_t group) { return motions.GetGroupBeats(group); }, motions.GetGroupCount());
    // Too near the end of the song for a dance.
    if (claim.ms == 0) return false;
    // Stored only after the claim has succeeded; a refused start leaves the level and the grades
    // as they were.
    m_nShowTimeAccum = claim.ms;
    // The last group claimed lies `groups` - 1 after the first.
    Send(ShowTimeStartReq{.firstMove = static_cast<uint8_t>(first),
                          .moveCount = static_cast<uint8_t>(claim.groups),
                          .level = m_byShowTimeLevel,
                          .grades = std::exchange(m_vecJudgeHistory, {})});
    // Set before ShowLevelWindows is called below, which hides the prompt while this flag is on.
    // Until CompleteReport stamps the start, Update neither drains the gauge nor changes the
    // level.
    m_bShowTimeDancing = true;
    if (CNotesShow* board = m_screen.Board()) board->StartShowTime();
    if (!CClientConfig::Get().GetViewDefault()) CCameraMgr::Get().StartShowCameras();
    PlaySound(kSeStart);
    PlaySound(kSeDanceLoop, true);
    PlaySound(kSeIntro);
    // What is left once the level is paid for: a gauge of 100 at level 1 with key 92 leaves 8.
    m_nShowTimeRest = own->m_nLevelGauge - m_keys[m_byShowTimeLevel];
    m_showEffects.PlayShowTime(CClientConfig::Get().GetNoteDirection(), m_bGaugeShown);
    if (!m_bGaugeShown) return true;
    HideCtrl("space");
    // Only the board that points up starts its dance on empty bars; the others start the lean meter's effects.
    if (CClientConfig::Get().GetNoteDirection() != NoteDirection::Up) {
        m_pLean->OnDanceStart();
        return true;
    }
    EmptyLevelBars();
    ShowLevelWindows(m_byShowTimeLevel);
    return true;
}

void CMatchShowTime::Update() {
    // With the results the dance, the prompt and the marker go.
    if (m_screen.Phase() == PlayPhase::Over && !std::exchange(m_bMatchOver, true)) {
        End();
        m_pMarker.reset();
    }
    if (m_screen.Phase() != PlayPhase::Playing) return;
    // Comes before the check for spectators, who also see the others dance.
    StepOthers();
    CStageDancer* own = m_screen.OwnDancer();
    if (m_screen.IsSpectating() || !own) return;
    const uint32_t now = LocalTime().Now();
    // A dance that is requested but not begun takes neither branch, which keeps the chosen level
    // fixed until CompleteReport uses it.
    if (m_bShowTimeDancing && m_nShowTimeStart != 0) StepOwn(now);
    else if (!m_bShowTimeDancing) StepLevel(own->m_nLevelGauge, now);
    if (m_pMarker) {
        m_pMarker->Update();
        m_pMarker->MoveTo(own->m_nLevelGauge);
    }
    if (m_bTilted) m_pLean->Follow(own->m_nLevelGauge, m_keys);
    StepLevelBars(now);
}

void CMatchShowTime::StepOwn(uint32_t now) {
    CStageDancer& own = *m_screen.OwnDancer();
    // The sum and difference are unsigned, so the result stays right when the millisecond clock
    // wraps; the cast then makes time overrun negative. A start at 1000, a length of 12000 and a
    // clock of 4000 leave 9000.
    const auto left = static_cast<int32_t>(m_nShowTimeStart + static_cast<uint32_t>(m_nShowTimeAccum) - now);
    CNotesShow* board = m_screen.Board();
    // The flags let each announcement come once per dance. A dance of 3000 ms or less is announced
    // as closing at its first step.
    if (left <= static_cast<int32_t>(kWarnMs) && !std::exchange(m_bShowWarn1, true)) {
        if (board) board->BeginShowTimeEnd();
        PlaySound(kSeClosing);
    }
    if (left <= static_cast<int32_t>(kLastWarnMs) && !std::exchange(m_bShowWarn2, true)) PlaySound(kSeLastMoment);
    const int32_t key = m_byShowTimeLevel < ShowTime::kLevelCount ? m_keys[m_byShowTimeLevel] : 0;
    const int32_t gauge = ShowTime::DrainedGauge(m_nShowTimeRest, key, left, m_nShowTimeAccum);
    const int32_t rest = m_nShowTimeRest;
    // Integer division can end the dance slightly early: with key 60 and 12000 ms, the last 199 ms
    // drain to 0 points above the rest. The gauge is computed before this call because End clears
    // the rest and the length.
    if (gauge <= rest) End();
    own.m_nLevelGauge = gauge;
}

void CMatchShowTime::StepLevel(int32_t gauge, uint32_t now) {
    const uint8_t level = ShowTime::LevelOf(gauge, m_keys);
    if (m_bTilted) m_pLean->ShowLevel(level);
    if (level == ShowTime::kNoLevel) {
        // The run down to no level is started only if a level had been shown on the bars.
        // StepLevelBars then empties the first bar.
        if (m_bGaugeShown && m_byShowTimeLevel != ShowTime::kNoLevel && !m_bTilted &&
            m_byGlideLevel != ShowTime::kNoLevel) {
            m_nLevelGlideStart = now;
            m_byGlideLevel = ShowTime::kNoLevel;
            m_bGlideUp = false;
        }
        m_byShowTimeLevel = ShowTime::kNoLevel;
        return;
    }
    // With keys 60, 92 and 160, a gauge that falls from 95 to 91 drops from level 1 to 0.
    const bool dropped = m_byShowTimeLevel != ShowTime::kNoLevel && level < m_byShowTimeLevel;
    if (dropped && !m_bTilted && m_bGaugeShown) {
        m_nLevelGlideStart = now;
        m_byGlideLevel = level;
        m_bGlideUp = false;
    } else if (!dropped && !m_bTilted && m_pMarker && m_pMarker->GetDisplayedTime() >= m_keys[level] &&
               (m_byGlideLevel == ShowTime::kNoLevel || m_byGlideLevel < level)) {
        // The level itself counts at once, but its bar waits until the marker has visibly reached
        // the key. The condition is tried again in later frames, and the glide level keeps it from
        // starting twice for one level.
        m_nLevelGlideStart = now;
        EmptyLevelBars();
        m_byGlideLevel = level;
        m_bGlideUp = true;
        PlaySound(kSeLevelUp);
    }
    // A tilted board has no marker to wait for, so the sound comes with the level.
    if (m_bTilted && (m_byShowTimeLevel == ShowTime::kNoLevel || level > m_byShowTimeLevel)) PlaySound(kSeLevelUp);
    // Stored last, since the comparisons above need the level of the previous frame.
    m_byShowTimeLevel = level;
}

void CMatchShowTime::StepLevelBars(uint32_t now) {
    // A start of 0 means that no glide is running.
    if (m_nLevelGlideStart == 0) return;
    const size_t bar = m_byGlideLevel < ShowTime::kLevelCount ? m_byGlideLevel : 0;
    const auto elapsed = static_cast<int>(now - m_nLevelGlideStart);
    m_levelBars[bar].With([&](CCtlProgressBar& fill) {
        // One unit per millisecond: after 200 ms a rising bar stands at 200 and a falling one at
        // 300, both held within the bar's range.
        fill.SetPos(std::clamp(m_bGlideUp ? elapsed : static_cast<int>(kGlideMs) - elapsed, 0, fill.GetMax()));
    });
    // The glide lasts as long as the first bar is long in milliseconds.
    const CCtlProgressBar* first = m_levelBars.front().Get();
    // During a dance the glide is not finished here, so the windows that Start chose stay; End
    // clears the glide.
    if (m_bShowTimeDancing || !first || first->GetMax() <= 0 || elapsed <= first->GetMax()) return;
    m_nLevelGlideStart = 0;
    ShowLevelWindows(m_byGlideLevel);
}

void CMatchShowTime::EmptyLevelBars() {
    for (const auto& bar : m_levelBars) bar.With([](CCtlProgressBar& level) { level.SetPos(0); });
}

// Levels count from 0 and the windows from 1, so level 1 shows EnergyEft2 and EnergyLevel2 and
// hides the others. The prompt needs a reached level and no own dance, so the dance flag must be
// up to date before the call.
void CMatchShowTime::ShowLevelWindows(uint8_t level) {
    for (int shown = 1; shown <= static_cast<int>(ShowTime::kLevelCount); ++shown) {
        const bool on = level < ShowTime::kLevelCount && shown == level + 1;
        ShowCtrl(Format("EnergyEft%d", shown), on);
        ShowCtrl(Format("EnergyLevel%d", shown), on);
    }
    ShowCtrl("space", level < ShowTime::kLevelCount && !m_bShowTimeDancing);
}

// May be called without a dance, as at a round change or the end of the match. The state and
// windows are reset either way, but what Start set going is undone only if a dance was running.
void CMatchShowTime::End() {
    const bool running = std::exchange(m_bShowTimeDancing, false);
    m_nShowTimeStart = 0;
    m_bShowWarn1 = m_bShowWarn2 = false;
    m_nShowTimeAccum = m_nShowTimeRest = 0;
    m_nLevelGlideStart = 0;
    m_byShowTimeLevel = m_byGlideLevel = ShowTime::kNoLevel;
    m_bGlideUp = true;
    ShowLevelWindows(ShowTime::kNoLevel);
    if (CStageDancer* own = m_screen.OwnDancer()) own->HideBodyStars();
    if (!running) return;
    m_screen.Recording().OnShowTimeEnd(m_screen.OwnSlot());
    if (CNotesShow* board = m_screen.Board()) board->EndShowTime();
    m_showEffects.StopAll();
    if (!CClientConfig::Get().GetViewDefault()) CCameraMgr::Get().StopShowCameras();
    CSoundEffectMgr::Get().StopSE(StopScope::Last);
}

// A dance covers the moves from its first up to, but not including, its end: first move 12 with 5
// moves starts at step 12 and stops at step 17. One whose moves have all passed is not started.
void CMatchShowTime::StepOthers() {
    CPlayCast* cast = m_screen.Cast();
    if (!cast) return;
    const int step = m_screen.MoveIndex();
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        CStageDancer* dancer = slot == m_screen.OwnSlot() ? nullptr : cast->DancerOfSlot(slot);
        if (!dancer) continue;
        const uint8_t level = m_abyShowLevel[slot];
        if (!m_abShowDancing[slot] && level < ShowTime::kLevelCount && step >= m_abyShowFirst[slot] &&
            step < m_abyShowEnd[slot]) {
            const CMotionTable& table = dancer->m_pPatternTable.at(level);
            if (const MotionGroup* group = table.GetGroup(0))
                dancer->StartDancePattern(group, static_cast<float>(m_anShowLength[slot]) / 1000.0f);
            dancer->ShowBodyStars();
            m_screen.Recording().OnShowTimeStart(slot, level, m_anShowLength[slot]);
            m_abShowDancing[slot] = true;
            // Clearing the level marks the dance as taken, so it cannot start again; the end stays
            // for the branch below.
            m_abyShowLevel[slot] = ShowTime::kNoLevel;
            m_abyShowFirst[slot] = 0;
            m_anShowLength[slot] = 0;
        } else if (m_abShowDancing[slot] && step >= m_abyShowEnd[slot]) {
            dancer->HideBodyStars();
            m_screen.Recording().OnShowTimeEnd(slot);
            m_abShowDancing[slot] = false;
            m_abyShowEnd[slot] = 0;
        }
    }
}

void CMatchShowTime::OnOtherDance(const ShowTimeNotice& notice) {
    CPlayCast* cast = m_screen.Cast();
    // A level beyond the three has no length to claim.
    if (notice.result != 0 || notice.slot >= kSeatCount || notice.slot == m_screen.OwnSlot() || !cast ||
        !cast->DancerOfSlot(notice.slot) || notice.level >= ShowTime::kLevelCount)
        return;
    const uint8_t slot = notice.slot;
    m_abyShowFirst[slot] = notice.firstMove;
    m_abyShowEnd[slot] = static_cast<uint8_t>(notice.firstMove + notice.moveCount);
    const CMotionTable& motions = m_screen.Motions();
    // The length comes from this screen's own dance table and beat, within the limit of the
    // announced level.
    m_anShowLength[slot] = ShowTime::ClaimGroups(
                               notice.firstMove + 1, ShowTime::kLimits[notice.level], m_screen.BeatMs(),
                               [&](size_t group) { return motions.GetGroupBeats(group); }, motions.GetGroupCount())
                               .ms;
    if (m_anShowLength[slot] == 0) return;
    // StepOthers starts nothing for a slot that is marked as dancing, so the mark is cleared to
    // let a new dance replace a running one.
    m_abShowDancing[slot] = false;
    // Written last and only for a dance with a length, since a valid level is what StepOthers
    // takes as waiting to start.
    m_abyShowLevel[slot] = notice.level;
}

void CMatchShowTime::OnProgress(const StepProgressNotice& progress, int32_t bonus) {
    if (progress.place == m_screen.OwnSlot()) {
        if (m_bBonusAdded) return;
        m_nScore = progress.score;
        m_nBonus = bonus;
        m_score.With([&](CCtlNumLabel& score) { score.RollTo(progress.score); });
        // The lambda's parameter hides the argument `bonus`, so the value is read from the member,
        // which must be set first.
        m_bonus.With([&](CCtlNumLabel& bonus) { bonus.RollTo(m_nBonus); });
        return;
    }
    CPlayCast* cast = m_screen.Cast();
    if (CStageDancer* dancer = cast ? cast->DancerOfSlot(progress.place) : nullptr)
        dancer->m_nLevelGauge = progress.life;
}

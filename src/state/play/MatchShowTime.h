#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/UiScope.h"
#include "base/Geometry.h"
#include "net/msg/Play.h"
#include "net/msg/RoomTypes.h"

class CMatchLean;
class CPlayScreen;
class CMatchShowEffects;
class CProgressMarkerEffect;
class CStageDancer;

namespace ShowTime {
constexpr uint8_t kNoLevel = 255;
constexpr size_t kLevelCount = 3;
/// How long a dance of each level may last, in milliseconds.
constexpr std::array<int32_t, kLevelCount> kLimits{8000, 12000, 18000};
using Keys = std::array<int32_t, kLevelCount>;

/// The gauge's three levels for a chart of that many notes: more notes, higher levels.
Keys MarkerKeysOf(uint32_t noteCount);
/// The highest level that the gauge has reached, or kNoLevel.
uint8_t LevelOf(int32_t gauge, const Keys& keys);
/// The gauge while a dance of `lengthMs` drains it from `rest` + `levelKey` back to `rest`, `leftMs` before its end.
int32_t DrainedGauge(int32_t rest, int32_t levelKey, int32_t leftMs, int32_t lengthMs);
/// The dance groups from `first` on that a dance of `limitMs` claims: their count and their length. A group without
/// beats ends the claim.
struct Claim {
    int groups = 0;
    int32_t ms = 0;
};
Claim ClaimGroups(int first, int32_t limitMs, int beatMs, const std::function<uint32_t(size_t)>& groupBeats,
                  size_t groupCount);
}  // namespace ShowTime

/// ShowTime on a match screen: good notes fill the own level gauge, and once it has reached a level the player may
/// start a dance of that level with a key. The dance claims the next dance groups, the notes play themselves and the
/// gauge drains back to what it held above the level; the others see it danced over the same groups.
class CMatchShowTime final : public CUiComponent {
public:
    /// The own dance shows its lights on the screen's show effects.
    CMatchShowTime(CPlayScreen& screen, CMatchShowEffects& showEffects);
    ~CMatchShowTime() override;

    /// The levels of a round, which the own gauge uses from its start on.
    void StartRound(const ShowTime::Keys& keys);
    /// The round's intro brings in the own gauge, empty, and the show's score.
    void ShowGauge();
    /// A frame of the intro: the marker stands at the gauge's start.
    void UpdateMarker();
    /// The next round: a dance that runs ends and the gauge is emptied.
    void OnRoundChange(const ShowTime::Keys& keys);
    /// A judgement of the own player, given as the index of its tally (0 perfect to 3 miss).
    void OnJudge(CStageDancer& own, size_t tally);
    /// The gauge and the grades since the last report; and a dance that has been started begins with this step.
    void CompleteReport(StepReport& report);
    /// A player's report, after the screen has shown it, with its bonus.
    void OnProgress(const StepProgressNotice& progress, int32_t bonus);
    bool IsDancing(uint8_t slot) const;
    /// The match is over: the bonus joins the score.
    void OnMatchOver();
    /// Space, or Enter on a mat. False if no dance can start.
    bool Start();

    uint8_t Level() const { return m_byShowTimeLevel; }

private:
    void Update() override;
    void StepOwn(uint32_t now);
    void StepLevel(int32_t gauge, uint32_t now);
    void StepLevelBars(uint32_t now);
    void StepOthers();
    /// The own dance is over, or the round is.
    void End();
    void OnOtherDance(const ShowTimeNotice& notice);
    /// The marker along the gauge, at its start, for the round's levels.
    void NewMarker();
    void EmptyLevelBars();
    void ShowLevelWindows(uint8_t level);
    Rect MarkerBar() const;

    CPlayScreen& m_screen;
    CMatchShowEffects& m_showEffects;
    /// The tilted board has the lean meter in place of the gauge's bars.
    const bool m_bTilted;
    /// Only the plain mode shows the gauge; the others play ShowTime without it.
    const bool m_bGaugeShown;
    ShowTime::Keys m_keys{};
    std::vector<uint8_t> m_vecJudgeHistory;
    bool m_bShowTimeDancing = false;
    uint32_t m_nShowTimeStart = 0;  ///< 0 until the dance has begun.
    int32_t m_nShowTimeAccum = 0;
    int32_t m_nShowTimeRest = 0;
    uint8_t m_byShowTimeLevel = ShowTime::kNoLevel;
    bool m_bShowWarn1 = false, m_bShowWarn2 = false;
    uint32_t m_nLevelGlideStart = 0;
    uint8_t m_byGlideLevel = ShowTime::kNoLevel;
    bool m_bGlideUp = true;
    std::unique_ptr<CProgressMarkerEffect> m_pMarker;
    std::unique_ptr<CMatchLean> m_pLean;
    bool m_bMatchOver = false;
    bool m_bBonusAdded = false;          ///< The score rolls no more after that.
    int32_t m_nScore = 0, m_nBonus = 0;  ///< As the last report of the own player had them.

    /// Others' dances, by seat: whether one runs, the groups it covers, its level (kNoLevel once begun) and length.
    std::array<bool, kSeatCount> m_abShowDancing{};
    std::array<uint8_t, kSeatCount> m_abyShowFirst{}, m_abyShowEnd{};
    std::array<uint8_t, kSeatCount> m_abyShowLevel{};
    std::array<int32_t, kSeatCount> m_anShowLength{};

    std::vector<CtlHandle<Ctl2D::CCtlProgressBar>> m_levelBars;
    CtlHandle<Ctl2D::CCtlNumLabel> m_score, m_bonus;
};

/*
 * Turns judgements and special moves into chains of layout effects. The constructor hides the
 * controls and hooks each effect's end to the next step, so a show method only has to rewind the
 * chain, restart its first effect and show the window. Names are built from kGrades, so that table
 * and the layout must agree. The stars found at construction stay in m_aStars, which the listeners
 * and StopGrade share. PlayBursts stands apart from the chains and uses its own pool of effect
 * handles.
 */
#include "state/play/VQJudgeBanners.h"

#include "2DControl/controls/CtlNumLabel.h"
#include "base/Format.h"
#include "note/keyseq/VQPlay.h"
#include "sound/SoundEffectMgr.h"

using namespace Ctl2D;

/// A grade's banner: its stars, whether they have a turning picture of their own, and whether they are numbered.
struct CVQJudgeBanners::Grade {
    const char* name;
    int stars;
    bool pictures;
    bool numbered;
    int sound;

    // A numbered grade appends the star's index from 0, giving WinEftPerfectStar1 for its second
    // star; Cool, which is not numbered, gives WinEftCoolStar.
    std::string Star(const char* format, int star) const {
        return Format(format, name, numbered ? std::to_string(star) : std::string());
    }
};

namespace {

// Both are played for a Perfect with a combo of 2 or more, in place of the grade's own sound.
constexpr int kPerfectRunSounds[] = {223, 222};
constexpr int kFinishSound = 226;
// The layout needs this many Trans effects for each shaking banner, numbered 0 to 9.
constexpr int kShakes = 10;
/// The bursts, and the board's space in which they play.
constexpr int kBurstKind = 64;
constexpr float kBurstScale = 60;
constexpr int kBurstGap = 34, kRowGap = 52;
constexpr float kBoardY = -152, kMissX = -128;

}  // namespace

// Perfect throws three stars, Great two, Cool one; Bad and Miss have a mark that only fades.
const CVQJudgeBanners::Grade kGrades[] = {
    {"Perfect", 3, true, true, 220}, {"Great", 2, true, true, 219},  {"Cool", 1, true, false, 218},
    {"Bad", 1, false, false, 217},   {"Miss", 1, false, false, 216},
};

// The row is centred on x = 4 whatever its count: one arrow stands at 21 - 17 = 4, two at -13 and
// 21. Each further row lies 52 lower, so row 1 is at y = -204. A miss ignores count, index and
// row.
Vec3 BurstPosition(int grade, int count, int index, int row) {
    if (grade == CVQPlay::kMissGrade) return {kMissX, kBoardY, 0};
    return {static_cast<float>(21 - 17 * count + kBurstGap * index), kBoardY - static_cast<float>(kRowGap * row), 0};
}

// A combo of 0 or 1 has no number. A combo of 10 shows 9 in the single place, 11 shows 1 and 0,
// 100 shows 9 and 9, and from 101 on the result is empty.
std::optional<ComboDigits> ComboDigitsOf(uint8_t combo) {
    const int shown = combo - 1;
    if (shown < 1 || shown > 99) return std::nullopt;
    if (shown <= 9) return ComboDigits{.single = shown};
    return ComboDigits{.tens = shown / 10, .units = shown % 10, .twoPlaces = true};
}

CVQJudgeBanners::CVQJudgeBanners(CUiScope& owner) : CUiComponent(owner) {
    for (size_t index = 0; index < std::size(kGrades); ++index) {
        const Grade& grade = kGrades[index];
        HideCtrl(Format("WinEft%s", grade.name));
        for (int star = 0; star < grade.stars; ++star) {
            Star& parts = m_aStars[index][static_cast<size_t>(star)];
            parts = {Find(grade.Star("WinEft%sStar%s", star)), FindEffect(grade.Star("Alpha%sStarIn%s", star)),
                     FindEffect(grade.Star("Alpha%sStarOut%s", star))};
            parts.window.SetVisible(false);
            if (grade.pictures) HideCtrl(grade.Star("%sStar%s", star));
        }
        ChainGrade(grade, m_aStars[index]);
    }
    HideCtrl("WinCombo");
    for (const char* digit : {"NumCombo1", "NumCombo2", "NumCombo3"}) Find<CCtlNumLabel>(digit).SetNumber(0);
    HideCtrlRange("NumCombo", 1, 3);
    HideCtrl("WinEftFinish");
    HideCtrl("WinEftFreeStyle");
    ChainShaking("Finish");
    ChainShaking("FreeStyle");
    // Not each layout has the logo effect, so its listener is added only where the effect is
    // found.
    if (FindOptionalEffect("ScaleLogoOut")) OnEffectFinish("ScaleLogoOut", [this] { HideCtrl("WinLogo"); });
}

void CVQJudgeBanners::ChainGrade(const Grade& grade, std::array<Star, kMostStars>& stars) {
    // The listeners keep this span and the reference to the grade, so both m_aStars and kGrades
    // must stay in place as long as they can fire. The star count must not exceed kMostStars.
    const std::span shown(stars.data(), static_cast<size_t>(grade.stars));
    // In, then the stars come; when the first star has come they all go, and then the banner.
    OnEffectFinish(Format("Scale%sIn", grade.name), [this, &grade, shown] {
        for (int star = 0; star < grade.stars; ++star) {
            if (grade.pictures) {
                FindEffect(grade.Star("Circ%sStar%s", star)).Start();
                FindEffect(grade.Star("Scale%sStar%s", star)).Restart();
                ShowCtrl(grade.Star("%sStar%s", star));
            }
            shown[static_cast<size_t>(star)].in.Restart();
            shown[static_cast<size_t>(star)].window.SetVisible(true);
        }
    });
    // Only the first star is listened to, so the step runs once for the whole banner and not once
    // for each star.
    Listen(shown.front().in, &CCtlEffect::OnFinish, [shown] {
        for (const Star& star : shown) star.out.Restart();
    });
    Listen(shown.front().out, &CCtlEffect::OnFinish, [this, &grade, shown] {
        for (int star = 0; star < grade.stars; ++star) {
            shown[static_cast<size_t>(star)].window.SetVisible(false);
            if (grade.pictures) HideCtrl(grade.Star("%sStar%s", star));
        }
        FindEffect(Format("Alpha%sOut", grade.name)).Restart();
        FindEffect(Format("Scale%sOut", grade.name)).Restart();
    });
    // The scale effect alone decides when the window goes; the fade started with it has no
    // listener here.
    OnEffectFinish(Format("Scale%sOut", grade.name), [this, &grade] { HideCtrl(Format("WinEft%s", grade.name)); });
}

// For Finish the order is ScaleFinishIn, TransFinish0 to TransFinish9, then the three Out effects
// together, and the end of AlphaFinishOut hides the window. The listeners keep the name as a bare
// pointer, so it must outlive them, as a string literal does.
void CVQJudgeBanners::ChainShaking(const char* name) {
    const std::string shake = std::string("Trans") + name + "%d";
    OnEffectFinish(Format("Scale%sIn", name), [this, shake] { FindEffect(Format(shake, 0)).Restart(); });
    for (int k = 0; k + 1 < kShakes; ++k)
        OnEffectFinish(Format(shake, k), [this, next = Format(shake, k + 1)] { FindEffect(next).Restart(); });
    OnEffectFinish(Format(shake, kShakes - 1), [this, name] {
        for (const char* effect : {"Trans%sOut", "Scale%sOut", "Alpha%sOut"})
            FindEffect(Format(effect, name)).Restart();
    });
    OnEffectFinish(Format("Alpha%sOut", name), [this, name] { HideCtrl(Format("WinEft%s", name)); });
}

// Rewinds each step before starting the first, so that a banner shown again in the middle of its
// run starts from the beginning.
void CVQJudgeBanners::RestartShaking(const char* name) {
    HideCtrl(Format("WinEft%s", name));
    FindEffect(Format("Scale%sIn", name)).Reset();
    for (int k = 0; k < kShakes; ++k) FindEffect(Format("Trans%s%d", name, k)).Reset();
    for (const char* effect : {"Trans%sOut", "Scale%sOut", "Alpha%sOut"}) FindEffect(Format(effect, name)).Reset();
    FindEffect(Format("Scale%sIn", name)).Restart();
    ShowCtrl(Format("WinEft%s", name));
}

void CVQJudgeBanners::StopGrade(const Grade& grade, const std::array<Star, kMostStars>& stars) {
    for (const char* effect : {"Scale%sIn", "Alpha%sOut", "Scale%sOut"}) FindEffect(Format(effect, grade.name)).Reset();
    for (int star = 0; star < grade.stars; ++star) {
        stars[static_cast<size_t>(star)].in.Reset();
        stars[static_cast<size_t>(star)].out.Reset();
        if (!grade.pictures) continue;
        FindEffect(grade.Star("Circ%sStar%s", star)).Reset();
        FindEffect(grade.Star("Scale%sStar%s", star)).Reset();
    }
}

void CVQJudgeBanners::ShowGrade(int grade, uint8_t combo) {
    for (const Grade& banner : kGrades) HideCtrl(Format("WinEft%s", banner.name));
    // A grade out of range still clears the banner on show, but starts nothing and plays no sound.
    if (grade < 0 || grade > CVQPlay::kMissGrade) return;
    const Grade& banner = kGrades[grade];
    StopGrade(banner, m_aStars[static_cast<size_t>(grade)]);
    FindEffect(Format("Scale%sIn", banner.name)).Restart();
    ShowCtrl(Format("WinEft%s", banner.name));
    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    // Perfect with a combo below 2 takes the old number away, while a lower grade leaves WinCombo
    // as it is. Both play the grade's own sound.
    if (grade != 0 || combo < 2) {
        if (grade == 0) HideCtrl("WinCombo");
        return sounds.PlaySE(banner.sound);
    }
    ShowCombo(combo);
    for (const int sound : kPerfectRunSounds) sounds.PlaySE(sound);
}

void CVQJudgeBanners::ShowCombo(uint8_t combo) {
    ShowCtrl("WinCombo");
    const std::optional<ComboDigits> digits = ComboDigitsOf(combo);
    if (!digits) return;
    const auto set = [this](const char* name, int value) { Find<CCtlNumLabel>(name).SetNumber(value).Show(); };
    if (!digits->twoPlaces) {
        set("NumCombo1", digits->single);
        HideCtrl("NumCombo2");
        HideCtrl("NumCombo3");
        return;
    }
    // The single digit sits in a place of its own, so it has to go when tens and units are shown.
    HideCtrl("NumCombo1");
    set("NumCombo2", digits->tens);
    set("NumCombo3", digits->units);
}

void CVQJudgeBanners::PlayBursts(int grade, uint8_t count, uint8_t row) {
    // Stops the whole pool first, since a shorter row would otherwise leave bursts of the longer
    // one before it playing.
    for (CEffectHandle& burst : m_aBurstEffects) burst.Stop();
    const EffectCamera camera{Matrix::LookAt({0, 0, -1000}, {}, {0, 1, 0}),
                              Matrix::Ortho(kScreenWidth, kScreenHeight, 100, 10000)};
    // The count is capped at the pool's size of 11, and a count of 0 plays nothing unless the
    // grade is a miss.
    const int bursts = grade == CVQPlay::kMissGrade ? 1 : std::min<int>(count, kBurstCount);
    for (int i = 0; i < bursts; ++i) {
        CEffectHandle& burst = m_aBurstEffects[static_cast<size_t>(i)];
        burst.SetTransform(BurstPosition(grade, count, i, row), {}, {kBurstScale, kBurstScale, kBurstScale});
        burst.Play(kBurstKind, EffectClass::Always, EffectPass::Overlay, &camera);
    }
}

void CVQJudgeBanners::ShowFinish() {
    RestartShaking("Finish");
    CSoundEffectMgr::Get().PlaySE(kFinishSound);
}

void CVQJudgeBanners::ShowFreeStyle() {
    RestartShaking("FreeStyle");
}

/*
 * Turns the ShowTime gauge into a needle angle and a picture number, and drives the meter of the
 * tilted board with them. The two ShowTime functions depend on nothing but the gauge and the level
 * keys; Follow applies both to the controls. ShowLevel and OnDanceStart handle the marks, the
 * light and the chain of effects, which the constructor links up in advance.
 */
#include "state/play/MatchLean.h"

#include "base/Format.h"
#include "state/play/PlayScreen.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kLeanFolder = "Gameplay\\PlayShowTime\\energy_lean\\";
constexpr std::string_view kEmptyPicture = "Gameplay\\PlayShowTime\\energy_lean\\empty.png";
constexpr std::string_view kLeanPicture = "Gameplay\\PlayShowTime\\energy_lean\\%d.png";
/// Where each level's part of the dial begins, and the dial's end.
constexpr std::array<float, 4> kLevelAngles{0, 53, 129, 180};
// Three levels of five pictures and the empty one make the sixteen of kPictureCount.
constexpr int kPicturesPerLevel = 5;

}  // namespace

// Finds the level whose range holds the gauge and spreads that range evenly over the level's part
// of the dial. With keys 100, 250 and 500, a gauge of 175 is halfway through the second level: 53
// + 76 * 0.5 = 91 degrees.
float ShowTime::NeedleAngle(int32_t gauge, const Keys& keys) {
    if (gauge < 0) return 0;
    int32_t from = 0;
    for (size_t level = 0; level < keys.size(); ++level) {
        const int32_t to = keys[level];
        // The last level's part includes its end.
        const bool within = level + 1 < keys.size() ? gauge < to : gauge <= to;
        if (gauge >= from && within) {
            const float span = kLevelAngles[level + 1] - kLevelAngles[level];
            // An empty part, which no round's levels have, counts as passed.
            const float share = to > from ? static_cast<float>(gauge - from) / static_cast<float>(to - from) : 1.0f;
            return kLevelAngles[level] + span * share;
        }
        from = to;
    }
    // Reached when the gauge is above the last key: the needle stands at 0 there, while
    // LeanPicture gives the last picture.
    return 0;
}

int ShowTime::LeanPicture(int32_t gauge, const Keys& keys) {
    if (gauge < 1) return 0;
    int32_t from = 0;
    for (size_t level = 0; level < keys.size(); ++level) {
        // Multiplying before dividing keeps the fraction in whole numbers. With keys 100, 250 and
        // 500, a gauge of 175 gives 75 * 5 / 150 = 2, plus 5 for the level before and 1 for the
        // empty picture, so picture 8. The divisor is above zero, since the gauge is at least the
        // lower bound and below the key.
        if (gauge < keys[level])
            return static_cast<int>((gauge - from) * kPicturesPerLevel / (keys[level] - from)) +
                   static_cast<int>(level) * kPicturesPerLevel + 1;
        from = keys[level];
    }
    return CMatchLean::kPictureCount - 1;
}

CMatchLean::CMatchLean(CPlayScreen& screen, bool tilted) : CUiComponent(screen) {
    m_meter = Find("WinMyEnergyLean").Hide();
    m_picture = Find("Energylean");
    // m_nPicture starts at -1, so this call counts as a change and really sets the empty picture.
    ShowPicture(0);
    for (size_t level = 0; level < m_marks.size(); ++level) {
        m_marks[level] = Find(Format("X%d", level + 1)).Hide();
        m_levels[level] = Find(Format("EnergyLevel%dlean", level + 1)).Hide();
    }
    m_light = Find("light").Hide();
    m_needle = FindEffect<CCircumgyrateEffect>("CirShowTimeLean");
    m_chainStart = FindEffect("TransShowTimeLean1");
    const EffectRef<> settle = FindEffect("TransShowTimeLean2");
    const std::array<EffectRef<>, 3> turns{FindEffect("CirShowTimeLean1"), FindEffect("CirShowTimeLean2"),
                                           FindEffect("CirShowTimeLean3")};
    // A dance's start plays them one after another; the last turn ends it.
    if (tilted) {
        Listen(m_chainStart, &CCtlEffect::OnFinish, [settle] { settle.Restart(); });
        Listen(settle, &CCtlEffect::OnFinish, [first = turns[0]] { first.Start(); });
        // The loop stops one short, so the last turn has no follower and the chain ends there.
        for (size_t turn = 0; turn + 1 < turns.size(); ++turn)
            Listen(turns[turn], &CCtlEffect::OnFinish, [next = turns[turn + 1]] { next.Start(); });
    }
    FindEffect("AlphaShowTimeLean").Start();
}

void CMatchLean::LoadPictures() {
    CUIPicMgr::Get().LoadPics(kLeanFolder);
}

void CMatchLean::ShowMeter() {
    m_meter.Show();
    m_needle.Start();
    // Once: the score keeps its place from round to round.
    if (std::exchange(m_bScoreRisen, true)) return;
    Find("ShowTimeScore").With([](CCtlBase& score) {
        // The shift is taken from the present position, so running this again would raise the
        // score by another 250.
        const Vec2 at = score.GetPosition();
        score.SetPosition({at.x, at.y - kScoreRise});
    });
}

void CMatchLean::Follow(int32_t gauge, const ShowTime::Keys& keys) {
    // The needle may be missing from the layout; the picture follows the gauge all the same.
    if (CCircumgyrateEffect* needle = m_needle.Get()) needle->RotateTo(ShowTime::NeedleAngle(gauge, keys));
    ShowPicture(ShowTime::LeanPicture(gauge, keys));
}

void CMatchLean::ShowPicture(int picture) {
    // Follow comes here every frame, so the picture is set only when its number changes.
    if (std::exchange(m_nPicture, picture) == picture) return;
    m_picture.SetPicture(picture == 0 ? std::string(kEmptyPicture) : Format(kLeanPicture, picture));
}

// Level 1 shows X2 and its energy level and hides the rest. A level of 3 or more matches no mark,
// so everything goes, the light included.
void CMatchLean::ShowLevel(uint8_t level) {
    for (size_t shown = 0; shown < m_marks.size(); ++shown) {
        m_marks[shown].SetVisible(shown == level);
        m_levels[shown].SetVisible(shown == level);
    }
    m_light.SetVisible(level < m_marks.size());
}

void CMatchLean::OnDanceStart() {
    m_chainStart.Restart();
    // The light stays away until ShowLevel is next called with a level that has a mark.
    m_light.Hide();
}

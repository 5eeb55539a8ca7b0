#pragma once

#include <array>
#include <cstdint>

#include "2DControl/CtlHandle.h"
#include "2DControl/dialog/UiScope.h"
#include "2DControl/effects/CircumgyrateEffect.h"
#include "state/play/MatchShowTime.h"

namespace ShowTime {
/// The lean meter's needle, in degrees: a third of the dial for each level, from 0 at an empty gauge to 180 at the
/// last level; 0 for a gauge outside the levels.
float NeedleAngle(int32_t gauge, const Keys& keys);
/// The lean meter's picture: 0 (empty) below 1, then five pictures for each level, and 15 from the last level on.
int LeanPicture(int32_t gauge, const Keys& keys);
}  // namespace ShowTime

/// The ShowTime gauge of a player whose board is tilted, which takes the bottom of the screen: a dial whose needle and
/// lit arc follow the gauge, the level it has reached, and a light that invites the dance. A dance that starts plays
/// the meter's chain of effects once.
class CMatchLean final : public CUiComponent {
public:
    static constexpr int kPictureCount = 16;
    /// How far the show's score makes way for the board.
    static constexpr float kScoreRise = 250;

    /// Only the tilted board links the chain of effects.
    CMatchLean(CPlayScreen& screen, bool tilted);

    /// On the loader thread, with the layout.
    static void LoadPictures();

    /// The round's intro brings the meter in.
    void ShowMeter();
    /// Each frame of play.
    void Follow(int32_t gauge, const ShowTime::Keys& keys);
    /// The level that the gauge has reached, or none; the light shows with a level.
    void ShowLevel(uint8_t level);
    /// The own dance starts.
    void OnDanceStart();

private:
    void ShowPicture(int picture);

    std::array<CtlHandle<>, 3> m_marks, m_levels;
    CtlHandle<> m_meter, m_picture, m_light;
    EffectRef<Ctl2D::CCircumgyrateEffect> m_needle;
    EffectRef<> m_chainStart;
    int m_nPicture = -1;  ///< The one on show.
    bool m_bScoreRisen = false;
};

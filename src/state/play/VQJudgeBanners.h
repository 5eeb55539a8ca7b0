#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "2DControl/dialog/UiScope.h"
#include "base/Math.h"
#include "system/effect/EffectHandle.h"

/// Where the burst on arrow `index` of a judged row of `count` arrows stands, in the board's space of 800 by 600 around
/// the middle of the screen. A miss has one burst, in the middle of the board.
Vec3 BurstPosition(int grade, int count, int index, int row);
/// The number beside a run of perfects (one less than the combo) and which of the three digit places show it: the
/// single place up to 9, then tens and units up to 99; above that the digits keep their last values (no number).
struct ComboDigits {
    int single = 0, tens = 0, units = 0;
    bool twoPlaces = false;
};
std::optional<ComboDigits> ComboDigitsOf(uint8_t combo);

/// The own judge banners of the key-sequence screen, the combo beside them and the bursts on the judged arrows, and the
/// banners of the finishing move and of the free style. Each banner is a chain of effects, each one's end starting the
/// next and the last one hiding the banner; a new judgement cuts the one before short. Main thread.
class CVQJudgeBanners final : public CUiComponent {
public:
    static constexpr size_t kBurstCount = 11;
    struct Grade;

    explicit CVQJudgeBanners(CUiScope& owner);

    /// Grades 0 to 4, Perfect to Miss, with their sounds; a Perfect in a run shows the combo.
    void ShowGrade(int grade, uint8_t combo);
    /// On each arrow of the row that was judged.
    void PlayBursts(int grade, uint8_t count, uint8_t row);
    void ShowFinish();
    void ShowFreeStyle();

private:
    /// A star of a banner, held from the start: the banners over the other players have stars of the same names.
    struct Star {
        CtlHandle<> window;
        EffectRef<> in, out;
    };
    static constexpr size_t kMostStars = 3;

    void ChainGrade(const Grade& grade, std::array<Star, kMostStars>& stars);
    /// A banner that comes in, shakes and goes: the finishing move's, the free style's.
    void ChainShaking(const char* name);
    void RestartShaking(const char* name);
    void StopGrade(const Grade& grade, const std::array<Star, kMostStars>& stars);
    void ShowCombo(uint8_t combo);

    std::array<std::array<Star, kMostStars>, 5> m_aStars;
    std::array<CEffectHandle, kBurstCount> m_aBurstEffects;
};

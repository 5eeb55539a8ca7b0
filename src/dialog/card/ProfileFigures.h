#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the profile and statistics pages make of a record's numbers: bar positions, gauges and rates, as functions of
// their values. A bar at the top of its ladder is full, since the ladder has no next step to measure against.

constexpr int kFullBar = 100;

/// The experience bar; none for a level that is not known.
std::optional<int> ExpBarOf(int32_t exp, uint16_t level);
/// The angel bar and the top of the angel level, which the bar's text shows.
struct AngelBar {
    int position = 0;
    uint32_t upper = 0;
};
AngelBar AngelBarOf(uint8_t angelLevel, int32_t angelExp);
/// The body-size bar; none for a size that has no place on it.
std::optional<int> BodySizeBarOf(uint8_t gender, uint8_t size);
std::string_view BodySizeText(uint8_t size);
/// The rank bar within the grade.
int GradeBarOf(int32_t gradePoints, uint16_t grade);

constexpr int kCharmPictures = 96, kLuckPictures = 24, kGradePictures = 24, kFamePictures = 10;
/// Bit n - 1 for the charm picture numbered n. Each row of 24 shows only its newest half of a pair.
std::bitset<kCharmPictures> CharmPicturesOf(uint8_t charmLevel);
/// The picture behind the charm gauge: one for the first two rows, another for the last two, none past them.
std::optional<std::string_view> CharmBackOf(uint8_t charmLevel);
int LuckPicturesOf(int16_t luck);
int GradePicturesOf(uint16_t grade);

/// The ten fame places: suns first, then moons, then stars.
struct FameGauge {
    int suns = 0, moons = 0, stars = 0;
};
FameGauge FameGaugeOf(uint16_t fameLevel);
/// "等级:5(100)，升级需:395"; at the top there is no next level to name.
std::string FameTipOf(uint16_t fameLevel, int32_t famePoints);

/// A share in percent; 0 when there is nothing to share.
double PercentOf(int64_t part, int64_t whole);
/// "12.34%".
std::string RateText(double percent);
/// The bar's position for a share, on its range 0 to 99.
int RateBarOf(double percent);

/// The prefix of the couple's background pictures, or empty for a kind that has none.
std::string CoupleBackPrefix(uint8_t kind);
/// The star picture of intimate friends' background, numbered 1 to 6; the stars are shared by every background.
std::string FriendsStarPicture(int star);
/// A character background that the card draws for the shown player only, unless a couple background covers it.
bool IsOwnCharBackground(int32_t item);
/// A character background that the card draws for either record.
bool IsSharedCharBackground(int32_t item);

/*
 * Scales a player record's numbers to bar positions, picture counts and short texts. The functions
 * keep no state. The experience, angel and grade bars share one helper, which places a total
 * between two neighbouring thresholds; the picture gauges scale a value and cap it at the pictures
 * they have. Divisions drop the fraction, so a bar or gauge moves only when a whole unit is
 * reached.
 */
#include "dialog/card/ProfileFigures.h"

#include <algorithm>

#include "base/Format.h"
#include "data/angel/AngelPoints.h"
#include "data/player/Levels.h"
#include "net/msg/PlayerData.h"

namespace {

constexpr int kLastBarPosition = 99;
constexpr int kCharmRow = 24;
constexpr uint16_t kTopGradeForPictures = 99;
// Near enough to a thousandth that 998 luck fills the gauge; single precision is what makes it do so.
constexpr float kLuckScale = 0.001002004f;

/// Where `amount` stands between `start` and `end`, in percent; full where the ladder has no end.
int StepBarOf(int64_t amount, int64_t start, int64_t end) {
    if (end <= start) return kFullBar;
    // Widened to 64 bits so that the product with 100 cannot overflow. 150 between 100 and 300
    // gives 25; an amount below the start gives 0.
    return static_cast<int>(std::clamp<int64_t>((amount - start) * 100 / (end - start), 0, kFullBar));
}

}  // namespace

std::optional<int> ExpBarOf(int32_t exp, uint16_t level) {
    if (level == kUnknownLevel) return std::nullopt;
    if (level >= kTopLevel) return kFullBar;
    // A level's threshold is the total at which it ends, so the bar starts at the threshold of the
    // level before.
    return StepBarOf(exp, LevelThreshold(level - 1), LevelThreshold(level));
}

AngelBar AngelBarOf(uint8_t angelLevel, int32_t angelExp) {
    // Capped so that the lookup of level + 1 below goes at most one past the top rank.
    const uint8_t level = std::min(angelLevel, kTopAngelRank);
    const uint32_t lower = AngelPointsToReach(level);
    const uint32_t upper = AngelPointsToReach(level + 1);
    const auto exp = static_cast<uint32_t>(angelExp);
    if (exp >= upper) return {kFullBar, upper};
    return {StepBarOf(exp, lower, upper), upper};
}

std::optional<int> BodySizeBarOf(uint8_t gender, uint8_t size) {
    constexpr int kSizes = 5;
    if (size >= kSizes) return std::nullopt;
    const int base = gender == kFemale ? 75 : 95;
    const int value = base - 5 + 10 * size;
    // Sizes 0 to 4 give 0, 10, 30, 50 and 70; size 0 comes to -10 and is clamped.
    return std::clamp((value - base) * 100 / 50, 0, kLastBarPosition);
}

std::string_view BodySizeText(uint8_t size) {
    constexpr std::string_view kTexts[] = {"特瘦", "瘦", "标准", "胖"};
    return size < std::size(kTexts) ? kTexts[size] : "特胖";
}

int GradeBarOf(int32_t gradePoints, uint16_t grade) {
    if (grade >= kTopGrade) return kFullBar;
    return StepBarOf(gradePoints, GradeThreshold(grade - 1), GradeThreshold(grade));
}

std::bitset<kCharmPictures> CharmPicturesOf(uint8_t charmLevel) {
    const int level = std::min<int>(charmLevel, kCharmPictures);
    std::bitset<kCharmPictures> shown;
    if (level <= kCharmRow) {
        for (int n = 1; n <= level; ++n) shown.set(n - 1);
        return shown;
    }
    // Past the first row, a pair of pictures stands for one step of the gauge, the newer replacing the older.
    const int rowStart = (level - 1) / kCharmRow * kCharmRow + 1;
    // Level 27 starts at 25: picture 26 replaces 25, then 27 is added, so 26 and 27 show. An odd
    // level thus shows its newest picture beside the finished pair.
    for (int n = rowStart; n <= level; ++n) {
        shown.set(n - 1);
        if (n % 2 == 0) shown.reset(n - 2);
    }
    return shown;
}

std::optional<std::string_view> CharmBackOf(uint8_t charmLevel) {
    if (charmLevel <= 2 * kCharmRow) return "PlayerInformationDlg\\PlayerInformationDlg42.an";
    if (charmLevel <= kCharmPictures) return "PlayerInformationDlg\\CharmLevel3_4BK.an";
    return std::nullopt;
}

int LuckPicturesOf(int16_t luck) {
    if (luck <= 0) return 0;
    const float share = static_cast<float>(luck) * kLuckScale;
    // The cap matters for luck above 998, whose share exceeds 1.
    return std::min(kLuckPictures, static_cast<int>(share * static_cast<float>(kLuckPictures)));
}

int GradePicturesOf(uint16_t grade) {
    // Grade 50 gives 1200 / 99 = 12 pictures; grades below 5 give none, and 99 fills the gauge.
    return std::min<int>(kGradePictures, grade * kGradePictures / kTopGradeForPictures);
}

FameGauge FameGaugeOf(uint16_t fameLevel) {
    const int level = std::min<int>(fameLevel, kTopFameLevel);
    // Four stars make a moon and four moons a sun: level 5 is one moon and one star.
    return {.suns = level / 16, .moons = level % 16 / 4, .stars = level % 4};
}

std::string FameTipOf(uint16_t fameLevel, int32_t famePoints) {
    std::string tip = Format("等级:%d(%d)", fameLevel, famePoints);
    if (fameLevel < kTopFameLevel) tip += Format("，升级需:%d", FameThreshold(fameLevel) - famePoints);
    return tip;
}

double PercentOf(int64_t part, int64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole) * 100.0;
}

std::string RateText(double percent) {
    return Format("%.2f%%", percent);
}

int RateBarOf(double percent) {
    // The fraction is dropped, and 100 percent stands at 99, the last position.
    return std::clamp(static_cast<int>(percent), 0, kLastBarPosition);
}

std::string CoupleBackPrefix(uint8_t kind) {
    if (kind < 1 || kind > 10) return {};
    // Kind 3 gives "202003_CoupleBack3_": the first number is padded to two digits, the second is
    // not.
    return Format("2020%02d_CoupleBack%d_", kind, kind);
}

std::string FriendsStarPicture(int star) {
    // Two neighbouring stars share a picture: 1 and 2 use Star1, 3 and 4 Star2, 5 and 6 Star3.
    return Format("Star%d.an", (star + 1) / 2);
}

bool IsOwnCharBackground(int32_t item) {
    return (item >= 200000 && item <= 200999) || (item >= 101262 && item <= 101269) || item == 101290;
}

bool IsSharedCharBackground(int32_t item) {
    return (item >= 101283 && item <= 101287) || (item >= 101308 && item <= 101310);
}

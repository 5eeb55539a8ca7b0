/*
 * Computes a stage match's numbers from plain arguments, without any shared state. StageScore
 * gives the own score and TargetSoFar the opponent's share at the same point of the song;
 * StageProgressOf takes both and places the marker, with a tie in the middle. The other two
 * functions map a computer dancer's name to a picture and server ranks to table rows.
 */
#include "state/play/StageRules.h"

#include <algorithm>
#include <cmath>

#include "avatar/motion/MotionLists.h"

namespace {

constexpr int32_t kComboPoints = 18, kMissPoints = 10;
constexpr std::array<int32_t, 3> kGradePoints{50, 40, 20};
/// The most that one note can add: a perfect and a note of combo.
constexpr int32_t kMostPerNote = 68;

// The result is cut to a whole percent and kept within 0 to 100. An empty or negative range gives
// 0 and avoids a division by zero.
int PercentOf(int64_t position, int64_t range) {
    return range <= 0 ? 0 : static_cast<int>(std::clamp<int64_t>(position * 100 / range, 0, 100));
}

}  // namespace

int32_t StageScore(const StageTally& tally) {
    // Summed in 64 bits, so that large counts do not overflow before the clamp. A best combo of
    // 10, 2 misses and grades 10, 3, 1 give 180 - 20 + 500 + 120 + 20 = 800.
    int64_t score = int64_t{kComboPoints} * tally.maxCombo - int64_t{kMissPoints} * tally.misses;
    for (size_t grade = 0; grade < kGradePoints.size(); ++grade)
        score += int64_t{kGradePoints[grade]} * tally.grades[grade];
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, INT32_MAX));
}

int32_t TargetSoFar(int32_t target, int32_t judged, int32_t notes) {
    if (notes <= 0) return 0;
    // The product is formed as a double, since target times judged may not fit 32 bits. The
    // fraction is cut: 1000 with 5 of 20 notes judged gives 250.
    return static_cast<int32_t>(static_cast<double>(target) * judged / notes);
}

StageProgress StageProgressOf(int32_t score, int32_t targetSoFar, int32_t target, int32_t notes, bool out) {
    if (out) return {.ahead = false, .range = 1, .position = 0, .percent = 0};
    if (score >= targetSoFar) {
        const int64_t room = int64_t{kMostPerNote} * notes - target;
        // With no room above the target the bar has no length: the marker stands at the tie.
        if (room <= 0) return {.ahead = true, .range = 1, .position = 0, .percent = 50};
        // The offset of 2 * room puts a tie at half of the range. With target 1000 and 20 notes,
        // room is 1360 - 1000 = 360; a score of 600 against 500 so far stands at 820 of 1440,
        // which is 56 percent.
        const int64_t position = int64_t{score} - targetSoFar + 2 * room;
        const int percent = int64_t{target} + score == 0 ? 0 : PercentOf(position, 4 * room);
        return {.ahead = true,
                .range = static_cast<int32_t>(std::min<int64_t>(4 * room, INT32_MAX)),
                .position = static_cast<int32_t>(std::min<int64_t>(position, INT32_MAX)),
                .percent = percent};
    }
    // Behind, the bar is twice the target long, and a tie would again be its middle. Target 1000,
    // 500 so far and a score of 300 give 800 of 2000, or 40 percent.
    const int64_t position = int64_t{target} - targetSoFar + score;
    const int percent = targetSoFar == 0 ? 0 : PercentOf(position, 2 * int64_t{target});
    return {.ahead = false,
            .range = static_cast<int32_t>(std::min<int64_t>(2 * int64_t{target}, INT32_MAX)),
            .position = static_cast<int32_t>(position),
            .percent = percent};
}

std::optional<size_t> StageDancerHead(std::string_view name) {
    // The first two are the player's own, by gender.
    constexpr size_t kFirstStageDancerHead = 2;
    const auto* found = std::ranges::find(kMascotNames, name);
    if (found == std::end(kMascotNames)) return std::nullopt;
    return kFirstStageDancerHead + static_cast<size_t>(found - std::begin(kMascotNames));
}

std::vector<uint8_t> StageTableRows(std::span<const uint8_t> ranks) {
    constexpr uint8_t kNone = 255;
    std::vector<uint8_t> rows(ranks.size(), kNone);
    size_t unranked = 0;
    for (size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] == 0 || ranks[i] == kNone) {
            ++unranked;
            continue;
        }
        // A row already taken moves the player down to the next free one. Ranks 2, 0, 1, 1 first
        // give rows 1, none, 0 and 2, since the last player finds rows 0 and 1 taken.
        auto row = static_cast<uint8_t>(ranks[i] - 1);
        while (std::ranges::find(rows, row) != rows.end()) ++row;
        rows[i] = row;
    }
    // The players without a rank fill the rows after the ranked ones. In the example above one of
    // four has none, so next is 3 and the rows end as 1, 3, 0, 2.
    auto next = static_cast<uint8_t>(ranks.size() - unranked);
    for (uint8_t& row : rows) {
        if (row == kNone) row = next++;
    }
    return rows;
}

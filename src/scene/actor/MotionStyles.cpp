/*
 * Decides which motion list, lift and speed a player's feature flags and style index lead to.
 * LeadingStyle reduces the flags to one bit: flying first, then a range of outfit bits, then a
 * ranking that depends on the occasion. That bit selects a row of kStyles, unless a valid index
 * takes over with its own lists. All of it is computed afresh from the fields, so a changed flag
 * counts at the next call.
 */
#include "scene/actor/MotionStyles.h"

#include <algorithm>
#include <vector>

#include "avatar/motion/MotionLists.h"

namespace {

constexpr int kNone = -1;
// The row number is the feature bit: bit 8 stands with list 48 and walks with 49. Rows 1, 4 and 5
// have no stand, which is why kLowerRanks names those bits for Walk alone.
constexpr struct {
    int stand, walk;
    float lift;
} kStyles[Features().size()] = {
    {45, 44, 10},   {kNone, 59, 0}, {107, 106, 0}, {105, 104, 10}, {kNone, 60, 0}, {kNone, 61, 0}, {kNone, kNone, 0},
    {kNone, 56, 0}, {48, 49, 0},    {46, 47, 2},   {102, 101, 5},  {50, 51, 5},    {108, 109, 5},  {127, 127, 30},
    {130, 131, 5},  {134, 135, 5},  {132, 133, 3}, {138, 139, 3},  {140, 141, 3},  {110, 111, 5},  {125, 126, 5},
    {114, 115, 5},  {116, 117, 5},  {118, 119, 5}, {120, 121, 5},  {123, 124, 5},  {52, 53, 5},    {54, 55, 5},
};

// By the style index.
constexpr int kStandLists[] = {0, 17, 17, 0, 17};
// Must stay as long as the other two lists, because HasIndex checks the index against kStandLists
// only.
constexpr int kWalkLists[] = {6, 29, 29, 6, 29};
constexpr int kChatEmoteLists[] = {24, 25, 25, 24, 25};

// Bits of Features.
constexpr size_t kWheel = 1, kGlide = 2, kHover = 3, kRunA = 4, kRunB = 5, kRide = 8, kLateA = 26, kLateB = 27;

using Ranking = std::vector<size_t>;

/// The styles that rank below flying and the outfits. By MotionChoice.
const Ranking kLowerRanks[] = {
    {kLateA, kLateB, kHover, kGlide, kRide},
    {kLateA, kLateB, kRide, kHover, kGlide},
    {kLateA, kLateB, kRide, kHover, kGlide},
    {kLateA, kLateB, kRide, kHover, kGlide},
    {kLateA, kLateB, kHover, kGlide, kRide},
    {kRide, kLateA, kLateB, kHover, kGlide},
    {kLateA, kLateB, kHover, kGlide, kRide},
    {kLateA, kLateB, kHover, kGlide, kWheel, kRunA, Feature::kHandRide, kRide, kRunB},
};

bool HasIndex(const MotionStyles& styles) {
    return styles.index < std::size(kStandLists);
}

// With allowFlying off, the flag is passed over and the next style in rank leads.
bool Flies(const MotionStyles& styles) {
    return styles.flags[Feature::kFlying] && styles.allowFlying;
}

std::optional<size_t> LeadingStyle(const MotionStyles& styles, MotionChoice choice) {
    if (Flies(styles)) return Feature::kFlying;
    // The lowest set bit wins. Bits 26 and 27 are left to the rankings below.
    for (size_t bit = Feature::kReplacesHandRide; bit < kLateA; ++bit) {
        if (styles.flags[bit]) return bit;
    }
    // The rows follow the order of MotionChoice, so a new occasion needs a row in the same place.
    // With both kHover and kRide set, Idle picks kHover but BackToStand picks kRide.
    for (const size_t bit : kLowerRanks[static_cast<size_t>(choice)]) {
        if (styles.flags[bit]) return bit;
    }
    return std::nullopt;
}

/// With a style index, most costumes tread on the spot instead of standing.
bool StandsStill(std::optional<size_t> style, MotionChoice choice) {
    // For the arrivals and the stops, any leading style at all means treading on the spot.
    if (choice == MotionChoice::Walk) return false;
    if (!style) return true;
    if (choice == MotionChoice::Variation) return style == Feature::kFlying;
    constexpr size_t kStill[] = {Feature::kFlying, Feature::kReplacesHandRide, Feature::kFirstOutfitStyle, kRide,
                                 kHover};
    return choice == MotionChoice::BackToStand && std::ranges::count(kStill, *style) > 0;
}

}  // namespace

// Idle ignores the index: with index 1 and no style, BackToStand gives 17 but Idle gives
// MotionList::kStand.
int MotionStyles::ListFor(MotionChoice choice) const {
    const auto style = LeadingStyle(*this, choice);
    if (HasIndex(*this) && choice != MotionChoice::Idle)
        return StandsStill(style, choice) ? kStandLists[index] : kWalkLists[index];
    if (choice == MotionChoice::Walk) return style ? kStyles[*style].walk : MotionList::kWalk;
    return style ? kStyles[*style].stand : MotionList::kStand;
}

int MotionStyles::ChatEmoteList() const {
    // Without a valid index the first list, 24, serves.
    return kChatEmoteLists[HasIndex(*this) ? index : 0];
}

float MotionStyles::Lift() const {
    // The Idle ranking decides the height on every occasion, walking included.
    const auto style = LeadingStyle(*this, MotionChoice::Idle);
    return style && !HasIndex(*this) ? kStyles[*style].lift : 0;
}

float MotionStyles::HandRideLift() const {
    return flags[Feature::kHandRide] && !HasIndex(*this) ? 2 : 0;
}

float MotionStyles::WalkSpeed() const {
    constexpr float kWalking = 3, kRunning = 5;
    // Only two of the flags give speed, and neither flying nor a style index lets them.
    return (flags[kWheel] || flags[kRunB]) && !Flies(*this) && !HasIndex(*this) ? kRunning : kWalking;
}

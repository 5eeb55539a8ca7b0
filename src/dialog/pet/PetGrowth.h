#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Geometry.h"

struct CPetInfo;

// What the growing pets (kinds 1000120 to 1000123) may become and learn: the evolution stages and their fees, and
// the twelve motions with the levels that unlock them. Rules of their arguments only.

namespace PetGrowth {

constexpr int kMotionCount = 12;

bool IsGrowingKind(int32_t kind);
/// The two kinds that pay to learn their motions and name them in their hints.
bool LearnsForFee(int32_t kind);

/// The level that a pet must have reached, and the M coins that it costs, to evolve from `stage`; nothing for a kind
/// that does not grow or a stage that is the last.
struct EvolutionStep {
    int level;
    int fee;
};
std::optional<EvolutionStep> NextEvolution(int32_t kind, int stage);
/// Whether the pet may evolve now: its kind grows, its stage is 1 or 2 and its level is high enough.
bool MayEvolve(const CPetInfo& pet);
/// The picture that shows what the pet will become; empty for none.
std::string_view EvolutionPreview(int32_t kind, int stage);

struct MotionLook {
    Color text, shadow;
};
struct Motion {
    std::string_view name;     ///< The name of the kinds 1000121 to 1000123, which the server's answers use.
    std::string_view ownName;  ///< Kind 1000120's.
    int level;
    int feeCatGirl, feeGirl;  ///< Kinds 1000122 and 1000123.
    int action;               ///< What the preview plays.
    bool orange, ownOrange;   ///< The colour of the name: orange, else blue.
};
/// Nothing for an index outside 0 to 11.
const Motion* FindMotion(int index);
/// The motion's name as the kind's page shows it.
std::string_view MotionName(const Motion& motion, int32_t kind);
MotionLook MotionLookOf(const Motion& motion, int32_t kind);
/// The fee of learning, for the kinds that pay one; 0 for the others.
int MotionFee(const Motion& motion, int32_t kind);

}  // namespace PetGrowth

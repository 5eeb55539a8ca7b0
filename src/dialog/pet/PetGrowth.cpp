/*
 * Answers questions about growth and motions from constant tables, without any state of its own.
 * The evolution functions share one lookup by stage, which MayEvolve narrows further, and the
 * motion functions take an entry that FindMotion returned. The angel bear reads its own name and
 * colour columns, and the two girls read the fee columns.
 */
#include "dialog/pet/PetGrowth.h"

#include <array>

#include "avatar/CompanionBuilder.h"
#include "net/msg/PlayerData.h"

namespace PetGrowth {

namespace {

// Text colour first, then shadow.
constexpr MotionLook kBlue{0xFFACEBFF, 0xFF006AAD};
constexpr MotionLook kOrange{0xFFFFF2AD, 0xFFA4420C};

// The angel bear calls motions 4 and 6 to 9 its own way; the colours follow its names.
constexpr std::array<Motion, kMotionCount> kMotions{{
    {"高兴", "高兴", 1, 0, 0, 19, false, false},
    {"悲伤", "悲伤", 1, 0, 0, 6, false, false},
    {"再见", "再见", 5, 20, 20, 3, false, false},
    {"加油", "加油", 5, 20, 20, 7, false, false},
    {"求爱", "示好", 21, 50, 50, 2, false, false},
    {"抱", "抱", 25, 100, 100, 8, true, true},
    {"胜利", "不屑", 30, 120, 150, 13, true, false},
    {"怒", "胜利", 30, 80, 80, 20, false, true},
    {"失败", "倒", 35, 150, 180, 14, true, false},
    {"倒", "失败", 35, 120, 120, 15, false, true},
    {"OTL", "OTL", 41, 250, 250, 9, false, false},
    {"欢庆", "欢庆", 45, 500, 500, 10, true, true},
}};

/// By the stage evolved from, 0 to 2.
constexpr std::array<int, 3> kEvolutionLevels{0, 20, 40};
// Indexed by stage like the levels, so the three arrays must keep the same length.
constexpr std::array<int, 3> kSmallFees{0, 100, 100};   ///< The bear and the panda.
constexpr std::array<int, 3> kLargeFees{0, 500, 1000};  ///< The two girls.

}  // namespace

bool IsGrowingKind(int32_t kind) {
    // Relies on the growing kinds having consecutive numbers.
    return kind >= PetKind::kAngelBear && kind <= PetKind::kGirl;
}

bool LearnsForFee(int32_t kind) {
    return kind == PetKind::kCatGirl || kind == PetKind::kGirl;
}

std::optional<EvolutionStep> NextEvolution(int32_t kind, int stage) {
    // The stage is checked before it serves as an index. A girl at stage 2 gets level 40 and a fee
    // of 1000, the bear level 40 and 100.
    if (!IsGrowingKind(kind) || stage < 0 || stage >= static_cast<int>(kEvolutionLevels.size())) return std::nullopt;
    const auto index = static_cast<size_t>(stage);
    return EvolutionStep{kEvolutionLevels[index], (LearnsForFee(kind) ? kLargeFees : kSmallFees)[index]};
}

bool MayEvolve(const CPetInfo& pet) {
    const auto step = NextEvolution(pet.m_nKind, pet.m_byStage);
    // Stage 0 has a table entry but cannot evolve through here, whatever the level.
    return step && (pet.m_byStage == 1 || pet.m_byStage == 2) && pet.m_byLevel >= step->level;
}

std::string_view EvolutionPreview(int32_t kind, int stage) {
    if (stage != 1 && stage != 2) return {};
    if (kind == PetKind::kCatGirl) return stage == 1 ? "maonv2" : "maonv3";
    if (kind == PetKind::kGirl) return stage == 1 ? "girl2" : "girl3";
    return {};
}

const Motion* FindMotion(int index) {
    if (index < 0 || index >= kMotionCount) return nullptr;
    return &kMotions[static_cast<size_t>(index)];
}

std::string_view MotionName(const Motion& motion, int32_t kind) {
    return kind == PetKind::kAngelBear ? motion.ownName : motion.name;
}

MotionLook MotionLookOf(const Motion& motion, int32_t kind) {
    // Motion 7 is orange for the angel bear and blue for the other kinds.
    return (kind == PetKind::kAngelBear ? motion.ownOrange : motion.orange) ? kOrange : kBlue;
}

int MotionFee(const Motion& motion, int32_t kind) {
    if (kind == PetKind::kCatGirl) return motion.feeCatGirl;
    if (kind == PetKind::kGirl) return motion.feeGirl;
    return 0;
}

}  // namespace PetGrowth

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "avatar/motion/MotionDb.h"

struct StepInfoRow;

// What a pet dances in the key-sequence game. A pet of level 3 dances its owner's steps; one of level 2 has a motion of
// its own for each step, numbered apart for the short and the long steps; one of level 1 has one motion for all short
// steps, one for the long ones and one for the finishing moves; the others dance the plain pets' three.

/// The length class of a step's motion: 80 for the short steps, 160 for those of six keys or more, 320 for the
/// finishing moves.
int PetMotionFamilyOf(int32_t keyCount);
/// A level-1 pet's motion file in a family; empty for a kind that has none.
std::string PetLevelOneMotionName(int32_t kind, int family);
/// A level-2 pet's motion file for a step's number (1 to 51); empty for a kind that has none.
std::string PetLevelTwoMotionName(int32_t kind, int number);
/// The plain pets' motion file of a step.
std::string PetLevelZeroMotionName(int family, int32_t step);
/// The level-2 numbers of a table's steps, in table order: the short steps count 1 to 21 and the long ones 22 to 51,
/// each starting again after its last.
std::vector<int> PetLevelTwoNumbers(std::span<const StepInfoRow> steps);

/// The three finishing moves of a pet that has its own, by level and kind; empty names for one that has none.
std::array<std::string, 3> PetFinishMotionNames(int32_t kind, int level);
/// The owners' finishing moves, which pets of level 3 dance too.
inline constexpr const char* kHumanFinishMoves[] = {"w_001975.mot", "w_003131.mot", "w_003168.mot"};

/// The motions of a game's steps, the owners' and every pet's, and the finishing moves. Motions come from the key
/// sequence's pack and are kept once loaded.
class CVQStepMotions {
public:
    /// Names the steps and loads the owners' finishing moves.
    void Load(std::span<const StepInfoRow> steps);
    /// Only names them.
    void NameSteps(std::span<const StepInfoRow> steps);
    const std::vector<MotionPtr>& HumanFinish() const { return m_humanFinish; }

    /// The motion file of a step for a pet of that kind and level; empty for none.
    std::string StepMotionName(int32_t kind, int level, int16_t step) const;
    MotionPtr FinishMotion(int32_t kind, int level, int16_t move);
    /// A motion by file name, loaded on first use; null for an empty name.
    MotionPtr Get(const std::string& file);

private:
    struct Step {
        std::string motionName;  ///< The owner's, with ".mot".
        int family = 80;
        int levelTwoNumber = 1;
    };
    std::vector<Step> m_steps;
    std::vector<MotionPtr> m_humanFinish;
    std::map<std::pair<int32_t, int>, std::array<MotionPtr, 3>> m_finish;  ///< By kind and level.
    std::map<std::string, MotionPtr, std::less<>> m_cache;
};

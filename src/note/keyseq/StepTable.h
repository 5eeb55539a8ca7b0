#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "note/keyseq/SequenceRandom.h"
#include "note/keyseq/StepInfo.h"

/// A picked step with what a game learns about it.
struct VQStepNode {
    static constexpr size_t kMaxPartners = 30;

    StepInfoRow step;
    bool used = false;  ///< The player has danced it.
    /// Steps one level below and one above, by result index.
    std::vector<int32_t> lower, upper;
};

/// The picked steps of a game by result index, by direction set and by level, with the links between neighbouring
/// levels that the Normal mode follows. Every draw comes from the table's own generator, seeded with the room's seed.
class CVQStepTable {
public:
    /// Direction kinds of the lookups: 4 and 8 one set each, -1 both.
    static constexpr int kFour = 4, kEight = 8, kBoth = -1;

    CVQStepTable(uint32_t seed, std::span<const StepInfoRow> picked);
    CVQStepTable(const CVQStepTable&) = delete;
    CVQStepTable& operator=(const CVQStepTable&) = delete;

    const VQStepNode* Find(int32_t id) const;
    int32_t CountSteps(int kind, int32_t level) const;
    /// Kinds 4 and 8 only.
    const VQStepNode* GetStep(int kind, int32_t level, int32_t index) const;
    VQStepNode* GetStep(int kind, int32_t level, int32_t index);
    /// A step not yet used, or -1: it may miss one even when some remain, and it does not mark it.
    int32_t PickUnused(int kind, int32_t level);
    bool ClearUsed(int kind);
    bool Link(int kind);
    bool MarkUsed(int32_t id);

private:
    using Levels = std::array<std::vector<VQStepNode*>, StepInfoRow::kMaxLevel + 1>;

    const Levels* LevelsOf(int kind) const;
    void LinkLevels(Levels& levels);

    std::map<int32_t, VQStepNode> m_steps;
    Levels m_levels4, m_levels8;
    uint32_t m_dwSeed = 0;
    CMersenneTwister m_random;
};

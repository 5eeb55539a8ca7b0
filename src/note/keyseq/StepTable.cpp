/*
 * Keeps one node for each picked step and finds it by result index or by direction set, level and
 * position. The map owns the nodes and the level lists point into it, so a used flag set by index
 * is also seen through the lists. Link and PickUnused draw from the same generator, so the order
 * in which they are called decides what both of them give.
 */
#include "note/keyseq/StepTable.h"

#include <algorithm>

namespace {

bool IsLevel(int32_t level) {
    return level >= 1 && level <= StepInfoRow::kMaxLevel;
}

/// Joins two steps of neighbouring levels; a full list takes no more partners.
void Join(VQStepNode& lowerNode, VQStepNode& upperNode) {
    if (lowerNode.upper.size() < VQStepNode::kMaxPartners) lowerNode.upper.push_back(upperNode.step.index);
    if (upperNode.lower.size() < VQStepNode::kMaxPartners) upperNode.lower.push_back(lowerNode.step.index);
}

}  // namespace

CVQStepTable::CVQStepTable(uint32_t seed, std::span<const StepInfoRow> picked) : m_dwSeed(seed) {
    m_random.Seed(seed);
    for (const StepInfoRow& row : picked) {
        if (!IsLevel(row.keyCount)) continue;
        // A step picked twice is listed once, so that the links always find partners enough.
        const auto [node, added] = m_steps.try_emplace(row.index, VQStepNode{.step = row});
        if (added)
            (row.IsFourDirection() ? m_levels4 : m_levels8)[static_cast<size_t>(row.keyCount)].push_back(&node->second);
    }
}

const VQStepNode* CVQStepTable::Find(int32_t id) const {
    const auto found = m_steps.find(id);
    return found != m_steps.end() ? &found->second : nullptr;
}

const CVQStepTable::Levels* CVQStepTable::LevelsOf(int kind) const {
    if (kind == kFour) return &m_levels4;
    if (kind == kEight) return &m_levels8;
    return nullptr;
}

int32_t CVQStepTable::CountSteps(int kind, int32_t level) const {
    if (!IsLevel(level)) return 0;
    const auto index = static_cast<size_t>(level);
    if (kind == kBoth) return static_cast<int32_t>(m_levels4[index].size() + m_levels8[index].size());
    const Levels* levels = LevelsOf(kind);
    return levels ? static_cast<int32_t>((*levels)[index].size()) : 0;
}

const VQStepNode* CVQStepTable::GetStep(int kind, int32_t level, int32_t index) const {
    const Levels* levels = LevelsOf(kind);
    if (!levels || !IsLevel(level) || index < 0) return nullptr;
    const auto& list = (*levels)[static_cast<size_t>(level)];
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

VQStepNode* CVQStepTable::GetStep(int kind, int32_t level, int32_t index) {
    return const_cast<VQStepNode*>(std::as_const(*this).GetStep(kind, level, index));
}

int32_t CVQStepTable::PickUnused(int kind, int32_t level) {
    const int32_t n = CountSteps(kind, level);
    // The tries may hit the same position again, so n tries need not reach all n steps. The result
    // is the step's own index, not its position in the list.
    for (int32_t attempt = 0; attempt < n; ++attempt) {
        const int32_t index = m_random.Range(0, n - 1);
        if (const VQStepNode* node = GetStep(kind, level, index); node && !node->used) return node->step.index;
    }
    return -1;
}

bool CVQStepTable::ClearUsed(int kind) {
    if (kind != kFour && kind != kEight && kind != kBoth) return false;
    for (Levels* levels : {&m_levels4, &m_levels8}) {
        // LevelsOf gives null for kBoth, so that kind is tested first and clears both sets.
        if (kind != kBoth && levels != LevelsOf(kind)) continue;
        for (auto& list : *levels) {
            for (VQStepNode* node : list) node->used = false;
        }
    }
    return true;
}

bool CVQStepTable::MarkUsed(int32_t id) {
    const auto found = m_steps.find(id);
    if (found == m_steps.end()) return false;
    found->second.used = true;
    return true;
}

bool CVQStepTable::Link(int kind) {
    if (kind == kFour) LinkLevels(m_levels4);
    else if (kind == kEight) LinkLevels(m_levels8);
    else if (kind == kBoth) {
        LinkLevels(m_levels4);
        LinkLevels(m_levels8);
    } else {
        return false;
    }
    return true;
}

void CVQStepTable::LinkLevels(Levels& levels) {
    // Each step of a level gets one partner below, spread evenly over the level below.
    for (size_t level = 2; level <= StepInfoRow::kMaxLevel; ++level) {
        auto& below = levels[level - 1];
        if (below.empty()) continue;
        for (VQStepNode* node : levels[level]) {
            // Taken anew for each step, since the last Join may have raised it. With 3 steps below
            // and 7 above, the steps below end with 3, 2 and 2 partners. At least one of them has
            // the fewest, so the drawing loop ends.
            const size_t fewest =
                std::ranges::min(below, {}, [](const VQStepNode* n) { return n->upper.size(); })->upper.size();
            VQStepNode* partner = nullptr;
            do {
                partner = below[m_random.Draw(static_cast<uint32_t>(below.size()))];
            } while (partner->upper.size() != fewest);
            Join(*partner, *node);
        }
    }
    // Then every step with fewer than three partners above gets two to four.
    for (size_t level = 1; level < StepInfoRow::kMaxLevel; ++level) {
        auto& above = levels[level + 1];
        for (VQStepNode* node : levels[level]) {
            if (node->upper.size() >= 3) continue;
            const uint32_t d = m_random.Draw(12);
            // Draws 0 and 1 ask for two partners, 2 to 8 for three, 9 and above for four.
            const size_t wanted = d < 2 ? 2 : d > 8 ? 4 : 3;
            // At most half of the level above is asked for, so enough partners not yet linked
            // remain for the loop to end: 5 steps above allow 2, a single one allows none. The
            // draw above is made even when this limit decides, and leaving it out would shift the
            // later ones.
            const size_t target = std::min(wanted, above.size() / 2);
            while (node->upper.size() < target) {
                VQStepNode* partner = above[m_random.Draw(static_cast<uint32_t>(above.size()))];
                if (std::ranges::find(node->upper, partner->step.index) == node->upper.end()) Join(*node, *partner);
            }
        }
    }
}

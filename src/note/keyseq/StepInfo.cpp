/*
 * Turns the table's rows into steps by reading each field at a fixed byte position, and keeps
 * those that pass the checks.
 */
#include "note/keyseq/StepInfo.h"

#include "base/Log.h"
#include "note/keyseq/KeyRow.h"
#include "system/config/DomTable.h"

namespace {

// Byte positions of the fields in a keyed row.
constexpr size_t kKeyCountAt = 4, kKeysAt = 8, kDanceAt = 408, kMotionAt = 808, kDirectionAt = 1208;

// Checks only the first keyCount digits, as these are the ones a key row copies. The name limit
// matches the cut in VQKeyRow::SetFromStep, so a name that passes is not shortened there.
bool IsUsable(const StepInfoRow& step) {
    if (step.keyCount < 1 || step.keyCount > StepInfoRow::kMaxLevel) return false;
    if (step.keys.size() < static_cast<size_t>(step.keyCount)) return false;
    for (size_t key = 0; key < static_cast<size_t>(step.keyCount); ++key) {
        if (step.keys[key] < '1' || step.keys[key] > '9') return false;
    }
    return step.danceName.size() < VQKeyRow::kNameSize && step.motionName.size() < VQKeyRow::kNameSize;
}

}  // namespace

std::vector<StepInfoRow> ReadStepInfo(const CDomTable& table) {
    std::vector<StepInfoRow> steps;
    for (size_t row = 0; row < table.GetRowCount(); ++row) {
        StepInfoRow step{
            .index = table.I32At(row, 0),
            .keyCount = table.I32At(row, kKeyCountAt),
            .keys = table.TextAt(row, kKeysAt),
            .danceName = table.TextAt(row, kDanceAt),
            .motionName = table.TextAt(row, kMotionAt),
            .direction = table.I32At(row, kDirectionAt),
        };
        // The index comes from the row's own field, so leaving a row out does not renumber the
        // rest.
        if (IsUsable(step)) steps.push_back(std::move(step));
        else LogWarning("ReadStepInfo", "step %d cannot be played", step.index);
    }
    return steps;
}

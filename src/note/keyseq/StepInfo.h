#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDomTable;

/// A dance step of "Step_Info.dom": the keys to type for it and the dance that it starts.
struct StepInfoRow {
    static constexpr int32_t kFourDirections = 4;
    static constexpr int32_t kMaxLevel = 11;

    int32_t index = 0;     ///< The row's place in the file: the step's result index.
    int32_t keyCount = 0;  ///< Also its level, 1 to 11.
    std::string keys;      ///< One direction digit a key, at least keyCount of them.
    std::string danceName;
    std::string motionName;               ///< A motion file, without ".mot".
    int32_t direction = kFourDirections;  ///< 4; anything else is a step of the eight directions.

    bool IsFourDirection() const { return direction == kFourDirections; }
};

/// The rows of a keyed Step_Info table that a game can use. A row whose level lies outside 1 to 11, or that has
/// fewer keys than its level, or names too long for a key row, is logged and left out.
std::vector<StepInfoRow> ReadStepInfo(const CDomTable& table);

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What a growth wing looks like, needs and costs at each of its five levels, and the texts of its tasks.

constexpr int32_t kTopWingLevel = 5;
constexpr int kMainTaskSlots = 10, kExtraTaskCount = 2;

/// The item code of the wing at `level`; the base code itself for a wing or a level that the table lacks.
int32_t GetWingItemCode(int32_t baseCode, int32_t level);
/// 0 outside 1 to 5.
int GetMainTaskCount(int32_t level);
/// For the next level; 0 outside 1 to 5.
int32_t GetGrowthNeeded(int32_t level);
/// In M coins; 0 outside 1 to 4.
int32_t GetCompletePrice(int32_t level);
int32_t GetExtraTaskPrice(int32_t level);

/// Slots 0 to 9 hold the main tasks and 10 and 11 the two extra tasks; a slot without a task is empty.
using WingTaskTexts = std::array<std::string_view, kMainTaskSlots + kExtraTaskCount>;
/// Level 5 and an unknown kind have no tasks.
WingTaskTexts GetWingTaskTexts(int32_t level, int32_t kind);

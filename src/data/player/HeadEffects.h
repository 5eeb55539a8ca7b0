#pragma once

#include <cstdint>
#include <map>
#include <optional>

/// The item whose picture stands for a badge number over a house resident's head, from the head-effect table
/// "HeadEffort.txt" (five numbers a line: the second is the badge, the third the item). The table is read on first
/// use; a badge that it does not list has none. Main thread.
std::optional<int32_t> BadgeItemOf(int32_t badge);
/// The table read afresh: item by badge. Lines with fewer than five numbers are skipped.
std::map<int32_t, int32_t> ReadHeadEffects();

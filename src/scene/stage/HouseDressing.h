#pragma once

#include <optional>

#include "net/msg/LoveHouse.h"

/// How the love house that is on screen has been decorated: by the room's data in a room, by the house's own in the
/// house, and not at all anywhere else.
std::optional<HouseDecoration> CurrentHouseDecoration();

/// Which of `count` consecutive item codes from `first` this one is.
constexpr std::optional<size_t> StyleOfItem(int32_t itemCode, int32_t first, size_t count) {
    if (itemCode < first || static_cast<size_t>(itemCode - first) >= count) return std::nullopt;
    return itemCode - first;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/item/TitleCards.h"
#include "data/player/Features.h"

class CPlayerInfo;

// What a house shows of its resident: the aura and the standing motion that the worn items choose, and the title and
// level over the head.

/// The aura that the worn items and the level give, or none.
std::optional<int> HouseAuraOf(const CPlayerInfo& player);

/// The motion list that the first of the marks in the house's order chooses; `otherwise` when none is set.
int HouseIdleListOf(const Features& marks, int otherwise);

/// The title over the head. At entry the bytes that open a table (0, 20, 40, 60, 100, 120) show nothing; once the
/// title has been changed they show the table's first row. Bytes past 180 belong to no table; a graded title of the
/// player replaces the text.
TitleLook HouseTitleOf(const CPlayerInfo& player, bool changed);

/// "LV: 12", "LV: S1" above the emblem levels, "LV: ???" while unknown.
std::string HouseLevelText(uint16_t level);
/// 0 to 4 for the levels that show a picture instead of a text (191 to 195).
std::optional<size_t> LevelPictureOf(uint16_t level);

/// How many badges the row shows: up to the last kind whose badge is set (-1 is none).
size_t BadgeRowLength(std::span<const int32_t> badges);
/// Where badge `index` (from 0) of a row of `count` stands, centred over the head.
int BadgeRowX(size_t index, size_t count);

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

/// The orders in which the houses look at the worn items and the marks. The single house looks at the hand first and
/// at the fifth outfit style in its place; the love house looks at the two wing backs first and at the fifth outfit
/// style after the eighth. When the server re-dresses a love-house resident, its aura looks at the hand after the
/// first six backs and before the two wings; its marks are the love house's.
enum class HouseOrder { Single, Love, LoveRedress };

/// The aura that the worn items and the level give, or none.
std::optional<int> HouseAuraOf(const CPlayerInfo& player, HouseOrder order = HouseOrder::Single);

/// A standing motion list, and how the love house plays it after a change of dress.
struct HouseIdle {
    int list = 0;
    bool loop = false, blend = true;
};
/// The standing motion that the first of the marks set chooses, in the house's order; none when none is set.
std::optional<HouseIdle> HouseIdleOf(const Features& marks, HouseOrder order = HouseOrder::Single);
/// Its list; `otherwise` when no mark chooses one.
int HouseIdleListOf(const Features& marks, int otherwise, HouseOrder order = HouseOrder::Single);

/// The title over the head. At entry the bytes that open a table (0, 20, 40, 60, 100, 120) show nothing; once the
/// title has been changed they show the table's first row. Bytes past 180 belong to no table; a graded title of the
/// player replaces the text.
TitleLook HouseTitleOf(const CPlayerInfo& player, bool changed);

/// "LV: 12", "LV: S1" above the emblem levels, "LV: ???" while unknown.
std::string HouseLevelText(uint16_t level);
/// 0 to 4 for the levels that show a picture instead of a text (191 to 195).
std::optional<size_t> LevelPictureOf(uint16_t level);

/// How many badges the row shows (-1 is none). The single house lays out up to the last kind that is set; the love
/// house lets each kind set a length of its own (1, 2, 3, 3, 4, 5) and the last kind set decides.
size_t BadgeRowLength(std::span<const int32_t> badges, HouseOrder order = HouseOrder::Single);
/// Where badge `index` (from 0) of a row of `count` stands, centred over the head.
int BadgeRowX(size_t index, size_t count);

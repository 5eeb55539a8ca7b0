#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/Geometry.h"

class CPlayerInfo;
struct PlayerSheet;

// The titles that a player may show over the head. Each title card offers one table of them; the player record's
// title byte names the card's table by its first byte and the row by the offset from it.

/// What a card's unlocked rows are counted from.
enum class TitleMeasure : uint8_t {
    Level,
    PartnerLevel,
    MvpDiamonds,
    CharmHearts,
    Grade,
    FameLevel,
    FlowersReceived,
    RedPacketsGiven,
    PuzzlesExchanged,
};

struct TitleRow {
    std::string_view name;
    std::string_view condition;
};

struct TitleCard {
    int32_t code = 0;
    TitleMeasure measure = TitleMeasure::Level;
    /// The rows open below the first threshold; each threshold reached opens one more.
    size_t openRows = 0;
    std::span<const int32_t> thresholds;
    std::span<const TitleRow> rows;
    /// The title bytes of the table: row r is `firstTitle + r`; a byte up to `lastTitle` belongs to the table.
    uint8_t firstTitle = 0;
    uint8_t lastTitle = 0;
    /// The bytes that the player card takes for the table, rows counted from `firstTitle` all the same. Mostly the
    /// card leaves row 0 ("不显示") to no title at all; a table that the card does not show has last below first.
    uint8_t cardFirst = 0;
    uint8_t cardLast = 0;
    Color color = kWhite;
    Color shadow = kBlack;
};

namespace TitleCode {
constexpr int32_t kPuzzles = 100054;
}

/// Every card, in the order of their title bytes.
std::span<const TitleCard> TitleCards();
/// Null for a code that is no title card.
const TitleCard* FindTitleCard(int32_t code);
/// The card whose title bytes hold `title`; a byte on a bound shared by two cards belongs to the later one.
const TitleCard* FindTitleCardOf(uint8_t title);

/// The value of the record that opens the card's rows.
int32_t TitleMeasureOf(const CPlayerInfo& player, TitleMeasure measure);
/// The same from a record as the server sends it, before the client has worked its levels out.
int32_t TitleMeasureOf(const PlayerSheet& sheet, TitleMeasure measure);
/// How many of the card's rows, from the first, the player may choose.
size_t UnlockedTitleRows(const TitleCard& card, int32_t measure);
size_t UnlockedTitleRows(const TitleCard& card, const CPlayerInfo& player);
size_t UnlockedTitleRows(const TitleCard& card, const PlayerSheet& sheet);

/// The title byte that shows row `row` of the card.
uint8_t TitleByteOf(const TitleCard& card, size_t row);

/// How the overheads show a title byte.
struct TitleLook {
    std::string_view text;
    Color color = kWhite;
    Color shadow = kBlack;
};
/// 0 and 255 are no title; so is a byte past the end of its card's rows, or in no card's bytes.
TitleLook TitleOf(uint8_t title);
/// How the player card shows a title byte: the same tables within the card's own bounds, where 20, 40, 60, 80 to 100
/// and 120 are no title. The puzzle card's bytes are the graded table's (`CardTitleOf` of ItemGradeTable.h).
TitleLook CardTitleOf(uint8_t title);

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/item/TitleCards.h"

class CPlayerInfo;

/// One row of a graded title table; a threshold of kEndOfTable marks the row after the last.
struct ItemGradeEntry {
    static constexpr int32_t kEndOfTable = -1;

    int32_t threshold = kEndOfTable;  ///< Puzzles exchanged from which the row is reached.
    std::string_view title;
    std::string_view description;
};

/// Answers, for one player and one item code, which graded title table the code has, how far the player has come in
/// it and which of its titles the player shows. Only the puzzle title card has such a table. Main thread.
class CItemGradeTable {
public:
    /// `code` is an item code, or kNoItem for none; `player` may be null.
    CItemGradeTable(const CPlayerInfo* player, int32_t code) : m_pPlayer(player), m_nCode(code) {}

    /// The table of the object's code, end row included; empty if the code has none.
    std::span<const ItemGradeEntry> FindTable() const;
    /// How many rows the player's exchanged puzzles have reached; 0 without a table.
    uint8_t GetLevel() const;
    /// The row that the player's title byte shows, or null. A code without a table does not hide it.
    const ItemGradeEntry* FindEntry() const;

private:
    const CPlayerInfo* m_pPlayer;
    int32_t m_nCode;
};

/// The title that the player card shows for the player: `CardTitleOf` his title byte (none while the record lists its
/// titles), unless the graded table has a row for the byte, whose title then stands in the graded colours.
TitleLook CardTitleOf(const CPlayerInfo& player);

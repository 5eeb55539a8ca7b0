/*
 * Links the player's title byte and exchanged puzzles to the rows of graded title tables.
 * FindTable and GetLevel start from the object's item code, while FindEntry starts from the title
 * byte and works out table and row from it. CardTitleOf uses FindEntry to put a graded title over
 * the plain one.
 */
#include "data/item/ItemGradeTable.h"

#include <vector>

#include "data/player/PlayerInfo.h"

namespace {

// Titles from 180 on are split into blocks of 20, one per registered table. Title 185 is table
// (185 - 180) / 20 = 0, row 185 % 20 = 5; the remainder needs no subtraction because 180 is itself
// a multiple of 20.
constexpr uint8_t kFirstGradedTitle = 180;
constexpr uint8_t kTitlesPerTable = 20;
constexpr Color kGradedColor = 0xFFFF7487, kGradedShadow = 0xFF6D001A;

/// The puzzle card's titles as a graded table.
std::span<const ItemGradeEntry> PuzzleGrades() {
    // Built once on the first call and never changed, so the spans handed out stay valid and
    // FindEntry can tell tables apart by address.
    static const std::vector<ItemGradeEntry> rows = [] {
        const TitleCard& card = *FindTitleCard(TitleCode::kPuzzles);
        std::vector<ItemGradeEntry> grades;
        for (size_t row = 0; row < card.rows.size(); ++row) {
            grades.push_back({card.thresholds[row], card.rows[row].name, card.rows[row].condition});
        }
        // A default entry carries kEndOfTable, the row at which GetLevel stops.
        grades.push_back({});
        return grades;
    }();
    return rows;
}

struct Registration {
    int32_t code;
    std::span<const ItemGradeEntry> (*table)();
};

// A table's number is its place in this list.
constexpr Registration kRegistered[] = {{TitleCode::kPuzzles, PuzzleGrades}};

std::span<const ItemGradeEntry> TableOf(int32_t code) {
    for (const Registration& registration : kRegistered) {
        if (registration.code == code) return registration.table();
    }
    return {};
}

}  // namespace

std::span<const ItemGradeEntry> CItemGradeTable::FindTable() const {
    return TableOf(m_nCode);
}

uint8_t CItemGradeTable::GetLevel() const {
    const std::span<const ItemGradeEntry> table = FindTable();
    if (table.empty() || !m_pPlayer) return 0;
    uint8_t reached = 0;
    // The end test must come first: its -1 would pass as a reached threshold and the loop would
    // run off the table. With thresholds 10 and 20, 15 puzzles give level 1.
    while (table[reached].threshold != ItemGradeEntry::kEndOfTable &&
           m_pPlayer->m_nPuzzlesExchanged >= table[reached].threshold) {
        ++reached;
    }
    return reached;
}

const ItemGradeEntry* CItemGradeTable::FindEntry() const {
    if (!m_pPlayer) return nullptr;
    const uint8_t title = m_pPlayer->m_byTitle;
    if (title < kFirstGradedTitle) return nullptr;
    const size_t number = (title - kFirstGradedTitle) / kTitlesPerTable;
    // With one table registered, titles from 200 up have no entry.
    if (number >= std::size(kRegistered)) return nullptr;
    const std::span<const ItemGradeEntry> table = kRegistered[number].table();
    const std::span<const ItemGradeEntry> own = FindTable();
    if (!own.empty() && own.data() != table.data()) return nullptr;
    const size_t row = title % kTitlesPerTable;
    return row < table.size() ? &table[row] : nullptr;
}

TitleLook CardTitleOf(const CPlayerInfo& player) {
    // A record that lists its titles shows none of the title byte's ladders.
    TitleLook look = player.m_bHasRanks ? TitleLook{} : CardTitleOf(player.m_byTitle);
    if (const ItemGradeEntry* graded = CItemGradeTable(&player, TitleCode::kPuzzles).FindEntry())
        look = {graded->title, kGradedColor, kGradedShadow};
    return look;
}

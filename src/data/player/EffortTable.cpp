#include "data/player/EffortTable.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <span>

#include "base/Gbk.h"
#include "base/Log.h"
#include "data/DataTables.h"

namespace {

constexpr std::string_view kEffortTable = "Effort.txt";

/// The numbers at the start of the line, each after blanks, as far as they go: a word that does not begin with one
/// ends the line, and a number ends where its digits do. One that does not fit 32 bits ends the line too.
size_t ScanNumbers(const std::string& line, std::span<int32_t> numbers) {
    size_t read = 0;
    for (const char* at = line.c_str(); read < numbers.size();) {
        char* end = nullptr;
        const long long value = std::strtoll(at, &end, 10);
        if (end == at || value < INT32_MIN || value > INT32_MAX) break;
        numbers[read++] = static_cast<int32_t>(value);
        at = end;
    }
    return read;
}

}  // namespace

bool CEffortTable::Load() {
    m_entries.clear();
    const auto lines = ReadDataTable(kEffortTable);
    if (lines) Parse(*lines);
    return lines.has_value();
}

void CEffortTable::Parse(const std::vector<std::string>& lines) {
    m_entries.clear();
    for (size_t number = 0; number < lines.size(); ++number) {
        // Index, key, item code, spare value, locked look; those that a line lacks keep their defaults.
        std::array<int32_t, 5> fields{-1, 0, -1, -1, 1};
        if (ScanNumbers(lines[number], fields) < 2) {
            LogWarning("CEffortTable::Parse", "%s: line %d has no index and key", kEffortTable, number + 1);
            continue;
        }
        m_entries[fields[1]] = {.index = fields[0], .itemCode = fields[2], .spare = fields[3], .lockedLook = fields[4]};
    }
}

int32_t CEffortTable::ScrollMax() const {
    return std::max(static_cast<int32_t>(m_entries.size()) - static_cast<int32_t>(kEffortCells), 0);
}

EffortEntry* CEffortTable::Find(int32_t key) {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void CEffortTable::SetOwned(int32_t key, std::string_view term, uint8_t slot) {
    EffortEntry* entry = Find(key);
    if (!entry) return;
    entry->owned = true;
    entry->term = Gbk::Cut(term, EffortEntry::kMaxTermBytes);
    if (slot != 0) entry->slot = slot;
}

void CEffortTable::SetSlot(int32_t key, uint8_t slot) {
    if (EffortEntry* entry = Find(key)) entry->slot = slot;
}

std::optional<uint8_t> CEffortTable::FreeSlot() const {
    for (uint8_t slot = 1; slot <= kEffortSlots; ++slot) {
        if (!KeyInSlot(slot)) return slot;
    }
    return std::nullopt;
}

std::optional<int32_t> CEffortTable::KeyInSlot(uint8_t slot) const {
    const auto found = std::ranges::find(m_entries, slot, [](const auto& pair) { return pair.second.slot; });
    return found == m_entries.end() ? std::nullopt : std::optional(found->first);
}

EffortPageView CEffortTable::LayoutPage(int32_t offset) const {
    EffortPageView page;
    // The entries scrolled past are not drawn, not even in their slots.
    size_t drawn = 0;
    for (auto entryAt = std::next(m_entries.begin(), std::clamp<int64_t>(offset, 0, std::ssize(m_entries)));
         entryAt != m_entries.end(); ++entryAt) {
        const auto& [key, entry] = *entryAt;
        const bool inGrid = drawn++ < kEffortCells;
        const std::string tip = BuildEffortTip(key / kEffortsPerCategory, key % kEffortsPerCategory, entry.term);
        const int64_t cell = int64_t{entry.index} - offset;
        if (inGrid && cell >= 0 && cell < int64_t{kEffortCells}) {
            std::optional<int32_t> picture;
            if (entry.owned) picture = entry.itemCode;
            else if (entry.lockedLook != 0) picture = kLockedEffortItem;
            const EffortCellView view{static_cast<size_t>(cell), key, tip, picture, entry.owned};
            const auto earlier = std::ranges::find(page.cells, view.cell, &EffortCellView::cell);
            if (earlier == page.cells.end()) page.cells.push_back(view);
            else *earlier = view;
        }
        // A slot shows what sits in it once its entry is owned, or lies past the grid.
        if ((entry.owned || !inGrid) && entry.slot >= 1 && entry.slot <= kEffortSlots) {
            page.slots.push_back({entry.slot, tip, entry.itemCode});
        }
    }
    return page;
}

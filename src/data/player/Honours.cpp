#include "data/player/Honours.h"

#include <algorithm>

#include "base/Gbk.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "net/msg/Player.h"

namespace {

constexpr int32_t kFinished = 100;

constexpr std::string_view kHonourTable = "HonourInfo.txt";

bool IsIn(std::span<const HonourIdRange> ranges, int32_t id) {
    return std::ranges::any_of(ranges,
                               [id](const HonourIdRange& range) { return id >= range.first && id <= range.last; });
}

bool StartsWithNumber(std::string_view word) {
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    return !word.empty() && word.front() >= '0' && word.front() <= '9';
}

int32_t PercentOf(const HonourRow& row) {
    if (row.target <= 0 || row.progress <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(int64_t{row.progress} * kFinished / row.target, kFinished));
}

template <class Map>
auto* FindIn(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

bool CHonourTable::LoadHonourTable(std::span<const HonourIdRange> blankTexts) {
    const auto lines = ReadDataTable(kHonourTable);
    if (!lines) return false;
    ClearHonours();
    m_vecHonourSeries.clear();

    // A short line repeats the last words of the line before it.
    std::array<std::string, 4> words;
    for (size_t number = 0; number < lines->size(); ++number) {
        const auto tokens = Gbk::Tokens((*lines)[number]);
        if (tokens.empty() || !StartsWithNumber(tokens[0])) {
            LogWarning("CHonourTable::LoadHonourTable", "%s: line %d has no honour id", kHonourTable, number + 1);
            continue;
        }
        std::copy_n(tokens.begin(), std::min(tokens.size(), words.size()), words.begin());
        const int32_t id = LeadingInt(words[0]);
        const int32_t series = LeadingInt(words[1]);
        const std::string text = IsIn(blankTexts, id) ? "" : words[3];
        AddHonour(id, words[2], text);
        // Series 0 is none: it has no texts of its own, but the players' lists still count its honours under it.
        if (series != 0) AddHonour(series, words[2], text);
        m_mapHonourSeries.emplace(id, series);
        m_vecHonourSeries.push_back(series);
    }
    return !m_vecHonourSeries.empty();
}

void CHonourTable::AddHonour(int32_t id, const std::string& name, const std::string& text) {
    m_mapHonourTexts.emplace(id, HonourTexts{name, text});
}

const HonourTexts* CHonourTable::GetHonourTexts(int32_t id) const {
    return FindIn(m_mapHonourTexts, id);
}

const int32_t* CHonourTable::FindSeries(int32_t id) const {
    return FindIn(m_mapHonourSeries, id);
}

const HonourLists* CHonours::GetHonourLists(const std::string& player) const {
    return FindIn(m_mapHonours, player);
}

std::optional<int32_t> CHonours::FindHonourProgress(const std::string& player,
                                                    std::vector<HonourEntry> HonourLists::*list, int32_t id) const {
    const HonourLists* lists = GetHonourLists(player);
    if (!lists) return std::nullopt;
    const auto entry = std::ranges::find(lists->*list, id, &HonourEntry::m_nId);
    return entry == (lists->*list).end() ? std::nullopt : std::optional(entry->m_nProgress);
}

std::optional<int32_t> CHonours::GetHonourSlots(const std::string& player) const {
    const int32_t* slots = FindIn(m_mapHonourSlots, player);
    return slots ? std::optional(*slots) : std::nullopt;
}

void CHonours::Apply(const PlayerInfoAck& ack) {
    ResetHonourLists(ack.name);
    SetHonourSlots(ack.name, ack.honourSlots);
    for (const HonourRow& row : ack.honours) {
        if (const int32_t* series = m_table.FindSeries(row.id)) {
            SetHonourProgress(ack.name, row.id, *series, PercentOf(row), row.equipped);
        }
    }
}

void CHonours::ResetHonourLists(const std::string& player) {
    HonourLists& lists = m_mapHonours[player] = {};
    for (const int32_t series : m_table.Series()) lists.m_vecAll.push_back({series});
}

void CHonours::SetHonourProgress(const std::string& player, int32_t id, int32_t series, int32_t percent,
                                 uint8_t equipped) {
    HonourLists& lists = m_mapHonours[player];
    const auto entry = std::ranges::find(lists.m_vecAll, series, &HonourEntry::m_nId);
    if (entry == lists.m_vecAll.end()) return;
    *entry = {percent >= kFinished ? id : series, percent, equipped};
    if (percent >= kFinished) lists.m_vecDone.push_back(*entry);
    if (equipped == 1) lists.m_vecEquipped.push_back(*entry);
}

bool CHonours::SetHonourEquipped(const std::string& player, int32_t id, uint8_t equipped) {
    HonourLists* lists = FindIn(m_mapHonours, player);
    if (!lists) return false;
    std::vector<HonourEntry>& shown = lists->m_vecEquipped;
    const auto isThis = [id](const HonourEntry& entry) { return entry.m_nId == id; };
    if (equipped == 0) return std::erase_if(shown, isThis) != 0;

    if (IsSpecialItemId(id))
        std::erase_if(shown, [](const HonourEntry& entry) { return IsSpecialItemId(entry.m_nId); });
    const HonourEntry entry{id, kFinished, equipped};
    if (std::ranges::none_of(shown, isThis)) shown.push_back(entry);
    else std::ranges::replace_if(shown, isThis, entry);
    return true;
}

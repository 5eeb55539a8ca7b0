/*
 * Keeps one owner's stars in a map by name, beside a list of the same names in the order of their
 * state changes. Insert, Remove and SetState change both together, so each listed name has its
 * star in the map. The cursor is a name and not a pointer: when its star is removed, it resolves
 * to null instead of dangling.
 */
#include "data/star/StarTable.h"

#include <algorithm>

#include "base/Gbk.h"

Color StarInfo::GetGradeColor() const {
    constexpr Color kGrades[] = {kWhite, 0xFF3CFF65, 0xFF30C2FF, 0xFFF94FFF, 0xFFFFFC00, 0xFFFF8B8B};
    constexpr int kFirstGraded = 3;
    // Graded by the sum as it is shown, to one decimal.
    const std::string sum = Format("%.1f", growth[0] + growth[1] + growth[2]);
    const int whole = std::clamp(LeadingInt(sum), 0, 100);
    // A grade starts just above a whole number: 3.0 is still grade 0, 3.1 to 4.0 is 1, 4.1 to 5.0
    // is 2, and from 7.1 on the last colour holds.
    const int grade = whole < kFirstGraded ? 0 : whole - kFirstGraded + (sum.ends_with('0') ? 0 : 1);
    return kGrades[std::min(static_cast<size_t>(grade), std::size(kGrades) - 1)];
}

// The reference points into `items`, so it lasts only until another item is added or the list is
// cleared.
StarItem& StarInfo::SetItem(int32_t slot, int32_t itemCode, int32_t worn, int32_t remaining) {
    const auto found = std::ranges::find(items, itemCode, &StarItem::code);
    StarItem& item = found != items.end() ? *found : items.emplace_back(StarItem{.code = itemCode});
    item.slot = slot;
    item.worn = worn;
    item.remaining = remaining;
    return item;
}

bool StarInfo::GetItems(int32_t slot, std::vector<StarItem>& out) const {
    for (const StarItem& item : items) {
        // Compares the whole slot code, not its costume type.
        if (slot == StarCostumeType::kAll || item.slot == slot) out.push_back(item);
    }
    return !out.empty();
}

StarInfo& StarTable::Insert(StarInfo star) {
    const std::string name = star.name;
    // Removing first keeps the name from being listed twice and moves a replaced star to the end
    // of the order.
    Remove(name);
    m_stateOrder.push_back(name);
    return m_byName[name] = std::move(star);
}

void StarTable::Remove(const std::string& name) {
    std::erase(m_stateOrder, name);
    if (const auto found = m_byName.find(name); found != m_byName.end()) m_byName.erase(found);
}

void StarTable::SetState(const std::string& name, StarState state) {
    StarInfo* star = Find(name);
    if (!star) return;
    star->state = state;
    // Setting the state that the star already has also moves it to the end.
    std::erase(m_stateOrder, star->name);
    m_stateOrder.push_back(star->name);
}

StarInfo* StarTable::GetAt(size_t index) {
    return index < m_byName.size() ? &std::next(m_byName.begin(), static_cast<ptrdiff_t>(index))->second : nullptr;
}

StarInfo* StarTable::Find(const std::string& name) {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &found->second;
}

StarInfo* StarTable::FindById(int32_t id) {
    const auto found = std::ranges::find_if(m_byName, [id](const auto& entry) { return entry.second.id == id; });
    return found == m_byName.end() ? nullptr : &found->second;
}

int StarTable::IndexOf(const std::string& name) const {
    return m_byName.contains(name) ? static_cast<int>(std::distance(m_byName.begin(), m_byName.find(name))) : -1;
}

std::vector<StarInfo*> StarTable::GetStarsInState(StarState state) {
    std::vector<StarInfo*> stars;
    for (const std::string& name : m_stateOrder) {
        if (StarInfo* star = Find(name); star->state == state) stars.push_back(star);
    }
    return stars;
}

StarInfo* StarTable::FirstInState(StarState state, size_t n) {
    const std::vector<StarInfo*> stars = GetStarsInState(state);
    // Reset first, so that a state without stars leaves no cursor.
    m_cursor.reset();
    if (!stars.empty()) m_cursor = stars[n < stars.size() ? n : 0]->name;
    return n < stars.size() ? stars[n] : nullptr;
}

StarInfo* StarTable::MoveCursor(int step) {
    StarInfo* current = GetCursorStar();
    if (!current) return nullptr;
    const std::vector<StarInfo*> stars = GetStarsInState(current->state);
    // A step back from the first star gives -1, which as a size_t is huge, so the one test below
    // covers both ends. It must come before FirstInState, which would move the cursor to the first
    // star.
    const auto next = static_cast<size_t>(std::ranges::find(stars, current) - stars.begin() + step);
    return next < stars.size() ? FirstInState(current->state, next) : nullptr;
}

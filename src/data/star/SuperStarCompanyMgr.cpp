/*
 * Holds the agency on screen, the friends' agencies and the technologies, and works out the
 * figures that combine them. Level rows are fetched through GetCompanyLevelRow, whose range check
 * turns a level outside the table into null. A bonus is read out of a technology's current effect
 * text by NumberInText, and a missing text counts as 0.
 */
#include "data/star/SuperStarCompanyMgr.h"

#include <algorithm>
#include <charconv>

int32_t NumberInText(std::string_view text, size_t n) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t at = 0;
    for (size_t seen = 0;; ++seen) {
        while (at < text.size() && !isDigit(text[at])) ++at;
        if (at == text.size()) return 0;
        size_t end = at;
        while (end < text.size() && isDigit(text[end])) ++end;
        // In "a3b12" number 0 is 3 and number 1 is 12; "1.5" holds two numbers, 1 and 5.
        if (seen == n) {
            int32_t value = 0;
            // A number too long for an int32 reads as the largest one, as a scan would give some value.
            if (std::from_chars(text.data() + at, text.data() + end, value).ec != std::errc()) return INT32_MAX;
            return value;
        }
        at = end;
    }
}

void CSuperStarCompanyMgr::Clear() {
    m_techs.clear();
    m_pCompany.reset();
}

// An existing company is reused, so pointers from GetCompany stay valid through SetCompany and end
// only with Clear.
SuperStarCompanyInfo& CSuperStarCompanyMgr::MakeCompany() {
    if (!m_pCompany) m_pCompany = std::make_unique<SuperStarCompanyInfo>();
    return *m_pCompany;
}

void CSuperStarCompanyMgr::SetTech(size_t index, TechEntry entry) {
    if (index < m_techs.size()) m_techs[index] = std::move(entry);
}

int32_t CSuperStarCompanyMgr::GetTechValue(size_t index, size_t n) const {
    if (index >= m_techs.size() || !m_techs[index].current) return 0;
    return NumberInText(*m_techs[index].current, n);
}

const CompanyLevelRow* CSuperStarCompanyMgr::GetCompanyLevelRow(int64_t row) const {
    return row >= 0 && static_cast<uint64_t>(row) < m_levels.size() ? &m_levels[static_cast<size_t>(row)] : nullptr;
}

const CompanyLevelRow* CSuperStarCompanyMgr::GetCurrentLevelRow() const {
    // Widened before the subtraction, so that the lowest int32 level cannot overflow.
    return m_pCompany ? GetCompanyLevelRow(int64_t{m_pCompany->level} - 1) : nullptr;
}

std::optional<int32_t> CSuperStarCompanyMgr::GetExpToLevelUp() const {
    const CompanyLevelRow* next = m_pCompany ? GetCompanyLevelRow(m_pCompany->level) : nullptr;
    // Level 0 has no line of its own, so the first line's experience belongs to no level.
    if (!next || m_pCompany->level < 1) return std::nullopt;
    return next->exp;
}

std::optional<uint32_t> CSuperStarCompanyMgr::GetShelfCapacity() const {
    const CompanyLevelRow* row = GetCurrentLevelRow();
    if (!row) return std::nullopt;
    const auto bonus = static_cast<uint32_t>(GetTechValue(AgencyTech::kShelf, 0));
    // Multiplied before the division to keep the fraction until the end: a bonus of 15 on a shelf
    // of 50 gives 115 * 50 / 100 = 57.
    return (bonus + 100) * static_cast<uint32_t>(row->shelfSize) / 100;
}

void CSuperStarCompanyMgr::AddFriendCompany(const SuperStarCompanyInfo& company) {
    // The first copy wins: later data of the same owner is ignored until ClearFriendCompanies.
    if (std::ranges::find(m_friends, company.ownerName, &SuperStarCompanyInfo::ownerName) != m_friends.end()) return;
    m_friends.push_back(company);
}

std::optional<SuperStarCompanyInfo> CSuperStarCompanyMgr::FindFriendCompany(std::string_view ownerName) const {
    const auto found = std::ranges::find(m_friends, ownerName, &SuperStarCompanyInfo::ownerName);
    if (found == m_friends.end()) return std::nullopt;
    return *found;
}

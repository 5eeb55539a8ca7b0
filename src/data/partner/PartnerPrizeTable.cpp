/*
 * Reads prizes from comma-separated numbers and checks a team against their requirements. The
 * scanner hands out one number at a time and remembers when the text has run out; the entry parser
 * builds a prize from them, and the table collects entries until that failure. The check marks
 * what is lacking in a bit set that can later be asked by type.
 */
#include "data/partner/PartnerPrizeTable.h"

#include "base/Gbk.h"
#include "system/files/Pack.h"

namespace {

/// Numbers that end in a comma; white space means nothing unless a line's end may stand for the comma.
class CFieldScanner {
public:
    explicit CFieldScanner(std::string_view text) : m_rest(text) {}

    bool HasFailed() const { return m_bFailed; }

    int32_t Next(bool lineEnds = false) {
        std::string digits;
        while (!m_rest.empty()) {
            const char ch = m_rest.front();
            m_rest.remove_prefix(1);
            const bool isLineEnd = ch == '\r' || ch == '\n';
            // In a field that a line's end may close, `5\r\n` returns 5 at the `\r`, and the next
            // read skips the `\n`. Line ends before the first digit are skipped too.
            if (ch == ',' || (isLineEnd && lineEnds && !digits.empty())) return LeadingInt(digits);
            if (!isLineEnd && ch != ' ' && ch != '\t') digits += ch;
        }
        // The last amount may end with the text itself; any other field cut off there is a
        // failure.
        if (!lineEnds || digits.empty()) m_bFailed = true;
        return LeadingInt(digits);
    }

private:
    std::string_view m_rest;
    bool m_bFailed = false;
};

std::optional<CPartnerPrize> ParseEntry(CFieldScanner& fields) {
    CPartnerPrize prize;
    prize.id = fields.Next();
    prize.secondValue = static_cast<int16_t>(fields.Next());
    const auto count = static_cast<uint8_t>(fields.Next());

    for (int i = 0; i < count; ++i) {
        // Braces guarantee that the reads run from left to right, as key, type and amount.
        const PrizeRequirement need{fields.Next(), fields.Next(), static_cast<uint16_t>(fields.Next(true))};
        // The three fields are already consumed, so the scanner stays in step; the count check
        // below then drops the whole entry.
        if (need.key < 0 || need.key >= std::ssize(prize.slots)) continue;
        prize.slots[need.key] = need;
        prize.usedKeys.push_back(need.key);
    }
    if (count == 0 || prize.usedKeys.size() != count || fields.HasFailed()) return std::nullopt;
    return prize;
}

}  // namespace

bool CPartnerPrize::CheckRequirements(const PartnerTeamInfo& team, Missing* missing) const {
    const auto counterCount = std::ssize(team.exchangeCounters);
    Missing lacking;
    for (const int32_t key : usedKeys) {
        const PrizeRequirement& need = slots[key];
        if (need.type >= 0 && need.type < counterCount) {
            if (team.exchangeCounters[need.type] < need.amount) lacking.set(need.type);
        } else if (IsPartnerCard(need.type) && !team.OwnsCard(need.type)) {
            // Card bits follow the counter bits: with two counters, the third card is bit 2 + 2 =
            // 4. `Lacks` must use the same layout.
            lacking.set(counterCount + need.type - kFirstPartnerCard);
        }
    }
    if (missing) *missing = lacking;
    return lacking.none();
}

bool CPartnerPrize::Lacks(const Missing& missing, int32_t type) {
    constexpr auto kCounterCount = static_cast<int32_t>(std::tuple_size_v<decltype(PartnerTeamInfo::exchangeCounters)>);
    if (type >= 0 && type < kCounterCount) return missing[static_cast<size_t>(type)];
    if (!IsPartnerCard(type)) return false;
    return missing[static_cast<size_t>(kCounterCount + type - kFirstPartnerCard)];
}

bool CPartnerPrizeTable::Load(std::string_view name) {
    const auto bytes = ReadPackFile(name);
    if (bytes) Parse(AsText(*bytes));
    return bytes.has_value();
}

void CPartnerPrizeTable::Parse(std::string_view text) {
    // Ends because reading past the text sets the failure; a rejected entry alone does not stop
    // it.
    for (CFieldScanner fields(text); !fields.HasFailed();) {
        if (auto prize = ParseEntry(fields)) m_prizes.push_back(std::move(*prize));
    }
}

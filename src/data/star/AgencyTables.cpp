/*
 * Reads the agency's text tables and works out which effect text of a technology holds now and
 * which comes next. Number tables come through ReadNumberRows, lines of a number and a word
 * through ReadNumberedWords. A TechEntry's `nextPosition` counts through the texts of all
 * technologies laid end to end. TechEntryAfterResearch turns it back into a level, so it needs the
 * same texts that the entry was made from.
 */
#include "data/star/AgencyTables.h"

#include <charconv>

#include "base/Gbk.h"
#include "base/Log.h"
#include "data/star/StarLines.h"
#include "data/star/SuperStarData.h"

namespace {

constexpr size_t kMaxEffectBytes = 259;

std::optional<int32_t> NumberOf(std::string_view word) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12a", an empty word and a value beyond 32 bits are all
    // refused.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

/// Lines of a number and a word; others are skipped and logged.
template <class Use>
void ReadNumberedWords(std::string_view file, Use use) {
    const std::vector<std::string> lines = ReadTextRows(file);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> words = Gbk::Tokens(lines[i]);
        // The count is checked first, so words[0] and words[1] exist whenever there is a number.
        // Further words on the line are ignored.
        const std::optional<int32_t> number = words.size() >= 2 ? NumberOf(words[0]) : std::nullopt;
        if (!number) {
            LogWarning("ReadNumberedWords", "%s, line %d: skipped, it needs a number and a word", file,
                       static_cast<int>(i + 1));
            continue;
        }
        // The word is passed as a view, so a callback that keeps it has to copy it, as those below
        // do.
        use(*number, words[1]);
    }
}

}  // namespace

void LoadStarExpTable(CSuperStarData& data) {
    // A later row for the same star level overwrites the earlier one.
    for (const std::vector<int32_t>& row : ReadNumberRows("MingXingExpLst.txt", 2)) data.starLevelExp[row[0]] = row[1];
}

void LoadShopExpTable(CSuperStarData& data) {
    // The rows are appended, so a second load would double them without this.
    data.levelRows.clear();
    for (const std::vector<int32_t>& row : ReadNumberRows("DianPuExpLst.txt", 5)) {
        data.levelRows.push_back({row[0], row[1], row[2], row[3], row[4]});
    }
}

void LoadCustomerNames(CSuperStarData& data) {
    ReadNumberedWords("CustomerName.txt",
                      [&](int32_t index, std::string_view name) { data.customerNames[index] = std::string(name); });
}

std::vector<CompanyLevelRow> ReadCompanyLevels() {
    std::vector<CompanyLevelRow> levels;
    for (const std::vector<int32_t>& row : ReadNumberRows("CompanyInfo.txt", 6)) {
        levels.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
    }
    return levels;
}

TechnologyTexts ReadTechnologyEffects() {
    TechnologyTexts texts;
    // The number only tells where a technology begins; a text's level follows from the order of
    // lines. Lines numbered 1 and 3 become levels 1 and 2.
    ReadNumberedWords("TechnologyEffect.txt", [&](int32_t level, std::string_view text) {
        // Level 1 begins a technology; a file that begins with another level begins one all the same.
        if (level == 1 || texts.empty()) texts.emplace_back();
        texts.back().emplace_back(Gbk::Cut(text, kMaxEffectBytes));
    });
    return texts;
}

namespace {

/// The entry of a technology with these texts at level `level`, whose first text is at `first` among all.
TechEntry EntryAt(const std::vector<std::string>& texts, size_t first, int64_t level) {
    const auto count = static_cast<int64_t>(texts.size());
    // Level 0 has no current text and the last level no next one. A level outside the range is
    // moved to the nearer end.
    const int64_t at = std::clamp<int64_t>(level, 0, count);
    TechEntry entry;
    if (at > 0) entry.current = texts[static_cast<size_t>(at - 1)];
    if (at < count) entry.next = texts[static_cast<size_t>(at)];
    // With three texts from position 5 on, level 0 gives 5, level 2 gives 7, and level 3 stays at
    // 7, the last text. The test for 0 keeps a technology without texts from stepping below
    // `first`.
    entry.nextPosition = first + static_cast<size_t>(at < count || at == 0 ? at : at - 1);
    return entry;
}

// Adds up the texts of the technologies before `index`, which must not exceed their number.
size_t FirstTextOf(const TechnologyTexts& texts, size_t index) {
    size_t first = 0;
    for (size_t i = 0; i < index; ++i) first += texts[i].size();
    return first;
}

}  // namespace

std::vector<TechEntry> TechEntriesAt(const TechnologyTexts& texts, const std::vector<int32_t>& levels) {
    std::vector<TechEntry> entries;
    for (size_t i = 0; i < texts.size(); ++i) {
        // A technology for which no level was given counts as not yet researched.
        entries.push_back(EntryAt(texts[i], FirstTextOf(texts, i), i < levels.size() ? levels[i] : 0));
    }
    return entries;
}

std::optional<TechEntry> TechEntryAfterResearch(const TechnologyTexts& texts, size_t index, const TechEntry& entry) {
    if (index >= texts.size()) return std::nullopt;
    const size_t first = FirstTextOf(texts, index);
    // The next position names the level being researched: one past the technology's first text is level 2.
    const int64_t researched = static_cast<int64_t>(entry.nextPosition) - static_cast<int64_t>(first) + 1;
    // With the first text at 5, a next position of 5 leads to level 1 and 7 to level 3. At the
    // last level the position names that level again, so the entry stays there.
    TechEntry after = EntryAt(texts[index], first, researched);
    return after;
}

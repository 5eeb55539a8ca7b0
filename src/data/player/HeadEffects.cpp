#include "data/player/HeadEffects.h"

#include "base/Gbk.h"
#include "base/Log.h"
#include "data/DataTables.h"

namespace {

constexpr std::string_view kHeadEffectTable = "HeadEffort.txt";
constexpr size_t kNumbersPerLine = 5;

}  // namespace

std::map<int32_t, int32_t> ReadHeadEffects() {
    std::map<int32_t, int32_t> items;
    const auto lines = ReadDataTable(kHeadEffectTable);
    if (!lines) return items;
    for (size_t number = 0; number < lines->size(); ++number) {
        const auto words = Gbk::Tokens((*lines)[number]);
        if (words.size() < kNumbersPerLine) {
            LogWarning("BadgeItemOf", "%s: line %d has fewer than five numbers", kHeadEffectTable, number + 1);
            continue;
        }
        items.emplace(LeadingInt(words[1]), LeadingInt(words[2]));
    }
    return items;
}

std::optional<int32_t> BadgeItemOf(int32_t badge) {
    static const std::map<int32_t, int32_t> items = ReadHeadEffects();
    const auto found = items.find(badge);
    return found == items.end() ? std::nullopt : std::optional(found->second);
}

/*
 * Holds the fixed number tables that tie list keys, tabs, sub-tab words and item codes together.
 * ItemListOwner takes the currency out of a key, lets OwnerOfBase map the base to the one that
 * keeps the list, and puts the currency back; filing and lookup must both go through it to meet in
 * the same list. The functions depend on their arguments alone.
 */
#include "data/shop/ShopTables.h"

#include <algorithm>
#include <map>

namespace {

struct Run {
    // With `last` left out, a run is a single number, so {458} matches 458 only.
    int32_t first, last = first;
};

bool IsIn(int32_t value, std::initializer_list<Run> runs) {
    return std::ranges::any_of(runs, [&](const Run& run) { return value >= run.first && value <= run.last; });
}

/// Whether the value is a thousand of one of the runs, or that plus one.
bool IsVariantOf(int32_t value, std::initializer_list<Run> thousands) {
    return value % 1000 <= 1 && IsIn(value / 1000, thousands);
}

// Maps a base to the one that keeps its list, or to nothing when it has none.
std::optional<int32_t> OwnerOfBase(int32_t base, Currency currency) {
    constexpr int32_t kCoat = 2, kOnePiece = 50;
    if (base > 0 && base < 200 && IsIn(base % 100, {{1, 9}, {50, 51}, {57, 65}})) {
        // One-pieces are kept with the coats: base 50 becomes 2, and the women's 150 becomes 102.
        return base % 100 == kOnePiece ? base - kOnePiece + kCoat : base;
    }
    if (IsVariantOf(base, {{11, 13}, {15, 16}, {32, 34}})) return base;
    if (IsVariantOf(base, {{21, 25}, {41, 45}}) || (currency == Currency::MCoins && IsVariantOf(base, {{62, 63}}))) {
        // Here the men's variant has no list of its own: 42001 becomes 42000. The bases in the
        // test above keep theirs apart.
        return base - base % 1000;
    }
    return std::nullopt;
}

/// By the thousands of the tab's id: the men's part kind.
const std::map<int32_t, int32_t> kPartTabs = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
                                              {8, 57},  {9, 51},  {17, 9},  {18, 8},  {19, 58}, {81, 59}, {82, 60},
                                              {83, 61}, {84, 62}, {85, 63}, {86, 64}, {87, 65}};

constexpr std::string_view kHairWords[] = {"全部", "长发", "短发", "配饰", "梦幻"};
// A word's position is its sub-list's number, so reordering the words moves the lists. Eight words
// are as many as kSubListCount lets FindItemList reach.
constexpr std::string_view kClothesWords[] = {"全部", "清纯", "酷炫", "性感", "制服", "梦幻", "时尚", "休闲"};
constexpr std::string_view kShoeWords[] = {"全部", "靴子", "性感", "清纯", "梦幻", "时尚", "休闲"};
constexpr std::string_view kPetWords[] = {"全部", "可爱型", "进化型", "流氓家族", "国际巨星"};
constexpr std::string_view kPetPartWords[] = {"全部", "可爱型", "进化型", "当前"};
constexpr std::string_view kOnlyAll[] = {"全部"};

}  // namespace

std::optional<int32_t> ItemListOwner(int32_t key) {
    if (key < 0) return std::nullopt;
    // These keys are matched whole, before any currency is taken off.
    if (IsIn(key, {{1020, 1021}, {71530, 71531}, {72530, 72531}})) return key;
    for (const Currency currency : {Currency::GCoins, Currency::MCoins}) {
        // The owner gets the same currency back, so the one-pieces in M coins lead to the coats in
        // M coins.
        if (const auto owner = OwnerOfBase(key - CategoryKey(0, currency), currency))
            return CategoryKey(*owner, currency);
    }
    return std::nullopt;
}

bool IsSuitListKey(int32_t key) {
    // The first three pairs return 255 higher for the other price kind: 200 as 455, 14000 as
    // 14255.
    return IsIn(key, {{200, 201}, {14000, 14001}, {31000, 31001}, {455, 456}, {458}, {14255, 14256}, {31255, 31256}});
}

std::optional<int32_t> CategoryOfTab(int32_t tabId) {
    // The remainder of a negative id is never above 1, so negatives need their own test.
    if (tabId % 1000 > 1 || tabId < 0) return std::nullopt;
    const bool men = tabId % 1000 == 1;
    // The table names the men's kind and the women's is 100 higher: tab 8001 gives 57 and tab 8000
    // gives 157.
    if (const auto part = kPartTabs.find(tabId / 1000); part != kPartTabs.end()) return part->second + (men ? 0 : 100);
    switch (tabId / 1000) {
    case 10: return men ? ItemKind::kMaleSuit : ItemKind::kFemaleSuit;
    case 61: return ItemKind::kSharedSuit;
    case 62: return ItemKind::kSpecialPair;
    case 63: return 207;
    // For these tabs the id is itself the base.
    default: return IsVariantOf(tabId, {{11, 16}, {21, 25}, {31, 34}, {41, 45}}) ? std::optional(tabId) : std::nullopt;
    }
}

// Kinds and tab ids are looked up in one number space. A number without words gives an empty span,
// for which no sub-list is filled; the spans point to constants and stay valid.
std::span<const std::string_view> KeywordsOf(int32_t kindOrTabId) {
    const auto isAnyOf = [&](std::initializer_list<Run> runs) { return IsIn(kindOrTabId, runs); };
    if (isAnyOf({{1}, {101}})) return kHairWords;
    if (isAnyOf({{2, 3}, {50}, {102, 103}, {150}})) return kClothesWords;
    if (isAnyOf({{5}, {105}})) return kShoeWords;
    if (isAnyOf({{41000, 41001}})) return kPetWords;
    if (isAnyOf({{42000, 42001}, {43000, 43001}})) return kPetPartWords;
    if (isAnyOf({{200, 201}, {44000, 44001}})) return kOnlyAll;
    return {};
}

bool IsBuiltInPill(int32_t code) {
    return IsIn(code, {{100002, 100007},
                       {100020, 100025},
                       {100030, 100039},
                       {100041},
                       {100080, 100089},
                       {100727, 100728},
                       {100749},
                       {100751}});
}

bool IsRingCode(int32_t code) {
    return IsIn(code, {{1421, 1432}, {2532, 2533}, {12848, 12849}, {13765, 13766}, {16419}, {16422}, {21539, 21540}});
}

// Motion 0 is a real one, as for 100895, so a missing motion has to be told by the empty optional
// and not by 0.
std::optional<int> GetPreviewMotion(int32_t code) {
    static const std::map<int32_t, int> s_motions = {
        {100892, 38}, {100893, 39}, {100894, 40},  {100895, 0},  {100896, 1},  {100907, 2},  {100908, 3},
        {100909, 4},  {100910, 5},  {100911, 6},   {100916, 7},  {100917, 8},  {100918, 9},  {100931, 13},
        {100932, 10}, {100933, 11}, {100934, 12},  {100963, 14}, {100964, 15}, {101180, 92}, {101181, 86},
        {101182, 89}, {101190, 95}, {101191, 96},  {101192, 97}, {101195, 98}, {101196, 99}, {101197, 100},
        {101227, 16}, {101255, 17}, {101291, 128}, {101292, 129}};
    const auto found = s_motions.find(code);
    return found == s_motions.end() ? std::nullopt : std::optional(found->second);
}

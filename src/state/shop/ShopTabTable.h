#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The mall's tabs: the windows of the top tabs, the category tabs with the category each stands for, and the price
// kinds. The tab handlers, the browsing and the grid read them from here.

namespace ShopTab {

constexpr int kTopTabs = 9;  ///< "Shop_0" to "Shop_8"; "Shop_9" is the star view's.
constexpr int kGoldLeafTopTab = 7, kGoldLeafMenTopTab = 8, kStarTopTab = 9;
constexpr int kPetTopTab = 5, kBoutiqueTopTab = 6, kPropertyTopTab = 3;
constexpr int kSubTypes = 8;  ///< Pairs of "SubItemType%d" and "SubSetItemType%d".
constexpr int32_t kSubTypeStep = 11111;

/// The category groups that top tabs 0 to 6 open.
constexpr std::array<std::string_view, 7> kGroupWindows = {"Exclusive", "Clothing", "Cosmetology", "Property",
                                                           "Recent",    "Shoppet",  "Elaboratewin"};
/// What a top tab shows and selects: its window (none for 7 and 8) and its default category tab, or the tab itself.
struct TopTab {
    std::string_view window;
    std::string_view defaultTab;
};
constexpr std::array<TopTab, kTopTabs> kTopTabTable = {{{"Exclusive", "hot"},
                                                        {"Clothing", "upper"},
                                                        {"Cosmetology", "hair"},
                                                        {"Property", "funcprop"},
                                                        {"Recent", "RecentCloth"},
                                                        {"Shoppet", "Petavt"},
                                                        {"Elaboratewin", "Shop_6"},
                                                        {"", "Shop_7"},
                                                        {"", "Shop_8"}}};

namespace Category {
constexpr int32_t kHair = 1000, kCoat = 2000, kSuits = 10000, kPackages = 14000, kTools = 21000, kRecentSets = 31000;
constexpr int32_t kPets = 41000, kBoutique = 61000;
}  // namespace Category

struct CategoryTab {
    std::string_view name;
    int32_t code;
};
constexpr std::array<CategoryTab, 38> kCategoryTabs = {{
    {"yiyuan", 11000},      {"hot", 12000},        {"discount", 13000},     {"package", 14000},    {"merry", 15000},
    {"suit", 10000},        {"upper", 2000},       {"under", 3000},         {"shoe", 5000},        {"hand", 4000},
    {"glasses", 7000},      {"mask", 8000},        {"hair", 1000},          {"expr", 6000},        {"starface", 9000},
    {"lingdang", 17000},    {"wing", 18000},       {"tail", 19000},         {"pate", 81000},       {"shoulder", 82000},
    {"waist", 83000},       {"knee", 84000},       {"ring", 85000},         {"ram", 86000},        {"uparm", 87000},
    {"funcprop", 21000},    {"pill", 22000},       {"effectplayer", 24000}, {"actioncard", 25000}, {"RecentSet", 31000},
    {"RecentCloth", 32000}, {"RecentHead", 33000}, {"RecentOther", 34000},  {"Petavt", 41000},     {"Petclo", 43000},
    {"Pethead", 42000},     {"Petpro", 44000},     {"Petface", 45000},
}};

/// The cosmetology tabs, in two pages that share their window.
constexpr std::array<std::string_view, 7> kCosmetologyPageOne = {"hair", "expr", "lingdang", "wing",
                                                                 "tail", "pate", "shoulder"};
constexpr std::array<std::string_view, 5> kCosmetologyPageTwo = {"waist", "knee", "ring", "ram", "uparm"};

/// The price-kind buttons and the filter that each stands for.
struct PriceKindButton {
    std::string_view name;
    int32_t kind;
};
namespace PriceKind {
constexpr int32_t kGCoins = 0, kMCoins = 255, kPoints = 1020, kGoldLeaves = 1530;
}  // namespace PriceKind
constexpr std::array<PriceKindButton, 4> kPriceKinds = {
    {{"G", PriceKind::kGCoins}, {"M", PriceKind::kMCoins}, {"P", PriceKind::kPoints}, {"jj", PriceKind::kGoldLeaves}}};

}  // namespace ShopTab
